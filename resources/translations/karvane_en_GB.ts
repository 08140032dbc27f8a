<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_US">
<context>
    <name>TableTexts</name>
    <message>
        <source>None</source>
        <extracomment>Vulnerability on the board panel: nobody vulnerable</extracomment>
        <translation>None</translation>
    </message>
    <message>
        <source>N-S</source>
        <extracomment>Vulnerability: North-South vulnerable</extracomment>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <extracomment>Vulnerability: East-West vulnerable</extracomment>
        <translation>E-W</translation>
    </message>
    <message>
        <source>Both</source>
        <extracomment>Vulnerability: both sides vulnerable</extracomment>
        <translation>All</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>Declarer: shown in lower case in &quot;4S by North&quot; and as a column heading</extracomment>
        <translation>By</translation>
    </message>
    <message>
        <source>Your score on this hand</source>
        <translation>Your score on this hand</translation>
    </message>
    <message>
        <source>HCP</source>
        <extracomment>High-card points, after a number (&quot;12 HCP&quot;)</extracomment>
        <translation>HCP</translation>
    </message>
    <message>
        <source>Go to the &quot;Preferences&quot; screen and type in a New Player Name</source>
        <translation>Go to the &quot;Preferences&quot; screen and type in a New Player Name</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>The call, in the auction review</extracomment>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Dbl</source>
        <extracomment>Double, in the auction review (at most 6 characters)</extracomment>
        <translation>Dbl</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <extracomment>Redouble, in the auction review (at most 6 characters)</extracomment>
        <translation>ReDbl</translation>
    </message>
    <message>
        <source>Tricks</source>
        <extracomment>After the number of tricks taken (&quot;7 Tricks&quot;) and as a column heading</extracomment>
        <translation>Tricks</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Switching to the first hand in Karvane</source>
        <extracomment>After the last board of the finals</extracomment>
        <translation>Switching to the first hand in Karvane</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Passed out</translation>
    </message>
    <message>
        <source>After lead of the</source>
        <extracomment>Followed by the card led, e.g. &quot;After lead of the Q(hearts)&quot;</extracomment>
        <translation>After lead of the</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>North</source>
        <translation>North</translation>
    </message>
    <message>
        <source>East</source>
        <translation>East</translation>
    </message>
    <message>
        <source>South</source>
        <translation>South</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>The Karvane .HLP system is not availalbe.</source>
        <extracomment>The refused guide menu item (the spelling of the English text is kept on purpose)</extracomment>
        <translation>The Karvane .HLP system is not availalbe.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.
%1</source>
        <extracomment>A failed save of the options file; %1 names the file and the reason (in English)</extracomment>
        <translation>Your settings could not be saved.
%1</translation>
    </message>
    <message>
        <source>Match Points</source>
        <extracomment>Score pad: the matchpoints of the board</extracomment>
        <translation>Match Points</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <extracomment>Score pad: the matchpoint sum of the session so far</extracomment>
        <translation>MPs in this Session</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <extracomment>Score pad: the percentage of the session so far</extracomment>
        <translation>Pct this Session</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Contract</source>
        <extracomment>Column heading of the field&apos;s results</extracomment>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Qualification</source>
        <extracomment>The first event of the tournament</extracomment>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <extracomment>The second event of the tournament</extracomment>
        <translation>Semifinals</translation>
    </message>
    <message>
        <source>Finals</source>
        <extracomment>The last event of the tournament</extracomment>
        <translation>Finals</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Session letter: keep as it is unless your language writes it differently</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>Session letter</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>Session letter</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>Session letter</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>Danish Plus being used</source>
        <extracomment>Shown when a bidding system that is not available is chosen; keep the system&apos;s name</extracomment>
        <translation>Danish Plus being used</translation>
    </message>
</context>
<context>
    <name>karvane::BoardRecorder</name>
    <message>
        <source>The board was not added to the hand history.</source>
        <translation>The board was not added to the hand history.</translation>
    </message>
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Board %1</translation>
    </message>
    <message>
        <source>Save Hand as PBN</source>
        <translation>Save Hand as PBN</translation>
    </message>
    <message>
        <source>PBN files (*.pbn)</source>
        <translation>PBN files (*.pbn)</translation>
    </message>
    <message>
        <source>The hand could not be saved.</source>
        <translation>The hand could not be saved.</translation>
    </message>
</context>
<context>
    <name>karvane::TAboutBox</name>
    <message>
        <source>About Karvane</source>
        <translation>About Karvane</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Duplicate bridge practice against a field of 20 tables</source>
        <translation>Duplicate bridge practice against a field of 20 tables</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Made by the Karvane developers</translation>
    </message>
    <message>
        <source>Karvane uses these libraries under their licenses:</source>
        <translation>Karvane uses these libraries under their licences:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>karvane::TAnalysisWindow</name>
    <message>
        <source>N</source>
        <comment>seat letter of North</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <comment>seat letter of East</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <comment>seat letter of South</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <comment>seat letter of West</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>DD %1</source>
        <comment>double-dummy tricks of the contract played</comment>
        <translation>DD %1</translation>
    </message>
    <message>
        <source>Hand Analysis</source>
        <translation>Hand Analysis</translation>
    </message>
    <message>
        <source>Double-dummy tricks</source>
        <translation>Double-dummy tricks</translation>
    </message>
    <message>
        <source>The play</source>
        <translation>The play</translation>
    </message>
    <message>
        <source>Cards that cost their side tricks are marked: yours in red, the computer&apos;s in orange. Double-click one to see what would have kept the tricks.</source>
        <translation>Cards that cost their side tricks are marked: yours in red, the computer&apos;s in orange. Double-click one to see what would have kept the tricks.</translation>
    </message>
    <message>
        <source>&amp;Better Cards</source>
        <translation>&amp;Better Cards</translation>
    </message>
    <message>
        <source>The cards that would have kept the tricks for the marked card</source>
        <translation>The cards that would have kept the tricks for the marked card</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>North</source>
        <translation>North</translation>
    </message>
    <message>
        <source>East</source>
        <translation>East</translation>
    </message>
    <message>
        <source>South</source>
        <translation>South</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Board %1</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Passed out</translation>
    </message>
    <message>
        <source>%1 by %2: %3 tricks</source>
        <translation>%1 by %2: %3 tricks</translation>
    </message>
    <message>
        <source>double dummy %1</source>
        <translation>double dummy %1</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analysing...</translation>
    </message>
    <message>
        <source>The board could not be analysed: %1</source>
        <translation>The board could not be analysed: %1</translation>
    </message>
    <message>
        <source>The play could not be analysed: %1</source>
        <translation>The play could not be analysed: %1</translation>
    </message>
    <message>
        <source>Trick %1, %2 %3 cost %4</source>
        <translation>Trick %1, %2 %3 cost %4</translation>
    </message>
    <message>
        <source>better: %1</source>
        <translation>better: %1</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Trick</translation>
    </message>
    <message>
        <source>DD</source>
        <comment>declarer&apos;s double-dummy tricks after the trick</comment>
        <translation>DD</translation>
    </message>
    <message>
        <source>Declarer&apos;s tricks with best play from here on</source>
        <translation>Declarer&apos;s tricks with best play from here on</translation>
    </message>
    <message>
        <source>Tricks given away: North-South %1, East-West %2</source>
        <translation>Tricks given away: North-South %1, East-West %2</translation>
    </message>
    <message>
        <source>No play: the board was passed out.</source>
        <translation>No play: the board was passed out.</translation>
    </message>
    <message>
        <source>No play: the result was given without playing the cards.</source>
        <translation>No play: the result was given without playing the cards.</translation>
    </message>
</context>
<context>
    <name>karvane::TDeskTop</name>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Save Hand as PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analyse This Hand</translation>
    </message>
</context>
<context>
    <name>karvane::THelpForm</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The title of the user-guide window: the program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>The printer reported an error.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>The guide could not be printed.</source>
        <translation>The guide could not be printed.</translation>
    </message>
</context>
<context>
    <name>karvane::TSetupOptions</name>
    <message>
        <source>Red Checks</source>
        <translation>Red Checks</translation>
    </message>
    <message>
        <source>Blue Checks</source>
        <translation>Blue Checks</translation>
    </message>
    <message>
        <source>Red Hatch</source>
        <translation>Red Hatch</translation>
    </message>
    <message>
        <source>Blue Hatch</source>
        <translation>Blue Hatch</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Roses</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Leaves 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Leaves 2</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>Conch</source>
        <translation>Conch</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castle</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>Sail Boat</source>
        <translation>Sailing Boat</translation>
    </message>
    <message>
        <source>Traffic Light</source>
        <translation>Traffic Lights</translation>
    </message>
    <message>
        <source>Karvane - Preferences</source>
        <translation>Karvane - Preferences</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Player Name</translation>
    </message>
    <message>
        <source>Thinking Time</source>
        <translation>Thinking Time</translation>
    </message>
    <message>
        <source>Longer time=better play</source>
        <translation>Longer time=better play</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>The short end of the thinking-time scroll bar</extracomment>
        <translation>Short</translation>
    </message>
    <message>
        <source>Long</source>
        <extracomment>The long end of the thinking-time scroll bar</extracomment>
        <translation>Long</translation>
    </message>
    <message>
        <source>Screen Colors</source>
        <translation>Screen Colours</translation>
    </message>
    <message>
        <source>Select foreground and background colors</source>
        <translation>Select foreground and background colours</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light colour scheme</extracomment>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark colour scheme</extracomment>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Card Back</translation>
    </message>
    <message>
        <source>Design</source>
        <extracomment>The drop-down list of card back designs</extracomment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Change color on back design,</source>
        <translation>Change colour on back design</translation>
    </message>
    <message>
        <source>MP Scoring</source>
        <translation>MP Scoring</translation>
    </message>
    <message>
        <source>Select the desired scoring method for determining MPs</source>
        <translation>Select the desired scoring method for determining MPs</translation>
    </message>
    <message>
        <source>1, 0, -1 (W,Tie,L)</source>
        <extracomment>Matchpoints for a win, a tie and a loss: keep the numbers, translate the letters</extracomment>
        <translation>1, 0, -1 (W,Tie,L)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>This name cannot be used.
%1</source>
        <translation>This name cannot be used.
%1</translation>
    </message>
</context>
<context>
    <name>karvane::TSplashScreen</name>
    <message>
        <source>Welcome to Karvane</source>
        <translation>Welcome to Karvane</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>Duplicate bridge practice against a field of 20 tables</source>
        <translation>Duplicate bridge practice against a field of 20 tables</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Made by the Karvane developers</translation>
    </message>
    <message>
        <source>. . .  loading files</source>
        <translation>. . .  loading files</translation>
    </message>
</context>
</TS>
