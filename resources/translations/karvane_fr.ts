<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en_US">
<context>
    <name>TableTexts</name>
    <message>
        <source>None</source>
        <extracomment>Vulnerability on the board panel: nobody vulnerable</extracomment>
        <translation>Personne</translation>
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
        <translation>Tous</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>Declarer: shown in lower case in &quot;4S by North&quot; and as a column heading</extracomment>
        <translation>Par</translation>
    </message>
    <message>
        <source>Your score on this hand</source>
        <translation>Votre marque sur cette donne</translation>
    </message>
    <message>
        <source>HCP</source>
        <extracomment>High-card points, after a number (&quot;12 HCP&quot;)</extracomment>
        <translation>PH</translation>
    </message>
    <message>
        <source>Go to the &quot;Preferences&quot; screen and type in a New Player Name</source>
        <translation>Allez à l&apos;écran « Préférences » et tapez le nom d&apos;un nouveau joueur</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>The call, in the auction review</extracomment>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Dbl</source>
        <extracomment>Double, in the auction review (at most 6 characters)</extracomment>
        <translation>Contre</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <extracomment>Redouble, in the auction review (at most 6 characters)</extracomment>
        <translation>Surc.</translation>
    </message>
    <message>
        <source>Tricks</source>
        <extracomment>After the number of tricks taken (&quot;7 Tricks&quot;) and as a column heading</extracomment>
        <translation>Levées</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Switching to the first hand in Karvane</source>
        <extracomment>After the last board of the finals</extracomment>
        <translation>Retour à la première donne de Karvane</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Tous passent</translation>
    </message>
    <message>
        <source>After lead of the</source>
        <extracomment>Followed by the card led, e.g. &quot;After lead of the Q(hearts)&quot;</extracomment>
        <translation>Après l&apos;entame :</translation>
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
        <translation>Ouest</translation>
    </message>
    <message>
        <source>The Karvane .HLP system is not availalbe.</source>
        <extracomment>The refused guide menu item (the spelling of the English text is kept on purpose)</extracomment>
        <translation>Le système d&apos;aide de Karvane n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.
%1</source>
        <extracomment>A failed save of the options file; %1 names the file and the reason (in English)</extracomment>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés.
%1</translation>
    </message>
    <message>
        <source>Match Points</source>
        <extracomment>Score pad: the matchpoints of the board</extracomment>
        <translation>Points de match</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <extracomment>Score pad: the matchpoint sum of the session so far</extracomment>
        <translation>MP de la séance</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <extracomment>Score pad: the percentage of the session so far</extracomment>
        <translation>% de la séance</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>Nb</translation>
    </message>
    <message>
        <source>Contract</source>
        <extracomment>Column heading of the field&apos;s results</extracomment>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>Qualification</source>
        <extracomment>The first event of the tournament</extracomment>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <extracomment>The second event of the tournament</extracomment>
        <translation>Demi-finale</translation>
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
        <translation>Danish Plus est utilisé</translation>
    </message>
</context>
<context>
    <name>karvane::BoardRecorder</name>
    <message>
        <source>The board was not added to the hand history.</source>
        <translation>La donne n&apos;a pas été ajoutée à l&apos;historique des donnes.</translation>
    </message>
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Donne %1</translation>
    </message>
    <message>
        <source>Save Hand as PBN</source>
        <translation>Enregistrer la donne en PBN</translation>
    </message>
    <message>
        <source>PBN files (*.pbn)</source>
        <translation>Fichiers PBN (*.pbn)</translation>
    </message>
    <message>
        <source>The hand could not be saved.</source>
        <translation>La donne n&apos;a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>karvane::TAboutBox</name>
    <message>
        <source>About Karvane</source>
        <translation>À propos de Karvane</translation>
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
        <translation>Entraînement au bridge duplicate contre un champ de 20 tables</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Réalisé par les développeurs de Karvane</translation>
    </message>
    <message>
        <source>Karvane uses these libraries under their licenses:</source>
        <translation>Karvane utilise ces bibliothèques sous leurs licences :</translation>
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
        <translation>Passe</translation>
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
        <translation>Analyse de la donne</translation>
    </message>
    <message>
        <source>Double-dummy tricks</source>
        <translation>Levées à double mort</translation>
    </message>
    <message>
        <source>The play</source>
        <translation>Le jeu de la carte</translation>
    </message>
    <message>
        <source>Cards that cost their side tricks are marked: yours in red, the computer&apos;s in orange. Double-click one to see what would have kept the tricks.</source>
        <translation>Les cartes qui ont coûté des levées à leur camp sont marquées : les vôtres en rouge, celles de l&apos;ordinateur en orange. Double-cliquez sur l&apos;une d&apos;elles pour voir ce qui aurait conservé les levées.</translation>
    </message>
    <message>
        <source>&amp;Better Cards</source>
        <translation>&amp;Meilleures cartes</translation>
    </message>
    <message>
        <source>The cards that would have kept the tricks for the marked card</source>
        <translation>Les cartes qui auraient conservé les levées à la place de la carte marquée</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
        <translation>Ouest</translation>
    </message>
    <message>
        <source>Board %1</source>
        <translation>Donne %1</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Tous passent</translation>
    </message>
    <message>
        <source>%1 by %2: %3 tricks</source>
        <translation>%1 par %2 : %3 levées</translation>
    </message>
    <message>
        <source>double dummy %1</source>
        <translation>double mort %1</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analyse en cours...</translation>
    </message>
    <message>
        <source>The board could not be analysed: %1</source>
        <translation>La donne n&apos;a pas pu être analysée : %1</translation>
    </message>
    <message>
        <source>The play could not be analysed: %1</source>
        <translation>Le jeu de la carte n&apos;a pas pu être analysé : %1</translation>
    </message>
    <message>
        <source>Trick %1, %2 %3 cost %4</source>
        <translation>Levée %1, %2 %3 a coûté %4</translation>
    </message>
    <message>
        <source>better: %1</source>
        <translation>mieux : %1</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Levée</translation>
    </message>
    <message>
        <source>DD</source>
        <comment>declarer&apos;s double-dummy tricks after the trick</comment>
        <translation>DD</translation>
    </message>
    <message>
        <source>Declarer&apos;s tricks with best play from here on</source>
        <translation>Levées du déclarant avec le meilleur jeu à partir d&apos;ici</translation>
    </message>
    <message>
        <source>Tricks given away: North-South %1, East-West %2</source>
        <translation>Levées données : Nord-Sud %1, Est-Ouest %2</translation>
    </message>
    <message>
        <source>No play: the board was passed out.</source>
        <translation>Pas de jeu de la carte : tous ont passé.</translation>
    </message>
    <message>
        <source>No play: the result was given without playing the cards.</source>
        <translation>Pas de jeu de la carte : le résultat a été attribué sans jouer les cartes.</translation>
    </message>
</context>
<context>
    <name>karvane::TDeskTop</name>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Enregistrer la donne en PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analyser cette donne</translation>
    </message>
</context>
<context>
    <name>karvane::THelpForm</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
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
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>L&apos;imprimante a signalé une erreur.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The guide could not be printed.</source>
        <translation>Le guide n&apos;a pas pu être imprimé.</translation>
    </message>
</context>
<context>
    <name>karvane::TSetupOptions</name>
    <message>
        <source>Red Checks</source>
        <translation>Damier rouge</translation>
    </message>
    <message>
        <source>Blue Checks</source>
        <translation>Damier bleu</translation>
    </message>
    <message>
        <source>Red Hatch</source>
        <translation>Hachures rouges</translation>
    </message>
    <message>
        <source>Blue Hatch</source>
        <translation>Hachures bleues</translation>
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
        <translation>Feuilles 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Feuilles 2</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Poisson</translation>
    </message>
    <message>
        <source>Conch</source>
        <translation>Conque</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Sail Boat</source>
        <translation>Voilier</translation>
    </message>
    <message>
        <source>Traffic Light</source>
        <translation>Feu tricolore</translation>
    </message>
    <message>
        <source>Karvane - Preferences</source>
        <translation>Karvane - Préférences</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Thinking Time</source>
        <translation>Temps de réflexion</translation>
    </message>
    <message>
        <source>Longer time=better play</source>
        <translation>Plus de temps = meilleur jeu</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>The short end of the thinking-time scroll bar</extracomment>
        <translation>Court</translation>
    </message>
    <message>
        <source>Long</source>
        <extracomment>The long end of the thinking-time scroll bar</extracomment>
        <translation>Long</translation>
    </message>
    <message>
        <source>Screen Colors</source>
        <translation>Couleurs de l&apos;écran</translation>
    </message>
    <message>
        <source>Select foreground and background colors</source>
        <translation>Choisir les couleurs de premier plan et de fond</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light colour scheme</extracomment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark colour scheme</extracomment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>Design</source>
        <extracomment>The drop-down list of card back designs</extracomment>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Change color on back design,</source>
        <translation>Changer la couleur du motif du dos</translation>
    </message>
    <message>
        <source>MP Scoring</source>
        <translation>Calcul des points de match</translation>
    </message>
    <message>
        <source>Select the desired scoring method for determining MPs</source>
        <translation>Choisissez la méthode de calcul des points de match</translation>
    </message>
    <message>
        <source>1, 0, -1 (W,Tie,L)</source>
        <extracomment>Matchpoints for a win, a tie and a loss: keep the numbers, translate the letters</extracomment>
        <translation>1, 0, -1 (G,É,P)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>This name cannot be used.
%1</source>
        <translation>Ce nom ne peut pas être utilisé.
%1</translation>
    </message>
</context>
<context>
    <name>karvane::TSplashScreen</name>
    <message>
        <source>Welcome to Karvane</source>
        <translation>Bienvenue dans Karvane</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>Duplicate bridge practice against a field of 20 tables</source>
        <translation>Entraînement au bridge duplicate contre un champ de 20 tables</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Réalisé par les développeurs de Karvane</translation>
    </message>
    <message>
        <source>. . .  loading files</source>
        <translation>. . .  chargement des fichiers</translation>
    </message>
</context>
</TS>
