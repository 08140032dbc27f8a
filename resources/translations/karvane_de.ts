<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en_US">
<context>
    <name>CallMeaning</name>
    <message>
        <source>pass</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>natürlich</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>Eröffnung</translation>
    </message>
    <message>
        <source>no opening</source>
        <translation>keine Eröffnung</translation>
    </message>
    <message>
        <source>weak two</source>
        <translation>schwache Zwei</translation>
    </message>
    <message>
        <source>weak, with a 4+ minor</source>
        <translation>schwach, mit 4+ Unterfarbe</translation>
    </message>
    <message>
        <source>pre-empt</source>
        <translation>Sperransage</translation>
    </message>
    <message>
        <source>strong, artificial</source>
        <translation>stark, künstlich</translation>
    </message>
    <message>
        <source>game forcing</source>
        <translation>partieforcierend</translation>
    </message>
    <message>
        <source>Acol two, 8 playing tricks</source>
        <translation>Acol-Zwei, 8 Spielstiche</translation>
    </message>
    <message>
        <source>multi, weak two in hearts or spades</source>
        <translation>Multi, schwache Zwei in Coeur oder Pik</translation>
    </message>
    <message>
        <source>new suit</source>
        <translation>neue Farbe</translation>
    </message>
    <message>
        <source>new suit, may be short</source>
        <translation>neue Farbe, evtl. kurz</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>Hebung</translation>
    </message>
    <message>
        <source>limit raise</source>
        <translation>limitierte Hebung</translation>
    </message>
    <message>
        <source>invitational raise</source>
        <translation>einladende Hebung</translation>
    </message>
    <message>
        <source>raise to game</source>
        <translation>Hebung zur Partie</translation>
    </message>
    <message>
        <source>pre-emptive raise</source>
        <translation>Sperrhebung</translation>
    </message>
    <message>
        <source>pre-emptive raise to game</source>
        <translation>Sperrhebung zur Partie</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>zum Spielen</translation>
    </message>
    <message>
        <source>invitational</source>
        <translation>einladend</translation>
    </message>
    <message>
        <source>invites 6NT</source>
        <translation>lädt zu 6SA ein</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>keine Partie</translation>
    </message>
    <message>
        <source>too weak to respond</source>
        <translation>zu schwach für eine Antwort</translation>
    </message>
    <message>
        <source>rebid</source>
        <translation>Wiedergebot</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>Revers</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Stayman, asks for a 4-card major</source>
        <translation>Stayman, fragt nach einer 4er-Oberfarbe</translation>
    </message>
    <message>
        <source>no 4-card major</source>
        <translation>keine 4er-Oberfarbe</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>completes the transfer</source>
        <translation>vollzieht den Transfer</translation>
    </message>
    <message>
        <source>maximum with 4-card support</source>
        <translation>Maximum mit 4er-Unterstützung</translation>
    </message>
    <message>
        <source>choice of games</source>
        <translation>Wahl der Partie</translation>
    </message>
    <message>
        <source>small slam</source>
        <translation>Kleinschlemm</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positiv</translation>
    </message>
    <message>
        <source>support, positive</source>
        <translation>Unterstützung, positiv</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>Wartegebot</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>asks for the suit</source>
        <translation>fragt nach der Farbe</translation>
    </message>
    <message>
        <source>asks about the opening</source>
        <translation>fragt nach der Eröffnung</translation>
    </message>
    <message>
        <source>pass or correct</source>
        <translation>Passe oder korrigieren</translation>
    </message>
    <message>
        <source>weak two in hearts</source>
        <translation>schwache Zwei in Coeur</translation>
    </message>
    <message>
        <source>weak two in spades</source>
        <translation>schwache Zwei in Pik</translation>
    </message>
    <message>
        <source>shows the minor</source>
        <translation>zeigt die Unterfarbe</translation>
    </message>
    <message>
        <source>accepts partner&apos;s decision</source>
        <translation>akzeptiert die Entscheidung des Partners</translation>
    </message>
    <message>
        <source>overcall</source>
        <translation>Gegenreizung</translation>
    </message>
    <message>
        <source>overcall, stopper in their suit</source>
        <translation>Gegenreizung, Stopper in der Gegnerfarbe</translation>
    </message>
    <message>
        <source>weak jump overcall</source>
        <translation>schwache Sprung-Gegenreizung</translation>
    </message>
    <message>
        <source>no overcall</source>
        <translation>keine Gegenreizung</translation>
    </message>
    <message>
        <source>takeout double</source>
        <translation>Informationskontra</translation>
    </message>
    <message>
        <source>takeout double, strong</source>
        <translation>Informationskontra, stark</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>Strafe</translation>
    </message>
    <message>
        <source>penalty pass</source>
        <translation>Strafpasse</translation>
    </message>
    <message>
        <source>leaves the double in</source>
        <translation>lässt das Kontra stehen</translation>
    </message>
    <message>
        <source>answers the double</source>
        <translation>antwortet auf das Kontra</translation>
    </message>
    <message>
        <source>stopper in their suit</source>
        <translation>Stopper in der Gegnerfarbe</translation>
    </message>
    <message>
        <source>negative double</source>
        <translation>negatives Kontra</translation>
    </message>
    <message>
        <source>shows values</source>
        <translation>zeigt Werte</translation>
    </message>
    <message>
        <source>competes</source>
        <translation>konkurriert</translation>
    </message>
    <message>
        <source>sacrifice</source>
        <translation>Opfergebot</translation>
    </message>
    <message>
        <source>content</source>
        <translation>zufrieden</translation>
    </message>
    <message>
        <source>nothing more to say</source>
        <translation>nichts mehr zu sagen</translation>
    </message>
    <message>
        <source>cheapest reply to a forcing bid</source>
        <translation>billigste Antwort auf ein forcierendes Gebot</translation>
    </message>
    <message>
        <source>no more bidding</source>
        <translation>keine weiteren Gebote</translation>
    </message>
    <message>
        <source>Stayman</source>
        <translation>Stayman</translation>
    </message>
    <message>
        <source>answer to Stayman</source>
        <translation>Antwort auf Stayman</translation>
    </message>
    <message>
        <source>artificial two clubs</source>
        <translation>künstliches Zwei Treff</translation>
    </message>
    <message>
        <source>Acol two</source>
        <translation>Acol-Zwei</translation>
    </message>
    <message>
        <source>multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>2NT ask</source>
        <translation>2SA-Frage</translation>
    </message>
    <message>
        <source>answer to 2NT</source>
        <translation>Antwort auf 2SA</translation>
    </message>
    <message>
        <source>penalty double</source>
        <translation>Strafkontra</translation>
    </message>
    <message>
        <source>redouble</source>
        <translation>Rekontra</translation>
    </message>
    <message>
        <source>%1+ clubs</source>
        <extracomment>At least %1 cards in the suit.</extracomment>
        <translation>%1+ Treff</translation>
    </message>
    <message>
        <source>%1+ diamonds</source>
        <translation>%1+ Karo</translation>
    </message>
    <message>
        <source>%1+ hearts</source>
        <translation>%1+ Coeur</translation>
    </message>
    <message>
        <source>%1+ spades</source>
        <translation>%1+ Pik</translation>
    </message>
    <message>
        <source>short in clubs</source>
        <extracomment>At most two cards in the suit.</extracomment>
        <translation>kurz in Treff</translation>
    </message>
    <message>
        <source>short in diamonds</source>
        <translation>kurz in Karo</translation>
    </message>
    <message>
        <source>short in hearts</source>
        <translation>kurz in Coeur</translation>
    </message>
    <message>
        <source>short in spades</source>
        <translation>kurz in Pik</translation>
    </message>
    <message>
        <source>balanced</source>
        <extracomment>Of a hand&apos;s shape: no singleton or void, at most one doubleton.</extracomment>
        <translation>ausgeglichen</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <extracomment>A range of high-card points.</extracomment>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>%1+</source>
        <extracomment>At least %1 high-card points.</extracomment>
        <translation>%1+</translation>
    </message>
    <message>
        <source>0-%1</source>
        <extracomment>At most %1 high-card points.</extracomment>
        <translation>0-%1</translation>
    </message>
    <message>
        <source>%1-%2 points</source>
        <extracomment>A range of points counting high cards and length or shortness.</extracomment>
        <translation>%1-%2 Punkte</translation>
    </message>
    <message>
        <source>%1+ points</source>
        <extracomment>At least %1 points counting high cards and length or shortness.</extracomment>
        <translation>%1+ Punkte</translation>
    </message>
    <message>
        <source>0-%1 points</source>
        <extracomment>At most %1 points counting high cards and length or shortness.</extracomment>
        <translation>0-%1 Punkte</translation>
    </message>
    <message>
        <source>forcing</source>
        <extracomment>Partner must bid again.</extracomment>
        <translation>forcierend</translation>
    </message>
    <message>
        <source>jump shift, forcing to game</source>
        <translation>Sprung in neue Farbe, partieforcierend</translation>
    </message>
    <message>
        <source>splinter, support and a singleton or void</source>
        <translation>Splinter, Anschluss und Single oder Chicane</translation>
    </message>
    <message>
        <source>Jacoby 2NT, game-forcing raise</source>
        <translation>Jacoby 2SA, partieforcierende Hebung</translation>
    </message>
    <message>
        <source>singleton or void</source>
        <translation>Single oder Chicane</translation>
    </message>
    <message>
        <source>extra values</source>
        <translation>Extrawerte</translation>
    </message>
    <message>
        <source>no shortness</source>
        <translation>keine Kürze</translation>
    </message>
    <message>
        <source>accepts the invitation</source>
        <translation>nimmt die Einladung an</translation>
    </message>
    <message>
        <source>support</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>fourth suit, forcing to game</source>
        <translation>vierte Farbe, partieforcierend</translation>
    </message>
    <message>
        <source>stopper in the suit</source>
        <translation>Stopper in der Farbe</translation>
    </message>
    <message>
        <source>key-card Blackwood, asks for aces and the trump king</source>
        <translation>Key-Card-Blackwood, fragt nach Assen und Trumpfkönig</translation>
    </message>
    <message>
        <source>0 or 3 key cards</source>
        <translation>0 oder 3 Schlüsselkarten</translation>
    </message>
    <message>
        <source>1 or 4 key cards</source>
        <translation>1 oder 4 Schlüsselkarten</translation>
    </message>
    <message>
        <source>2 key cards without the trump queen</source>
        <translation>2 Schlüsselkarten ohne Trumpfdame</translation>
    </message>
    <message>
        <source>2 key cards with the trump queen</source>
        <translation>2 Schlüsselkarten mit Trumpfdame</translation>
    </message>
    <message>
        <source>asks for the trump queen</source>
        <translation>fragt nach der Trumpfdame</translation>
    </message>
    <message>
        <source>without the trump queen</source>
        <translation>ohne Trumpfdame</translation>
    </message>
    <message>
        <source>with the trump queen</source>
        <translation>mit Trumpfdame</translation>
    </message>
    <message>
        <source>asks for kings</source>
        <translation>fragt nach Königen</translation>
    </message>
    <message>
        <source>no king</source>
        <translation>kein König</translation>
    </message>
    <message>
        <source>1 king</source>
        <translation>1 König</translation>
    </message>
    <message>
        <source>2 kings</source>
        <translation>2 Könige</translation>
    </message>
    <message>
        <source>3 kings</source>
        <translation>3 Könige</translation>
    </message>
    <message>
        <source>grand slam</source>
        <translation>Großschlemm</translation>
    </message>
    <message>
        <source>two key cards missing</source>
        <translation>zwei Schlüsselkarten fehlen</translation>
    </message>
    <message>
        <source>cue bid, control in the suit, slam try</source>
        <translation>Cue-Bid, Kontrolle in der Farbe, Schlemmversuch</translation>
    </message>
    <message>
        <source>sign-off</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Michaels cue bid, two-suited</source>
        <translation>Michaels-Cue-Bid, Zweifärber</translation>
    </message>
    <message>
        <source>unusual 2NT, the two lowest unbid suits</source>
        <translation>unusual 2SA, die zwei tiefsten ungereizten Farben</translation>
    </message>
    <message>
        <source>13-15 balanced, or a strong hand</source>
        <translation>13-15 ausgeglichen, oder eine starke Hand</translation>
    </message>
    <message>
        <source>lead-directing</source>
        <translation>ausspielleitend</translation>
    </message>
    <message>
        <source>re-opening double</source>
        <translation>Wiederbelebungskontra</translation>
    </message>
    <message>
        <source>prefers this suit</source>
        <translation>bevorzugt diese Farbe</translation>
    </message>
    <message>
        <source>cue bid, a good raise</source>
        <translation>Cue-Bid, gute Hebung</translation>
    </message>
    <message>
        <source>cue bid, a good raise or a strong hand</source>
        <translation>Cue-Bid, gute Hebung oder starke Hand</translation>
    </message>
    <message>
        <source>Jacoby 2NT</source>
        <translation>Jacoby 2SA</translation>
    </message>
    <message>
        <source>answer to Jacoby 2NT</source>
        <translation>Antwort auf Jacoby 2SA</translation>
    </message>
    <message>
        <source>splinter</source>
        <translation>Splinter</translation>
    </message>
    <message>
        <source>fourth suit forcing</source>
        <translation>vierte Farbe forcierend</translation>
    </message>
    <message>
        <source>key-card Blackwood</source>
        <translation>Key-Card-Blackwood</translation>
    </message>
    <message>
        <source>answer to key-card Blackwood</source>
        <translation>Antwort auf Key-Card-Blackwood</translation>
    </message>
    <message>
        <source>answer to the queen ask</source>
        <translation>Antwort auf die Damenfrage</translation>
    </message>
    <message>
        <source>answer to the king ask</source>
        <translation>Antwort auf die Königsfrage</translation>
    </message>
    <message>
        <source>cue bid</source>
        <translation>Cue-Bid</translation>
    </message>
    <message>
        <source>quantitative 4NT</source>
        <translation>quantitatives 4SA</translation>
    </message>
    <message>
        <source>cue bid of their suit</source>
        <translation>Cue-Bid in ihrer Farbe</translation>
    </message>
    <message>
        <source>Michaels cue bid</source>
        <translation>Michaels-Cue-Bid</translation>
    </message>
    <message>
        <source>unusual 2NT</source>
        <translation>unusual 2SA</translation>
    </message>
    <message>
        <source>lead-directing double</source>
        <translation>ausspielleitendes Kontra</translation>
    </message>
    <message>
        <source>double of the multi</source>
        <translation>Kontra gegen Multi</translation>
    </message>
</context>
<context>
    <name>PageOutput</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job did not start.</source>
        <translation>Die Seite konnte nicht an „%1“ gesendet werden: Der Druckauftrag wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job failed.</source>
        <translation>Die Seite konnte nicht an „%1“ gesendet werden: Der Druckauftrag ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: the file is empty.</source>
        <translation>„%1“ konnte nicht geschrieben werden: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>No printer is available - save the page as PDF</source>
        <translation>Kein Drucker verfügbar - Seite als PDF speichern</translation>
    </message>
    <message>
        <source>Print the page on &quot;%1&quot;?</source>
        <translation>Die Seite auf „%1“ drucken?</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Als PDF s&amp;peichern...</translation>
    </message>
    <message>
        <source>Save the page as PDF</source>
        <translation>Seite als PDF speichern</translation>
    </message>
</context>
<context>
    <name>ProblemTexts</name>
    <message>
        <source>cannot create the temporary file</source>
        <translation>die temporäre Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>flush failed</source>
        <translation>das Sichern auf die Festplatte ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>close failed</source>
        <translation>das Schließen ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>das Umbenennen ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>die Datei kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>cannot read its size</source>
        <translation>ihre Größe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot read its end</source>
        <translation>ihr Ende kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot remove a game cut short</source>
        <translation>ein abgebrochenes Spiel kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>No space left on the disk</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>Ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Der Name ist zu lang</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2: %3</source>
        <extracomment>%1 the file, %2 the step that failed, %3 the system&apos;s reason</extracomment>
        <translation>„%1“ konnte nicht geschrieben werden: %2: %3</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;</source>
        <translation>„%1“ konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; was not written: %2</source>
        <extracomment>%1 the score file, %2 why it was held back</extracomment>
        <translation>Die Ergebnisdatei „%1“ wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has 1 line that could not be read. It is left out of the results and kept in the file as it is:</source>
        <translation>Die Ergebnisdatei „%1“ enthält 1 Zeile, die nicht gelesen werden konnte. Sie bleibt bei den Ergebnissen außen vor und unverändert in der Datei:</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has %2 lines that could not be read. They are left out of the results and kept in the file as they are:</source>
        <extracomment>%1 the score file, %2 the number of lines</extracomment>
        <translation>Die Ergebnisdatei „%1“ enthält %2 Zeilen, die nicht gelesen werden konnten. Sie bleiben bei den Ergebnissen außen vor und unverändert in der Datei:</translation>
    </message>
    <message>
        <source>The player name is empty.</source>
        <translation>Der Spielername ist leer.</translation>
    </message>
    <message>
        <source>The player name is longer than %1 characters.</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>Der Spielername ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The player name contains a control character.</source>
        <translation>Der Spielername enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>The player name contains &quot;%1&quot;, which a file name cannot hold.</source>
        <extracomment>%1 the character</extracomment>
        <translation>Der Spielername enthält „%1“, das in keinem Dateinamen stehen kann.</translation>
    </message>
    <message>
        <source>The player name contains &quot;..&quot;, which could lead out of the data folder.</source>
        <translation>Der Spielername enthält „..“, das aus dem Datenordner hinausführen könnte.</translation>
    </message>
    <message>
        <source>The player name begins with a full stop (a hidden file).</source>
        <translation>Der Spielername beginnt mit einem Punkt (eine versteckte Datei).</translation>
    </message>
    <message>
        <source>The player name &quot;%1&quot; is reserved by the system for a device.</source>
        <extracomment>%1 the name</extracomment>
        <translation>Der Spielername „%1“ ist vom System für ein Gerät reserviert.</translation>
    </message>
    <message>
        <source>The hand history was not written: the player name cannot name a file.</source>
        <translation>Die Spielhistorie wurde nicht geschrieben: der Spielername taugt nicht als Dateiname.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read, so it is left as it is</source>
        <extracomment>%1 the preferences file, which was not written because it could not be read</extracomment>
        <translation>„%1“ konnte nicht gelesen werden und bleibt deshalb unverändert</translation>
    </message>
</context>
<context>
    <name>TableRefusals</name>
    <message>
        <source>Not in this board&apos;s stored auctions. Hint shows a call that is; Free bidding in Preferences allows any call.</source>
        <extracomment>A refused call with the stored auctions: one short line under the bid box. &quot;Hint&quot; and &quot;Free bidding&quot; name the bid box&apos;s button and the choice in Preferences as translated there</extracomment>
        <translation>Dieses Gebot steht in keiner gespeicherten Reizung des Boards. Tipp zeigt eines, das darin steht; Freies Bieten in den Einstellungen erlaubt jedes Gebot.</translation>
    </message>
    <message>
        <source>A bid must be higher than the last bid.</source>
        <extracomment>A refused bid (free bidding)</extracomment>
        <translation>Ein Gebot muss höher sein als das letzte Gebot.</translation>
    </message>
    <message>
        <source>Only an opponent&apos;s bid that is not doubled yet can be doubled.</source>
        <extracomment>A refused double (free bidding)</extracomment>
        <translation>Nur ein gegnerisches Gebot, das noch nicht kontriert ist, kann kontriert werden.</translation>
    </message>
    <message>
        <source>Only the opponents&apos; double of your side&apos;s bid can be redoubled.</source>
        <extracomment>A refused redouble (free bidding)</extracomment>
        <translation>Nur das gegnerische Kontra auf ein Gebot Ihrer Seite kann rekontriert werden.</translation>
    </message>
    <message>
        <source>This seat is the computer&apos;s: give its own call (Hint shows it) or take back further.</source>
        <extracomment>After calls were taken back, a computer seat is to call and the user typed another call</extracomment>
        <translation>Diesen Platz spielt der Computer: geben Sie sein eigenes Gebot (Tipp zeigt es) oder nehmen Sie weiter zurück.</translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>None</source>
        <extracomment>Vulnerability on the board panel: nobody vulnerable</extracomment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>N-S</source>
        <extracomment>Vulnerability: North-South vulnerable</extracomment>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <extracomment>Vulnerability: East-West vulnerable</extracomment>
        <translation>O-W</translation>
    </message>
    <message>
        <source>Both</source>
        <extracomment>Vulnerability: both sides vulnerable</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>The word before the declarer, shown in lower case: &quot;4S by North&quot;</extracomment>
        <translation>Von</translation>
    </message>
    <message>
        <source>Your score on this hand</source>
        <translation>Ihr Ergebnis in diesem Spiel</translation>
    </message>
    <message>
        <source>HCP</source>
        <extracomment>High-card points, after a number (&quot;12 HCP&quot;)</extracomment>
        <translation>FP</translation>
    </message>
    <message>
        <source>Go to the &quot;Preferences&quot; screen and type in a New Player Name</source>
        <translation>Gehen Sie zum Fenster „Einstellungen“ und geben Sie einen neuen Spielernamen ein</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>The call, in the auction review</extracomment>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Dbl</source>
        <extracomment>Double, in the auction review (at most 6 characters)</extracomment>
        <translation>Kontra</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <extracomment>Redouble, in the auction review (at most 6 characters)</extracomment>
        <translation>Re</translation>
    </message>
    <message>
        <source>Tricks</source>
        <extracomment>After the number of tricks taken (&quot;7 Tricks&quot;) and as a column heading</extracomment>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Switching to the first hand in Karvane</source>
        <extracomment>After the last board of the finals</extracomment>
        <translation>Wechsel zum ersten Spiel in Karvane</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Alle passen</translation>
    </message>
    <message>
        <source>After lead of the</source>
        <extracomment>Followed by the card led, e.g. &quot;After lead of the Q(hearts)&quot;</extracomment>
        <translation>Nach Ausspiel von</translation>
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
        <translation>Ost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>The Karvane .HLP system is not availalbe.</source>
        <extracomment>The refused guide menu item (the spelling of the English text is kept on purpose)</extracomment>
        <translation>Das Hilfesystem von Karvane ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.
%1</source>
        <extracomment>A failed save of the options file; %1 names the file and the reason (in English)</extracomment>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>Match Points</source>
        <extracomment>Score pad: the matchpoints of the board</extracomment>
        <translation>Matchpunkte</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <extracomment>Score pad: the matchpoint sum of the session so far</extracomment>
        <translation>MP in diesem Durchgang</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <extracomment>Score pad: the percentage of the session so far</extracomment>
        <translation>Prozent in diesem Durchgang</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Contract</source>
        <extracomment>Column heading of the field&apos;s results</extracomment>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Qualification</source>
        <extracomment>The first event of the tournament</extracomment>
        <translation>Qualifikation</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <extracomment>The second event of the tournament</extracomment>
        <translation>Halbfinale</translation>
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
        <extracomment>Shown when a bidding system that is not available is chosen; the system&apos;s name as the Bidding System menu shows it</extracomment>
        <translation>Dänisch Plus wird verwendet</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Alleinspieler</translation>
    </message>
    <message>
        <source>This board&apos;s result is not saved yet. It is kept, and saved with the next board or when Karvane closes.</source>
        <extracomment>A full or read-only disk at the end of a board; the reasons follow in English</extracomment>
        <translation>Das Ergebnis dieses Boards ist noch nicht gespeichert. Es bleibt erhalten und wird mit dem nächsten Board oder beim Beenden von Karvane gespeichert.</translation>
    </message>
</context>
<context>
    <name>karvane::BidBox</name>
    <message>
        <source>Bid Box</source>
        <translation>Bidding-Box</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passe</translation>
    </message>
    <message>
        <source>&amp;X Dbl</source>
        <translation>&amp;X Kontra</translation>
    </message>
    <message>
        <source>&amp;XX ReDbl</source>
        <translation>&amp;XX Rekontra</translation>
    </message>
    <message>
        <source>&amp;Make Bid</source>
        <translation>Gebot &amp;abgeben</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>Highlight and make the suggested bid</source>
        <translation>Vorgeschlagenes Gebot markieren und abgeben</translation>
    </message>
    <message>
        <source>The suggested bid gets highlighted</source>
        <translation>Das vorgeschlagene Gebot wird markiert</translation>
    </message>
</context>
<context>
    <name>karvane::BiddingModeBox</name>
    <message>
        <source>Bidding</source>
        <extracomment>Title of the choice between the stored auctions and free bidding</extracomment>
        <translation>Reizung</translation>
    </message>
    <message>
        <source>Stored auctions</source>
        <translation>Gespeicherte Reizungen</translation>
    </message>
    <message>
        <source>The computer&apos;s calls come from the board&apos;s stored auctions, and your calls must follow one of them</source>
        <translation>Die Gebote des Computers kommen aus den gespeicherten Reizungen des Boards, und Ihre Gebote müssen einer davon folgen</translation>
    </message>
    <message>
        <source>Free bidding</source>
        <extracomment>Also named in the line shown when a call is refused; keep the two alike</extracomment>
        <translation>Freies Bieten</translation>
    </message>
    <message>
        <source>Any legal call is accepted; once you leave the stored auctions, the computer bids on in the chosen bidding system</source>
        <translation>Jedes regelgerechte Gebot wird angenommen; sobald Sie die gespeicherten Reizungen verlassen, bietet der Computer im gewählten Reizsystem weiter</translation>
    </message>
</context>
<context>
    <name>karvane::BoardPanel</name>
    <message>
        <source>Duplicate Board</source>
        <translation>Board</translation>
    </message>
</context>
<context>
    <name>karvane::CompactAuction</name>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>karvane::DuplicateBoard</name>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
</context>
<context>
    <name>karvane::PlayPanel</name>
    <message>
        <source>Contract</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>N-S tricks</source>
        <translation>N-S Stiche</translation>
    </message>
    <message>
        <source>E-W tricks</source>
        <translation>O-W Stiche</translation>
    </message>
</context>
<context>
    <name>karvane::ScoredBoardActions</name>
    <message>
        <source>Board %1</source>
        <translation>Board %1</translation>
    </message>
    <message>
        <source>Save Hand as PBN</source>
        <translation>Spiel als PBN speichern</translation>
    </message>
    <message>
        <source>PBN files (*.pbn)</source>
        <translation>PBN-Dateien (*.pbn)</translation>
    </message>
    <message>
        <source>The hand could not be saved.</source>
        <translation>Das Spiel konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>karvane::TAboutBox</name>
    <message>
        <source>About Karvane</source>
        <translation>Über Karvane</translation>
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
        <translation>Duplicate-Bridge-Training gegen ein Feld von 20 Tischen</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Entwickelt von den Karvane-Entwicklern</translation>
    </message>
    <message>
        <source>Karvane uses these libraries under their licenses:</source>
        <translation>Karvane verwendet diese Bibliotheken unter ihren Lizenzen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>DDS (double dummy solver)</source>
        <extracomment>The double-dummy solver library; keep &quot;DDS&quot;, its name</extracomment>
        <translation>DDS (Double-Dummy-Löser)</translation>
    </message>
</context>
<context>
    <name>karvane::TAnalysisWindow</name>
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
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Double-dummy tricks</source>
        <translation>Stiche Double Dummy</translation>
    </message>
    <message>
        <source>The play</source>
        <translation>Das Abspiel</translation>
    </message>
    <message>
        <source>Cards that cost their side tricks are marked: yours in red, the computer&apos;s in orange. Double-click one to see what would have kept the tricks.</source>
        <translation>Karten, die ihre Seite Stiche gekostet haben, sind markiert: Ihre rot, die des Computers orange. Doppelklicken Sie auf eine, um zu sehen, was die Stiche gehalten hätte.</translation>
    </message>
    <message>
        <source>&amp;Better Cards</source>
        <translation>&amp;Bessere Karten</translation>
    </message>
    <message>
        <source>The cards that would have kept the tricks for the marked card</source>
        <translation>Die Karten, die statt der markierten Karte die Stiche gehalten hätten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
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
        <translation>Alle passen</translation>
    </message>
    <message>
        <source>%1 by %2: %3 tricks</source>
        <translation>%1 von %2: %3 Stiche</translation>
    </message>
    <message>
        <source>double dummy %1</source>
        <translation>Double Dummy %1</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analyse läuft...</translation>
    </message>
    <message>
        <source>The board could not be analysed: %1</source>
        <translation>Das Board konnte nicht analysiert werden: %1</translation>
    </message>
    <message>
        <source>The play could not be analysed: %1</source>
        <translation>Das Abspiel konnte nicht analysiert werden: %1</translation>
    </message>
    <message>
        <source>Trick %1, %2 %3 cost %4</source>
        <translation>Stich %1, %2 %3 kostete %4</translation>
    </message>
    <message>
        <source>better: %1</source>
        <translation>besser: %1</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Stich</translation>
    </message>
    <message>
        <source>DD</source>
        <comment>declarer&apos;s double-dummy tricks after the trick</comment>
        <translation>DD</translation>
    </message>
    <message>
        <source>Declarer&apos;s tricks with best play from here on</source>
        <translation>Stiche des Alleinspielers bei bestem Spiel von hier an</translation>
    </message>
    <message>
        <source>Tricks given away: North-South %1, East-West %2</source>
        <translation>Verschenkte Stiche: Nord-Süd %1, Ost-West %2</translation>
    </message>
    <message>
        <source>No play: the board was passed out.</source>
        <translation>Kein Abspiel: alle haben gepasst.</translation>
    </message>
    <message>
        <source>No play: the result was given without playing the cards.</source>
        <translation>Kein Abspiel: das Ergebnis wurde ohne Ausspielen der Karten vergeben.</translation>
    </message>
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A par contract and the side that declares it: &quot;4~S by N-S&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>karvane::TDebugger</name>
    <message>
        <source>Test play</source>
        <translation>Testspiel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Total losers: </source>
        <translation>Verlierer: </translation>
    </message>
    <message>
        <source>TestChoice = </source>
        <translation>TestChoice = </translation>
    </message>
    <message>
        <source>Totplay = </source>
        <translation>Totplay = </translation>
    </message>
</context>
<context>
    <name>karvane::TDeskTop</name>
    <message>
        <source>Danish &amp;Plus</source>
        <translation>Dänisch &amp;Plus</translation>
    </message>
    <message>
        <source>&amp;German Standard</source>
        <translation>&amp;Deutscher Standard</translation>
    </message>
    <message>
        <source>Std &amp;Norwegian</source>
        <translation>Std &amp;Norwegisch</translation>
    </message>
    <message>
        <source>Std &amp;American</source>
        <translation>Std &amp;Amerikanisch</translation>
    </message>
    <message>
        <source>&amp;Swedish MS</source>
        <translation>&amp;Schwedisch MS</translation>
    </message>
    <message>
        <source>Acol &amp;Plus</source>
        <translation>A&amp;col Plus</translation>
    </message>
    <message>
        <source>Std &amp;English</source>
        <translation>Std &amp;Englisch</translation>
    </message>
    <message>
        <source>About Karvane</source>
        <translation>Über Karvane</translation>
    </message>
    <message>
        <source>Karvane
Duplicate bridge practice against a tournament field.</source>
        <translation>Karvane
Duplicate-Bridge-Training gegen ein Turnierfeld.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Next Hand</source>
        <translation>&amp;Nächstes Spiel</translation>
    </message>
    <message>
        <source>&amp;Prior Hand</source>
        <translation>&amp;Vorheriges Spiel</translation>
    </message>
    <message>
        <source>Go to Hand...</source>
        <translation>&amp;Gehe zu Spiel...</translation>
    </message>
    <message>
        <source>Prin&amp;t Hand</source>
        <translation>Spiel &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Session Results</source>
        <translation>Ergebnisse des D&amp;urchgangs</translation>
    </message>
    <message>
        <source>Tournament Results</source>
        <translation>&amp;Turnierergebnisse</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Play &amp;Options</source>
        <translation>&amp;Spieloptionen</translation>
    </message>
    <message>
        <source>Re&amp;play This Hand</source>
        <translation>Spiel &amp;wiederholen</translation>
    </message>
    <message>
        <source>Rebid This Hand</source>
        <translation>Spiel neu reizen</translation>
    </message>
    <message>
        <source>Show All &amp;4 Hands</source>
        <translation>Alle &amp;4 Hände zeigen</translation>
    </message>
    <message>
        <source>&amp;Hide N, E, and W Hands</source>
        <translation>N, O und W &amp;verdecken</translation>
    </message>
    <message>
        <source>&amp;Review Bidding</source>
        <translation>&amp;Reizung anzeigen</translation>
    </message>
    <message>
        <source>&amp;Bidding System</source>
        <translation>&amp;Reizsystem</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Spra&amp;che</translation>
    </message>
    <message>
        <source>&amp;English(U.S.)</source>
        <translation>&amp;Englisch (USA)</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Dänisch</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norwegisch</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Französisch</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>De&amp;utsch</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Schwedisch</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italienisch</translation>
    </message>
    <message>
        <source>English (U.K.)</source>
        <translation>Englisch (&amp;GB)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>User Guide - &amp;Danish</source>
        <translation>Benutzerhandbuch - &amp;Dänisch</translation>
    </message>
    <message>
        <source>User Guide - &amp;English</source>
        <translation>Benutzerhandbuch - &amp;Englisch</translation>
    </message>
    <message>
        <source>S&amp;tart Play</source>
        <translation>Spiel &amp;beginnen</translation>
    </message>
    <message>
        <source>Play the final contract</source>
        <translation>Endkontrakt spielen</translation>
    </message>
    <message>
        <source>&amp;Skip Play</source>
        <translation>Spiel &amp;überspringen</translation>
    </message>
    <message>
        <source>Accept a standard play result for this hand</source>
        <translation>Ein Standardergebnis für dieses Spiel übernehmen</translation>
    </message>
    <message>
        <source>Ne&amp;xt Hand</source>
        <translation>&amp;Nächstes Spiel</translation>
    </message>
    <message>
        <source>Deal next hand</source>
        <translation>Nächstes Spiel geben</translation>
    </message>
    <message>
        <source>&amp;Rebid</source>
        <translation>N&amp;eu reizen</translation>
    </message>
    <message>
        <source>Erase all bids and start the bidding over</source>
        <translation>Alle Gebote löschen und neu reizen</translation>
    </message>
    <message>
        <source>Play &amp;Next Hand</source>
        <translation>&amp;Nächstes Spiel</translation>
    </message>
    <message>
        <source>Replay &amp;This Hand</source>
        <translation>Spiel &amp;wiederholen</translation>
    </message>
    <message>
        <source>Replay this hand with the same contract</source>
        <translation>Dieses Spiel mit demselben Kontrakt wiederholen</translation>
    </message>
    <message>
        <source>Rebid this hand with the selected bidding system</source>
        <translation>Dieses Spiel mit dem gewählten Reizsystem neu reizen</translation>
    </message>
    <message>
        <source>Cl&amp;ear Table</source>
        <translation>Tisch &amp;leeren</translation>
    </message>
    <message>
        <source>Clear all cards off the table</source>
        <translation>Alle Karten vom Tisch nehmen</translation>
    </message>
    <message>
        <source>&amp;Finish Play</source>
        <translation>&amp;Zu Ende spielen</translation>
    </message>
    <message>
        <source>Have the program play all 4 hands for you</source>
        <translation>Das Programm alle 4 Hände für Sie spielen lassen</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>Recommended card gets highlighted</source>
        <translation>Die empfohlene Karte wird markiert</translation>
    </message>
    <message>
        <source>Play H&amp;int</source>
        <translation>Tipp spi&amp;elen</translation>
    </message>
    <message>
        <source>Highlighted card gets played</source>
        <translation>Die markierte Karte wird gespielt</translation>
    </message>
    <message>
        <source>Take &amp;Back</source>
        <translation>Zurück&amp;nehmen</translation>
    </message>
    <message>
        <source>Take away the last card</source>
        <translation>Die letzte Karte zurücknehmen</translation>
    </message>
    <message>
        <source>C&amp;lear Bidding Review</source>
        <translation>Reizung &amp;ausblenden</translation>
    </message>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Spiel als PBN speichern...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>Spiel &amp;analysieren</translation>
    </message>
    <message>
        <source>User Guide - &amp;Norwegian</source>
        <translation>Benutzerhandbuch - &amp;Norwegisch</translation>
    </message>
    <message>
        <source>User Guide - &amp;French</source>
        <translation>Benutzerhandbuch - &amp;Französisch</translation>
    </message>
    <message>
        <source>User Guide - &amp;German</source>
        <translation>Benutzerhandbuch - Deu&amp;tsch</translation>
    </message>
    <message>
        <source>User Guide - &amp;Swedish</source>
        <translation>Benutzerhandbuch - &amp;Schwedisch</translation>
    </message>
    <message>
        <source>User Guide - &amp;Italian</source>
        <translation>Benutzerhandbuch - &amp;Italienisch</translation>
    </message>
    <message>
        <source>Choose your language here</source>
        <extracomment>Beside the first run&apos;s arrow at the Language menu</extracomment>
        <translation>Wählen Sie hier Ihre Sprache</translation>
    </message>
    <message>
        <source>This board is not finished and will be lost. Exit anyway?</source>
        <translation>Dieses Board ist nicht beendet und geht verloren. Trotzdem beenden?</translation>
    </message>
</context>
<context>
    <name>karvane::TGetHand</name>
    <message>
        <source>Click the hand you want to play next</source>
        <translation>Klicken Sie auf das Spiel, das Sie jetzt spielen möchten</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Turnierphase</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Qualifikation</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Halbfinale</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>&amp;A</source>
        <translation>&amp;A</translation>
    </message>
    <message>
        <source>&amp;B</source>
        <translation>&amp;B</translation>
    </message>
    <message>
        <source>&amp;C</source>
        <translation>&amp;C</translation>
    </message>
    <message>
        <source>&amp;D</source>
        <translation>&amp;D</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>karvane::THelpForm</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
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
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Der Drucker hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The guide could not be printed.</source>
        <translation>Die Anleitung konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>karvane::TReportLabels</name>
    <message>
        <source>Karvane</source>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Match Points</source>
        <translation>Matchpunkte</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <translation>MP in diesem Durchgang</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <translation>Prozent in diesem Durchgang</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>O-W</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Deal:</source>
        <translation>Spiel:</translation>
    </message>
    <message>
        <source>Dlr:</source>
        <translation>Teiler:</translation>
    </message>
    <message>
        <source>Vul:</source>
        <translation>Gefahr:</translation>
    </message>
    <message>
        <source>Bid:</source>
        <translation>Kontr.:</translation>
    </message>
    <message>
        <source>Tricks:</source>
        <translation>Stiche:</translation>
    </message>
    <message>
        <source>MP</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>N-S:</source>
        <translation>N-S:</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Cards played at each trick</source>
        <translation>Gespielte Karten je Stich</translation>
    </message>
    <message>
        <source>Dbl</source>
        <translation>Kontra</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Hand record</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Hand record %1 board %2.pdf</source>
        <translation>Spielbericht %1 Board %2.pdf</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Alleinspieler</translation>
    </message>
</context>
<context>
    <name>karvane::TResultsForm</name>
    <message>
        <source>Qualification</source>
        <translation>Qualifikation</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Halbfinale</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Total Hands</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Hands Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Low Hand</source>
        <translation>Schlechtestes</translation>
    </message>
    <message>
        <source>High Hand</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>MPs</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pct</source>
        <translation>%</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Session results %1 %2.pdf</source>
        <translation>Ergebnisse des Durchgangs %1 %2.pdf</translation>
    </message>
    <message>
        <source>Karvane - Session Results</source>
        <translation>Karvane - Ergebnisse des Durchgangs</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Turnierphase</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Alleinspieler</translation>
    </message>
</context>
<context>
    <name>karvane::TSetupOptions</name>
    <message>
        <source>Red Checks</source>
        <translation>Rot kariert</translation>
    </message>
    <message>
        <source>Blue Checks</source>
        <translation>Blau kariert</translation>
    </message>
    <message>
        <source>Red Hatch</source>
        <translation>Rot schraffiert</translation>
    </message>
    <message>
        <source>Blue Hatch</source>
        <translation>Blau schraffiert</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Roboter</translation>
    </message>
    <message>
        <source>Roses</source>
        <translation>Rosen</translation>
    </message>
    <message>
        <source>Leaves 1</source>
        <translation>Blätter 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Blätter 2</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>Conch</source>
        <translation>Muschel</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Schloss</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Sail Boat</source>
        <translation>Segelboot</translation>
    </message>
    <message>
        <source>Traffic Light</source>
        <translation>Ampel</translation>
    </message>
    <message>
        <source>Karvane - Preferences</source>
        <translation>Karvane - Einstellungen</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Thinking Time</source>
        <translation>Bedenkzeit</translation>
    </message>
    <message>
        <source>Longer time=better play</source>
        <translation>Mehr Zeit = besseres Spiel</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>The short end of the thinking-time scroll bar</extracomment>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Long</source>
        <extracomment>The long end of the thinking-time scroll bar</extracomment>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Screen Colors</source>
        <translation>Bildschirmfarben</translation>
    </message>
    <message>
        <source>Select foreground and background colors</source>
        <translation>Vorder- und Hintergrundfarben wählen</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light colour scheme</extracomment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark colour scheme</extracomment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Design</source>
        <extracomment>The drop-down list of card back designs</extracomment>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Change color on back design,</source>
        <translation>Farbe des Rückenmusters ändern</translation>
    </message>
    <message>
        <source>MP Scoring</source>
        <translation>MP-Wertung</translation>
    </message>
    <message>
        <source>Select the desired scoring method for determining MPs</source>
        <translation>Wählen Sie die Berechnung der Matchpunkte</translation>
    </message>
    <message>
        <source>1, 0, -1 (W,Tie,L)</source>
        <extracomment>Matchpoints for a win, a tie and a loss: keep the numbers, translate the letters</extracomment>
        <translation>1, 0, -1 (G,U,V)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>This name cannot be used.
%1</source>
        <translation>Dieser Name kann nicht verwendet werden.
%1</translation>
    </message>
    <message>
        <source>Card Faces</source>
        <translation>Kartenvorderseiten</translation>
    </message>
    <message>
        <source>&amp;Large indices</source>
        <translation>&amp;Große Indizes</translation>
    </message>
    <message>
        <source>Larger rank and suit in the corner of every card</source>
        <translation>Größerer Rang und größere Farbe in der Ecke jeder Karte</translation>
    </message>
    <message>
        <source>&amp;Four-colour deck</source>
        <translation>&amp;Vierfarbiges Blatt</translation>
    </message>
    <message>
        <source>Clubs green and diamonds orange, on the cards and in the texts</source>
        <translation>Kreuz grün und Karo orange, auf den Karten und in den Texten</translation>
    </message>
</context>
<context>
    <name>karvane::TSplashScreen</name>
    <message>
        <source>Welcome to Karvane</source>
        <translation>Willkommen bei Karvane</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>Duplicate bridge practice against a field of 20 tables</source>
        <translation>Duplicate-Bridge-Training gegen ein Feld von 20 Tischen</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Entwickelt von den Karvane-Entwicklern</translation>
    </message>
    <message>
        <source>. . .  loading files</source>
        <translation>. . .  Dateien werden geladen</translation>
    </message>
    <message>
        <source>Click or press any key to begin</source>
        <translation>Klicken oder eine Taste drücken, um zu beginnen</translation>
    </message>
</context>
<context>
    <name>karvane::TTotalResults</name>
    <message>
        <source>Tournament results.pdf</source>
        <translation>Turnierergebnisse.pdf</translation>
    </message>
    <message>
        <source>Tournament Results </source>
        <translation>Turnierergebnisse </translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Replay Hand</source>
        <translation>&amp;Nochmal spielen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
