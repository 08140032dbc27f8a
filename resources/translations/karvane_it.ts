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
</context>
</TS>
