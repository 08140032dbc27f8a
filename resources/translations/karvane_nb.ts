<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en_US">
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
        <translation>Av</translation>
    </message>
    <message>
        <source>Your score on this hand</source>
        <translation>Din score i dette spillet</translation>
    </message>
    <message>
        <source>HCP</source>
        <extracomment>High-card points, after a number (&quot;12 HCP&quot;)</extracomment>
        <translation>HP</translation>
    </message>
    <message>
        <source>Go to the &quot;Preferences&quot; screen and type in a New Player Name</source>
        <translation>Gå til skjermbildet &quot;Innstillinger&quot; og skriv inn et nytt spillernavn</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>The call, in the auction review</extracomment>
        <translation>Pass</translation>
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
        <translation>Stikk</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Switching to the first hand in Karvane</source>
        <extracomment>After the last board of the finals</extracomment>
        <translation>Bytter til det første spillet i Karvane</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Alle pass</translation>
    </message>
    <message>
        <source>After lead of the</source>
        <extracomment>Followed by the card led, e.g. &quot;After lead of the Q(hearts)&quot;</extracomment>
        <translation>Etter utspill med</translation>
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
        <translation>Karvanes hjelpesystem er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.
%1</source>
        <extracomment>A failed save of the options file; %1 names the file and the reason (in English)</extracomment>
        <translation>Innstillingene dine kunne ikke lagres.
%1</translation>
    </message>
    <message>
        <source>Match Points</source>
        <extracomment>Score pad: the matchpoints of the board</extracomment>
        <translation>Matchpoeng</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <extracomment>Score pad: the matchpoint sum of the session so far</extracomment>
        <translation>MP i denne runden</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <extracomment>Score pad: the percentage of the session so far</extracomment>
        <translation>Prosent i denne runden</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Contract</source>
        <extracomment>Column heading of the field&apos;s results</extracomment>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Qualification</source>
        <extracomment>The first event of the tournament</extracomment>
        <translation>Kvalifisering</translation>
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
        <translation>Danish Plus brukes</translation>
    </message>
</context>
<context>
    <name>karvane::BoardRecorder</name>
    <message>
        <source>The board was not added to the hand history.</source>
        <translation>Spillet ble ikke lagt til i spillhistorikken.</translation>
    </message>
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Spill %1</translation>
    </message>
    <message>
        <source>Save Hand as PBN</source>
        <translation>Lagre spill som PBN</translation>
    </message>
    <message>
        <source>PBN files (*.pbn)</source>
        <translation>PBN-filer (*.pbn)</translation>
    </message>
    <message>
        <source>The hand could not be saved.</source>
        <translation>Spillet kunne ikke lagres.</translation>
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
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>Duplicate bridge practice against a field of 20 tables</source>
        <translation>Duplikatbridgetrening mot et felt på 20 bord</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Laget av Karvane-utviklerne</translation>
    </message>
    <message>
        <source>Karvane uses these libraries under their licenses:</source>
        <translation>Karvane bruker disse bibliotekene under deres lisenser:</translation>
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
        <translation>Analyse av spillet</translation>
    </message>
    <message>
        <source>Double-dummy tricks</source>
        <translation>Stikk double dummy</translation>
    </message>
    <message>
        <source>The play</source>
        <translation>Spilleforløpet</translation>
    </message>
    <message>
        <source>Cards that cost their side tricks are marked: yours in red, the computer&apos;s in orange. Double-click one to see what would have kept the tricks.</source>
        <translation>Kort som kostet sin side stikk, er merket: dine med rødt, datamaskinens med oransje. Dobbeltklikk på et for å se hva som ville ha holdt stikkene.</translation>
    </message>
    <message>
        <source>&amp;Better Cards</source>
        <translation>&amp;Bedre kort</translation>
    </message>
    <message>
        <source>The cards that would have kept the tricks for the marked card</source>
        <translation>Kortene som ville ha holdt stikkene i stedet for det merkede kortet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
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
        <translation>Spill %1</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Alle pass</translation>
    </message>
    <message>
        <source>%1 by %2: %3 tricks</source>
        <translation>%1 spilt av %2: %3 stikk</translation>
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
        <translation>Spilleforløpet kunne ikke analyseres: %1</translation>
    </message>
    <message>
        <source>Trick %1, %2 %3 cost %4</source>
        <translation>Stikk %1, %2 %3 kostet %4</translation>
    </message>
    <message>
        <source>better: %1</source>
        <translation>bedre: %1</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Stikk</translation>
    </message>
    <message>
        <source>DD</source>
        <comment>declarer&apos;s double-dummy tricks after the trick</comment>
        <translation>DD</translation>
    </message>
    <message>
        <source>Declarer&apos;s tricks with best play from here on</source>
        <translation>Spillførerens stikk med beste spill herfra</translation>
    </message>
    <message>
        <source>Tricks given away: North-South %1, East-West %2</source>
        <translation>Bortgitte stikk: Nord-Syd %1, Øst-Vest %2</translation>
    </message>
    <message>
        <source>No play: the board was passed out.</source>
        <translation>Intet spill: alle meldte pass.</translation>
    </message>
    <message>
        <source>No play: the result was given without playing the cards.</source>
        <translation>Intet spill: resultatet ble gitt uten å spille kortene.</translation>
    </message>
</context>
<context>
    <name>karvane::TDeskTop</name>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Lagre spill som PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analyser dette spillet</translation>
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
        <translation>Skriveren meldte en feil.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Filen &quot;%1&quot; kunne ikke skrives.</translation>
    </message>
    <message>
        <source>The guide could not be printed.</source>
        <translation>Veiledningen kunne ikke skrives ut.</translation>
    </message>
</context>
<context>
    <name>karvane::TSetupOptions</name>
    <message>
        <source>Red Checks</source>
        <translation>Røde ruter</translation>
    </message>
    <message>
        <source>Blue Checks</source>
        <translation>Blå ruter</translation>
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
        <translation>Blader 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Blader 2</translation>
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
        <translation>Slott</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Sail Boat</source>
        <translation>Seilbåt</translation>
    </message>
    <message>
        <source>Traffic Light</source>
        <translation>Trafikklys</translation>
    </message>
    <message>
        <source>Karvane - Preferences</source>
        <translation>Karvane - Innstillinger</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spillernavn</translation>
    </message>
    <message>
        <source>Thinking Time</source>
        <translation>Tenketid</translation>
    </message>
    <message>
        <source>Longer time=better play</source>
        <translation>Lengre tid = bedre spill</translation>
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
        <translation>Skjermfarger</translation>
    </message>
    <message>
        <source>Select foreground and background colors</source>
        <translation>Velg forgrunns- og bakgrunnsfarger</translation>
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
        <translation>Kortbakside</translation>
    </message>
    <message>
        <source>Design</source>
        <extracomment>The drop-down list of card back designs</extracomment>
        <translation>Mønster</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Change color on back design,</source>
        <translation>Endre farge på baksidens mønster</translation>
    </message>
    <message>
        <source>MP Scoring</source>
        <translation>MP-beregning</translation>
    </message>
    <message>
        <source>Select the desired scoring method for determining MPs</source>
        <translation>Velg hvordan matchpoeng skal beregnes</translation>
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
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>This name cannot be used.
%1</source>
        <translation>Dette navnet kan ikke brukes.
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
        <translation>Duplikatbridgetrening mot et felt på 20 bord</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Laget av Karvane-utviklerne</translation>
    </message>
    <message>
        <source>. . .  loading files</source>
        <translation>. . .  laster filer</translation>
    </message>
</context>
</TS>
