<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en_US">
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
        <translation>Ö-V</translation>
    </message>
    <message>
        <source>Both</source>
        <extracomment>Vulnerability: both sides vulnerable</extracomment>
        <translation>Alla</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>Declarer: shown in lower case in &quot;4S by North&quot; and as a column heading</extracomment>
        <translation>Av</translation>
    </message>
    <message>
        <source>Your score on this hand</source>
        <translation>Ditt resultat i denna giv</translation>
    </message>
    <message>
        <source>HCP</source>
        <extracomment>High-card points, after a number (&quot;12 HCP&quot;)</extracomment>
        <translation>HP</translation>
    </message>
    <message>
        <source>Go to the &quot;Preferences&quot; screen and type in a New Player Name</source>
        <translation>Gå till fönstret &quot;Inställningar&quot; och skriv in ett nytt spelarnamn</translation>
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
        <translation>Rdbl</translation>
    </message>
    <message>
        <source>Tricks</source>
        <extracomment>After the number of tricks taken (&quot;7 Tricks&quot;) and as a column heading</extracomment>
        <translation>Stick</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Switching to the first hand in Karvane</source>
        <extracomment>After the last board of the finals</extracomment>
        <translation>Byter till den första given i Karvane</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Pass runt</translation>
    </message>
    <message>
        <source>After lead of the</source>
        <extracomment>Followed by the card led, e.g. &quot;After lead of the Q(hearts)&quot;</extracomment>
        <translation>Efter utspel med</translation>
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
        <translation>Öst</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Syd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Väst</translation>
    </message>
    <message>
        <source>The Karvane .HLP system is not availalbe.</source>
        <extracomment>The refused guide menu item (the spelling of the English text is kept on purpose)</extracomment>
        <translation>Karvanes hjälpsystem är inte tillgängligt.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.
%1</source>
        <extracomment>A failed save of the options file; %1 names the file and the reason (in English)</extracomment>
        <translation>Dina inställningar kunde inte sparas.
%1</translation>
    </message>
    <message>
        <source>Match Points</source>
        <extracomment>Score pad: the matchpoints of the board</extracomment>
        <translation>Matchpoäng</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <extracomment>Score pad: the matchpoint sum of the session so far</extracomment>
        <translation>MP i denna omgång</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <extracomment>Score pad: the percentage of the session so far</extracomment>
        <translation>Procent i denna omgång</translation>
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
        <translation>Kvalificering</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <extracomment>The second event of the tournament</extracomment>
        <translation>Semifinal</translation>
    </message>
    <message>
        <source>Finals</source>
        <extracomment>The last event of the tournament</extracomment>
        <translation>Final</translation>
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
        <translation>Danish Plus används</translation>
    </message>
</context>
<context>
    <name>karvane::BoardRecorder</name>
    <message>
        <source>The board was not added to the hand history.</source>
        <translation>Given lades inte till i spelhistoriken.</translation>
    </message>
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Giv %1</translation>
    </message>
    <message>
        <source>Save Hand as PBN</source>
        <translation>Spara giv som PBN</translation>
    </message>
    <message>
        <source>PBN files (*.pbn)</source>
        <translation>PBN-filer (*.pbn)</translation>
    </message>
    <message>
        <source>The hand could not be saved.</source>
        <translation>Given kunde inte sparas.</translation>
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
        <translation>Träning i tävlingsbridge mot ett fält på 20 bord</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Gjord av Karvane-utvecklarna</translation>
    </message>
    <message>
        <source>Karvane uses these libraries under their licenses:</source>
        <translation>Karvane använder dessa bibliotek under deras licenser:</translation>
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
        <translation>Ö</translation>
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
        <translation>Analys av given</translation>
    </message>
    <message>
        <source>Double-dummy tricks</source>
        <translation>Stick double dummy</translation>
    </message>
    <message>
        <source>The play</source>
        <translation>Spelet</translation>
    </message>
    <message>
        <source>Cards that cost their side tricks are marked: yours in red, the computer&apos;s in orange. Double-click one to see what would have kept the tricks.</source>
        <translation>Kort som kostade sin sida stick är markerade: dina med rött, datorns med orange. Dubbelklicka på ett för att se vad som hade behållit sticken.</translation>
    </message>
    <message>
        <source>&amp;Better Cards</source>
        <translation>&amp;Bättre kort</translation>
    </message>
    <message>
        <source>The cards that would have kept the tricks for the marked card</source>
        <translation>Korten som hade behållit sticken i stället för det markerade kortet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Öst</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Syd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Väst</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Giv %1</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Pass runt</translation>
    </message>
    <message>
        <source>%1 by %2: %3 tricks</source>
        <translation>%1 spelad av %2: %3 stick</translation>
    </message>
    <message>
        <source>double dummy %1</source>
        <translation>double dummy %1</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analyserar...</translation>
    </message>
    <message>
        <source>The board could not be analysed: %1</source>
        <translation>Given kunde inte analyseras: %1</translation>
    </message>
    <message>
        <source>The play could not be analysed: %1</source>
        <translation>Spelet kunde inte analyseras: %1</translation>
    </message>
    <message>
        <source>Trick %1, %2 %3 cost %4</source>
        <translation>Stick %1, %2 %3 kostade %4</translation>
    </message>
    <message>
        <source>better: %1</source>
        <translation>bättre: %1</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Stick</translation>
    </message>
    <message>
        <source>DD</source>
        <comment>declarer&apos;s double-dummy tricks after the trick</comment>
        <translation>DD</translation>
    </message>
    <message>
        <source>Declarer&apos;s tricks with best play from here on</source>
        <translation>Spelförarens stick med bästa spel härifrån</translation>
    </message>
    <message>
        <source>Tricks given away: North-South %1, East-West %2</source>
        <translation>Bortgivna stick: Nord-Syd %1, Öst-Väst %2</translation>
    </message>
    <message>
        <source>No play: the board was passed out.</source>
        <translation>Inget spel: alla passade.</translation>
    </message>
    <message>
        <source>No play: the result was given without playing the cards.</source>
        <translation>Inget spel: resultatet gavs utan att korten spelades.</translation>
    </message>
</context>
<context>
    <name>karvane::TDeskTop</name>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Spara giv som PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analysera given</translation>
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
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Skrivaren rapporterade ett fel.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Filen &quot;%1&quot; kunde inte skrivas.</translation>
    </message>
    <message>
        <source>The guide could not be printed.</source>
        <translation>Handledningen kunde inte skrivas ut.</translation>
    </message>
</context>
<context>
    <name>karvane::TSetupOptions</name>
    <message>
        <source>Red Checks</source>
        <translation>Röda rutor</translation>
    </message>
    <message>
        <source>Blue Checks</source>
        <translation>Blå rutor</translation>
    </message>
    <message>
        <source>Red Hatch</source>
        <translation>Röd skraffering</translation>
    </message>
    <message>
        <source>Blue Hatch</source>
        <translation>Blå skraffering</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Rosor</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Löv 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Löv 2</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fisk</translation>
    </message>
    <message>
        <source>Conch</source>
        <translation>Snäcka</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Slott</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Sail Boat</source>
        <translation>Segelbåt</translation>
    </message>
    <message>
        <source>Traffic Light</source>
        <translation>Trafikljus</translation>
    </message>
    <message>
        <source>Karvane - Preferences</source>
        <translation>Karvane - Inställningar</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spelarnamn</translation>
    </message>
    <message>
        <source>Thinking Time</source>
        <translation>Betänketid</translation>
    </message>
    <message>
        <source>Longer time=better play</source>
        <translation>Längre tid = bättre spel</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>The short end of the thinking-time scroll bar</extracomment>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Long</source>
        <extracomment>The long end of the thinking-time scroll bar</extracomment>
        <translation>Lång</translation>
    </message>
    <message>
        <source>Screen Colors</source>
        <translation>Skärmfärger</translation>
    </message>
    <message>
        <source>Select foreground and background colors</source>
        <translation>Välj förgrunds- och bakgrundsfärger</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light colour scheme</extracomment>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark colour scheme</extracomment>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Kortbaksida</translation>
    </message>
    <message>
        <source>Design</source>
        <extracomment>The drop-down list of card back designs</extracomment>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Change color on back design,</source>
        <translation>Ändra färg på baksidans mönster</translation>
    </message>
    <message>
        <source>MP Scoring</source>
        <translation>MP-beräkning</translation>
    </message>
    <message>
        <source>Select the desired scoring method for determining MPs</source>
        <translation>Välj hur matchpoäng ska beräknas</translation>
    </message>
    <message>
        <source>1, 0, -1 (W,Tie,L)</source>
        <extracomment>Matchpoints for a win, a tie and a loss: keep the numbers, translate the letters</extracomment>
        <translation>1, 0, -1 (V,O,F)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>This name cannot be used.
%1</source>
        <translation>Det här namnet kan inte användas.
%1</translation>
    </message>
</context>
<context>
    <name>karvane::TSplashScreen</name>
    <message>
        <source>Welcome to Karvane</source>
        <translation>Välkommen till Karvane</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>Duplicate bridge practice against a field of 20 tables</source>
        <translation>Träning i tävlingsbridge mot ett fält på 20 bord</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Gjord av Karvane-utvecklarna</translation>
    </message>
    <message>
        <source>. . .  loading files</source>
        <translation>. . .  läser in filer</translation>
    </message>
</context>
</TS>
