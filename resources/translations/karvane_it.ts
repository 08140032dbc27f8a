<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en_US">
<context>
    <name>TableTexts</name>
    <message>
        <source>None</source>
        <extracomment>Vulnerability on the board panel: nobody vulnerable</extracomment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>N-S</source>
        <extracomment>Vulnerability: North-South vulnerable</extracomment>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <extracomment>Vulnerability: East-West vulnerable</extracomment>
        <translation>E-O</translation>
    </message>
    <message>
        <source>Both</source>
        <extracomment>Vulnerability: both sides vulnerable</extracomment>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>Declarer: shown in lower case in &quot;4S by North&quot; and as a column heading</extracomment>
        <translation>Da</translation>
    </message>
    <message>
        <source>Your score on this hand</source>
        <translation>Il tuo punteggio in questa mano</translation>
    </message>
    <message>
        <source>HCP</source>
        <extracomment>High-card points, after a number (&quot;12 HCP&quot;)</extracomment>
        <translation>PO</translation>
    </message>
    <message>
        <source>Go to the &quot;Preferences&quot; screen and type in a New Player Name</source>
        <translation>Vai alla finestra &quot;Preferenze&quot; e digita il nome di un nuovo giocatore</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>The call, in the auction review</extracomment>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Dbl</source>
        <extracomment>Double, in the auction review (at most 6 characters)</extracomment>
        <translation>Contro</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <extracomment>Redouble, in the auction review (at most 6 characters)</extracomment>
        <translation>Surc.</translation>
    </message>
    <message>
        <source>Tricks</source>
        <extracomment>After the number of tricks taken (&quot;7 Tricks&quot;) and as a column heading</extracomment>
        <translation>Prese</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Switching to the first hand in Karvane</source>
        <extracomment>After the last board of the finals</extracomment>
        <translation>Si torna alla prima mano di Karvane</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Tutti passano</translation>
    </message>
    <message>
        <source>After lead of the</source>
        <extracomment>Followed by the card led, e.g. &quot;After lead of the Q(hearts)&quot;</extracomment>
        <translation>Dopo l&apos;attacco con</translation>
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
        <translation>Est</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>The Karvane .HLP system is not availalbe.</source>
        <extracomment>The refused guide menu item (the spelling of the English text is kept on purpose)</extracomment>
        <translation>Il sistema di aiuto di Karvane non è disponibile.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.
%1</source>
        <extracomment>A failed save of the options file; %1 names the file and the reason (in English)</extracomment>
        <translation>Non è stato possibile salvare le impostazioni.
%1</translation>
    </message>
    <message>
        <source>Match Points</source>
        <extracomment>Score pad: the matchpoints of the board</extracomment>
        <translation>Match point</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <extracomment>Score pad: the matchpoint sum of the session so far</extracomment>
        <translation>MP in questa sessione</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <extracomment>Score pad: the percentage of the session so far</extracomment>
        <translation>Perc. in questa sessione</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>N.</translation>
    </message>
    <message>
        <source>Contract</source>
        <extracomment>Column heading of the field&apos;s results</extracomment>
        <translation>Contratto</translation>
    </message>
    <message>
        <source>Qualification</source>
        <extracomment>The first event of the tournament</extracomment>
        <translation>Qualificazione</translation>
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
        <translation>Si usa Danish Plus</translation>
    </message>
</context>
<context>
    <name>karvane::BoardRecorder</name>
    <message>
        <source>The board was not added to the hand history.</source>
        <translation>La smazzata non è stata aggiunta allo storico delle mani.</translation>
    </message>
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Smazzata %1</translation>
    </message>
    <message>
        <source>Save Hand as PBN</source>
        <translation>Salva la mano come PBN</translation>
    </message>
    <message>
        <source>PBN files (*.pbn)</source>
        <translation>File PBN (*.pbn)</translation>
    </message>
    <message>
        <source>The hand could not be saved.</source>
        <translation>Non è stato possibile salvare la mano.</translation>
    </message>
</context>
<context>
    <name>karvane::TAboutBox</name>
    <message>
        <source>About Karvane</source>
        <translation>Informazioni su Karvane</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Duplicate bridge practice against a field of 20 tables</source>
        <translation>Allenamento al bridge duplicato contro un campo di 20 tavoli</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Realizzato dagli sviluppatori di Karvane</translation>
    </message>
    <message>
        <source>Karvane uses these libraries under their licenses:</source>
        <translation>Karvane usa queste librerie secondo le loro licenze:</translation>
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
        <translation>O</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passo</translation>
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
        <translation>Analisi della mano</translation>
    </message>
    <message>
        <source>Double-dummy tricks</source>
        <translation>Prese a doppio morto</translation>
    </message>
    <message>
        <source>The play</source>
        <translation>Il gioco della carta</translation>
    </message>
    <message>
        <source>Cards that cost their side tricks are marked: yours in red, the computer&apos;s in orange. Double-click one to see what would have kept the tricks.</source>
        <translation>Le carte che sono costate prese alla loro linea sono segnate: le tue in rosso, quelle del computer in arancione. Fai doppio clic su una per vedere che cosa avrebbe mantenuto le prese.</translation>
    </message>
    <message>
        <source>&amp;Better Cards</source>
        <translation>Carte &amp;migliori</translation>
    </message>
    <message>
        <source>The cards that would have kept the tricks for the marked card</source>
        <translation>Le carte che avrebbero mantenuto le prese al posto della carta segnata</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Smazzata %1</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Tutti passano</translation>
    </message>
    <message>
        <source>%1 by %2: %3 tricks</source>
        <translation>%1 giocato da %2: %3 prese</translation>
    </message>
    <message>
        <source>double dummy %1</source>
        <translation>doppio morto %1</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analisi in corso...</translation>
    </message>
    <message>
        <source>The board could not be analysed: %1</source>
        <translation>Non è stato possibile analizzare la smazzata: %1</translation>
    </message>
    <message>
        <source>The play could not be analysed: %1</source>
        <translation>Non è stato possibile analizzare il gioco della carta: %1</translation>
    </message>
    <message>
        <source>Trick %1, %2 %3 cost %4</source>
        <translation>Presa %1, %2 %3 è costata %4</translation>
    </message>
    <message>
        <source>better: %1</source>
        <translation>meglio: %1</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Presa</translation>
    </message>
    <message>
        <source>DD</source>
        <comment>declarer&apos;s double-dummy tricks after the trick</comment>
        <translation>DD</translation>
    </message>
    <message>
        <source>Declarer&apos;s tricks with best play from here on</source>
        <translation>Prese del giocante con il miglior gioco da qui in poi</translation>
    </message>
    <message>
        <source>Tricks given away: North-South %1, East-West %2</source>
        <translation>Prese regalate: Nord-Sud %1, Est-Ovest %2</translation>
    </message>
    <message>
        <source>No play: the board was passed out.</source>
        <translation>Nessun gioco: tutti hanno passato.</translation>
    </message>
    <message>
        <source>No play: the result was given without playing the cards.</source>
        <translation>Nessun gioco: il risultato è stato assegnato senza giocare le carte.</translation>
    </message>
</context>
<context>
    <name>karvane::TDeskTop</name>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Salva la mano come PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analizza questa mano</translation>
    </message>
</context>
<context>
    <name>karvane::THelpForm</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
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
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>La stampante ha segnalato un errore.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Non è stato possibile scrivere il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The guide could not be printed.</source>
        <translation>Non è stato possibile stampare la guida.</translation>
    </message>
</context>
<context>
    <name>karvane::TSetupOptions</name>
    <message>
        <source>Red Checks</source>
        <translation>Scacchi rossi</translation>
    </message>
    <message>
        <source>Blue Checks</source>
        <translation>Scacchi blu</translation>
    </message>
    <message>
        <source>Red Hatch</source>
        <translation>Tratteggio rosso</translation>
    </message>
    <message>
        <source>Blue Hatch</source>
        <translation>Tratteggio blu</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Foglie 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Foglie 2</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Pesce</translation>
    </message>
    <message>
        <source>Conch</source>
        <translation>Conchiglia</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castello</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Spiaggia</translation>
    </message>
    <message>
        <source>Sail Boat</source>
        <translation>Barca a vela</translation>
    </message>
    <message>
        <source>Traffic Light</source>
        <translation>Semaforo</translation>
    </message>
    <message>
        <source>Karvane - Preferences</source>
        <translation>Karvane - Preferenze</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message>
        <source>Thinking Time</source>
        <translation>Tempo di riflessione</translation>
    </message>
    <message>
        <source>Longer time=better play</source>
        <translation>Più tempo = gioco migliore</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>The short end of the thinking-time scroll bar</extracomment>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Long</source>
        <extracomment>The long end of the thinking-time scroll bar</extracomment>
        <translation>Lungo</translation>
    </message>
    <message>
        <source>Screen Colors</source>
        <translation>Colori dello schermo</translation>
    </message>
    <message>
        <source>Select foreground and background colors</source>
        <translation>Scegli i colori di primo piano e di sfondo</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light colour scheme</extracomment>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark colour scheme</extracomment>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Dorso delle carte</translation>
    </message>
    <message>
        <source>Design</source>
        <extracomment>The drop-down list of card back designs</extracomment>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Change color on back design,</source>
        <translation>Cambia il colore del disegno del dorso</translation>
    </message>
    <message>
        <source>MP Scoring</source>
        <translation>Calcolo dei MP</translation>
    </message>
    <message>
        <source>Select the desired scoring method for determining MPs</source>
        <translation>Scegli il metodo di calcolo dei match point</translation>
    </message>
    <message>
        <source>1, 0, -1 (W,Tie,L)</source>
        <extracomment>Matchpoints for a win, a tie and a loss: keep the numbers, translate the letters</extracomment>
        <translation>1, 0, -1 (V,P,S)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>This name cannot be used.
%1</source>
        <translation>Questo nome non può essere usato.
%1</translation>
    </message>
</context>
<context>
    <name>karvane::TSplashScreen</name>
    <message>
        <source>Welcome to Karvane</source>
        <translation>Benvenuto in Karvane</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>Duplicate bridge practice against a field of 20 tables</source>
        <translation>Allenamento al bridge duplicato contro un campo di 20 tavoli</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Realizzato dagli sviluppatori di Karvane</translation>
    </message>
    <message>
        <source>. . .  loading files</source>
        <translation>. . .  caricamento dei file</translation>
    </message>
</context>
</TS>
