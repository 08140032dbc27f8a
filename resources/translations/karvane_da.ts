<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en_US">
<context>
    <name>TableTexts</name>
    <message>
        <source>None</source>
        <extracomment>Vulnerability on the board panel: nobody vulnerable</extracomment>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>N-S</source>
        <extracomment>Vulnerability: North-South vulnerable</extracomment>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <extracomment>Vulnerability: East-West vulnerable</extracomment>
        <translation>Ø-V</translation>
    </message>
    <message>
        <source>Both</source>
        <extracomment>Vulnerability: both sides vulnerable</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>Declarer: shown in lower case in &quot;4S by North&quot; and as a column heading</extracomment>
        <translation>Af</translation>
    </message>
    <message>
        <source>Your score on this hand</source>
        <translation>Din score i dette spil</translation>
    </message>
    <message>
        <source>HCP</source>
        <extracomment>High-card points, after a number (&quot;12 HCP&quot;)</extracomment>
        <translation>HP</translation>
    </message>
    <message>
        <source>Go to the &quot;Preferences&quot; screen and type in a New Player Name</source>
        <translation>Gå til skærmbilledet &quot;Indstillinger&quot; og skriv et nyt spillernavn</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>The call, in the auction review</extracomment>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Dbl</source>
        <extracomment>Double, in the auction review (at most 6 characters)</extracomment>
        <translation>Dobl</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <extracomment>Redouble, in the auction review (at most 6 characters)</extracomment>
        <translation>Redobl</translation>
    </message>
    <message>
        <source>Tricks</source>
        <extracomment>After the number of tricks taken (&quot;7 Tricks&quot;) and as a column heading</extracomment>
        <translation>Stik</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Switching to the first hand in Karvane</source>
        <extracomment>After the last board of the finals</extracomment>
        <translation>Skifter til det første spil i Karvane</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Alle pas</translation>
    </message>
    <message>
        <source>After lead of the</source>
        <extracomment>Followed by the card led, e.g. &quot;After lead of the Q(hearts)&quot;</extracomment>
        <translation>Efter udspil med</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Øst</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Syd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Vest</translation>
    </message>
    <message>
        <source>The Karvane .HLP system is not availalbe.</source>
        <extracomment>The refused guide menu item (the spelling of the English text is kept on purpose)</extracomment>
        <translation>Karvanes hjælpesystem er ikke tilgængeligt.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.
%1</source>
        <extracomment>A failed save of the options file; %1 names the file and the reason (in English)</extracomment>
        <translation>Dine indstillinger kunne ikke gemmes.
%1</translation>
    </message>
    <message>
        <source>Match Points</source>
        <extracomment>Score pad: the matchpoints of the board</extracomment>
        <translation>Matchpoint</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <extracomment>Score pad: the matchpoint sum of the session so far</extracomment>
        <translation>MP i denne runde</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <extracomment>Score pad: the percentage of the session so far</extracomment>
        <translation>Pct. i denne runde</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Contract</source>
        <extracomment>Column heading of the field&apos;s results</extracomment>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Qualification</source>
        <extracomment>The first event of the tournament</extracomment>
        <translation>Kvalifikation</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <extracomment>The second event of the tournament</extracomment>
        <translation>Semifinale</translation>
    </message>
    <message>
        <source>Finals</source>
        <extracomment>The last event of the tournament</extracomment>
        <translation>Finale</translation>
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
        <translation>Danish Plus bruges</translation>
    </message>
</context>
<context>
    <name>karvane::BoardRecorder</name>
    <message>
        <source>The board was not added to the hand history.</source>
        <translation>Spillet blev ikke føjet til spilhistorikken.</translation>
    </message>
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Spil %1</translation>
    </message>
    <message>
        <source>Save Hand as PBN</source>
        <translation>Gem spil som PBN</translation>
    </message>
    <message>
        <source>PBN files (*.pbn)</source>
        <translation>PBN-filer (*.pbn)</translation>
    </message>
    <message>
        <source>The hand could not be saved.</source>
        <translation>Spillet kunne ikke gemmes.</translation>
    </message>
</context>
<context>
    <name>karvane::TAboutBox</name>
    <message>
        <source>About Karvane</source>
        <translation>Om Karvane</translation>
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
        <translation>Duplikatbridgetræning mod et felt på 20 borde</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Lavet af Karvane-udviklerne</translation>
    </message>
    <message>
        <source>Karvane uses these libraries under their licenses:</source>
        <translation>Karvane bruger disse biblioteker under deres licenser:</translation>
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
        <translation>Ø</translation>
    </message>
    <message>
        <source>S</source>
        <comment>seat letter of South</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <comment>seat letter of West</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pas</translation>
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
        <translation>Analyse af spillet</translation>
    </message>
    <message>
        <source>Double-dummy tricks</source>
        <translation>Stik double dummy</translation>
    </message>
    <message>
        <source>The play</source>
        <translation>Spilleforløbet</translation>
    </message>
    <message>
        <source>Cards that cost their side tricks are marked: yours in red, the computer&apos;s in orange. Double-click one to see what would have kept the tricks.</source>
        <translation>Kort, der kostede deres side stik, er markeret: dine med rødt, computerens med orange. Dobbeltklik på et for at se, hvad der ville have holdt stikkene.</translation>
    </message>
    <message>
        <source>&amp;Better Cards</source>
        <translation>&amp;Bedre kort</translation>
    </message>
    <message>
        <source>The cards that would have kept the tricks for the marked card</source>
        <translation>De kort, der ville have holdt stikkene i stedet for det markerede kort</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Øst</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Syd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Vest</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Spil %1</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Alle pas</translation>
    </message>
    <message>
        <source>%1 by %2: %3 tricks</source>
        <translation>%1 spillet af %2: %3 stik</translation>
    </message>
    <message>
        <source>double dummy %1</source>
        <translation>double dummy %1</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analyserer...</translation>
    </message>
    <message>
        <source>The board could not be analysed: %1</source>
        <translation>Spillet kunne ikke analyseres: %1</translation>
    </message>
    <message>
        <source>The play could not be analysed: %1</source>
        <translation>Spilleforløbet kunne ikke analyseres: %1</translation>
    </message>
    <message>
        <source>Trick %1, %2 %3 cost %4</source>
        <translation>Stik %1, %2 %3 kostede %4</translation>
    </message>
    <message>
        <source>better: %1</source>
        <translation>bedre: %1</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Stik</translation>
    </message>
    <message>
        <source>DD</source>
        <comment>declarer&apos;s double-dummy tricks after the trick</comment>
        <translation>DD</translation>
    </message>
    <message>
        <source>Declarer&apos;s tricks with best play from here on</source>
        <translation>Spilførerens stik med bedste spil herfra</translation>
    </message>
    <message>
        <source>Tricks given away: North-South %1, East-West %2</source>
        <translation>Bortgivne stik: Nord-Syd %1, Øst-Vest %2</translation>
    </message>
    <message>
        <source>No play: the board was passed out.</source>
        <translation>Intet spil: alle meldte pas.</translation>
    </message>
    <message>
        <source>No play: the result was given without playing the cards.</source>
        <translation>Intet spil: resultatet blev givet uden at spille kortene.</translation>
    </message>
</context>
<context>
    <name>karvane::TDeskTop</name>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Gem spil som PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analysér dette spil</translation>
    </message>
</context>
<context>
    <name>karvane::THelpForm</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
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
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Printeren meldte en fejl.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Filen &quot;%1&quot; kunne ikke skrives.</translation>
    </message>
    <message>
        <source>The guide could not be printed.</source>
        <translation>Vejledningen kunne ikke udskrives.</translation>
    </message>
</context>
<context>
    <name>karvane::TSetupOptions</name>
    <message>
        <source>Red Checks</source>
        <translation>Røde tern</translation>
    </message>
    <message>
        <source>Blue Checks</source>
        <translation>Blå tern</translation>
    </message>
    <message>
        <source>Red Hatch</source>
        <translation>Rød skravering</translation>
    </message>
    <message>
        <source>Blue Hatch</source>
        <translation>Blå skravering</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Roser</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Blade 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Blade 2</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fisk</translation>
    </message>
    <message>
        <source>Conch</source>
        <translation>Konkylie</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Sail Boat</source>
        <translation>Sejlbåd</translation>
    </message>
    <message>
        <source>Traffic Light</source>
        <translation>Trafiklys</translation>
    </message>
    <message>
        <source>Karvane - Preferences</source>
        <translation>Karvane - Indstillinger</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spillernavn</translation>
    </message>
    <message>
        <source>Thinking Time</source>
        <translation>Betænkningstid</translation>
    </message>
    <message>
        <source>Longer time=better play</source>
        <translation>Længere tid = bedre spil</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>The short end of the thinking-time scroll bar</extracomment>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Long</source>
        <extracomment>The long end of the thinking-time scroll bar</extracomment>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Screen Colors</source>
        <translation>Skærmfarver</translation>
    </message>
    <message>
        <source>Select foreground and background colors</source>
        <translation>Vælg forgrunds- og baggrundsfarver</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light colour scheme</extracomment>
        <translation>Lyst</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark colour scheme</extracomment>
        <translation>Mørkt</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Kortbagside</translation>
    </message>
    <message>
        <source>Design</source>
        <extracomment>The drop-down list of card back designs</extracomment>
        <translation>Mønster</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Change color on back design,</source>
        <translation>Skift farve på bagsidens mønster</translation>
    </message>
    <message>
        <source>MP Scoring</source>
        <translation>MP-beregning</translation>
    </message>
    <message>
        <source>Select the desired scoring method for determining MPs</source>
        <translation>Vælg hvordan matchpoint skal beregnes</translation>
    </message>
    <message>
        <source>1, 0, -1 (W,Tie,L)</source>
        <extracomment>Matchpoints for a win, a tie and a loss: keep the numbers, translate the letters</extracomment>
        <translation>1, 0, -1 (V,U,T)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>This name cannot be used.
%1</source>
        <translation>Dette navn kan ikke bruges.
%1</translation>
    </message>
</context>
<context>
    <name>karvane::TSplashScreen</name>
    <message>
        <source>Welcome to Karvane</source>
        <translation>Velkommen til Karvane</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>Duplicate bridge practice against a field of 20 tables</source>
        <translation>Duplikatbridgetræning mod et felt på 20 borde</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Lavet af Karvane-udviklerne</translation>
    </message>
    <message>
        <source>. . .  loading files</source>
        <translation>. . .  indlæser filer</translation>
    </message>
</context>
</TS>
