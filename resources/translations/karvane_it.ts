<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en_US">
<context>
    <name>CallMeaning</name>
    <message>
        <source>pass</source>
        <translation>passo</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>naturale</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>apertura</translation>
    </message>
    <message>
        <source>no opening</source>
        <translation>nessuna apertura</translation>
    </message>
    <message>
        <source>weak two</source>
        <translation>due debole</translation>
    </message>
    <message>
        <source>weak, with a 4+ minor</source>
        <translation>debole, con una minore 4+</translation>
    </message>
    <message>
        <source>pre-empt</source>
        <translation>sbarramento</translation>
    </message>
    <message>
        <source>strong, artificial</source>
        <translation>forte, artificiale</translation>
    </message>
    <message>
        <source>game forcing</source>
        <translation>forzante manche</translation>
    </message>
    <message>
        <source>Acol two, 8 playing tricks</source>
        <translation>due Acol, 8 prese di gioco</translation>
    </message>
    <message>
        <source>multi, weak two in hearts or spades</source>
        <translation>multi, due debole a cuori o a picche</translation>
    </message>
    <message>
        <source>new suit</source>
        <translation>colore nuovo</translation>
    </message>
    <message>
        <source>new suit, may be short</source>
        <translation>colore nuovo, può essere corto</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>appoggio</translation>
    </message>
    <message>
        <source>limit raise</source>
        <translation>appoggio limite</translation>
    </message>
    <message>
        <source>invitational raise</source>
        <translation>appoggio invitante</translation>
    </message>
    <message>
        <source>raise to game</source>
        <translation>appoggio a manche</translation>
    </message>
    <message>
        <source>pre-emptive raise</source>
        <translation>appoggio di sbarramento</translation>
    </message>
    <message>
        <source>pre-emptive raise to game</source>
        <translation>appoggio di sbarramento a manche</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>per giocare</translation>
    </message>
    <message>
        <source>invitational</source>
        <translation>invitante</translation>
    </message>
    <message>
        <source>invites 6NT</source>
        <translation>invita a 6SA</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>niente manche</translation>
    </message>
    <message>
        <source>too weak to respond</source>
        <translation>troppo debole per rispondere</translation>
    </message>
    <message>
        <source>rebid</source>
        <translation>ridichiarazione</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>rovescio</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimo</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>massimo</translation>
    </message>
    <message>
        <source>Stayman, asks for a 4-card major</source>
        <translation>Stayman, chiede una nobile quarta</translation>
    </message>
    <message>
        <source>no 4-card major</source>
        <translation>nessuna nobile quarta</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>transfer</translation>
    </message>
    <message>
        <source>completes the transfer</source>
        <translation>completa il transfer</translation>
    </message>
    <message>
        <source>maximum with 4-card support</source>
        <translation>massimo con appoggio quarto</translation>
    </message>
    <message>
        <source>choice of games</source>
        <translation>scelta della manche</translation>
    </message>
    <message>
        <source>small slam</source>
        <translation>piccolo slam</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positivo</translation>
    </message>
    <message>
        <source>support, positive</source>
        <translation>appoggio, positivo</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>di attesa</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativo</translation>
    </message>
    <message>
        <source>asks for the suit</source>
        <translation>chiede il colore</translation>
    </message>
    <message>
        <source>asks about the opening</source>
        <translation>chiede dell&apos;apertura</translation>
    </message>
    <message>
        <source>pass or correct</source>
        <translation>passa o correggi</translation>
    </message>
    <message>
        <source>weak two in hearts</source>
        <translation>due debole a cuori</translation>
    </message>
    <message>
        <source>weak two in spades</source>
        <translation>due debole a picche</translation>
    </message>
    <message>
        <source>shows the minor</source>
        <translation>mostra la minore</translation>
    </message>
    <message>
        <source>accepts partner&apos;s decision</source>
        <translation>accetta la decisione del compagno</translation>
    </message>
    <message>
        <source>overcall</source>
        <translation>intervento</translation>
    </message>
    <message>
        <source>overcall, stopper in their suit</source>
        <translation>intervento, fermo nel colore dell&apos;avversario</translation>
    </message>
    <message>
        <source>weak jump overcall</source>
        <translation>intervento a salto debole</translation>
    </message>
    <message>
        <source>no overcall</source>
        <translation>nessun intervento</translation>
    </message>
    <message>
        <source>takeout double</source>
        <translation>contro informativo</translation>
    </message>
    <message>
        <source>takeout double, strong</source>
        <translation>contro informativo, forte</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>punitivo</translation>
    </message>
    <message>
        <source>penalty pass</source>
        <translation>passo punitivo</translation>
    </message>
    <message>
        <source>leaves the double in</source>
        <translation>lascia il contro</translation>
    </message>
    <message>
        <source>answers the double</source>
        <translation>risponde al contro</translation>
    </message>
    <message>
        <source>stopper in their suit</source>
        <translation>fermo nel colore dell&apos;avversario</translation>
    </message>
    <message>
        <source>negative double</source>
        <translation>contro negativo</translation>
    </message>
    <message>
        <source>shows values</source>
        <translation>mostra valori</translation>
    </message>
    <message>
        <source>competes</source>
        <translation>competizione</translation>
    </message>
    <message>
        <source>sacrifice</source>
        <translation>sacrificio</translation>
    </message>
    <message>
        <source>content</source>
        <translation>soddisfatto</translation>
    </message>
    <message>
        <source>nothing more to say</source>
        <translation>niente da aggiungere</translation>
    </message>
    <message>
        <source>cheapest reply to a forcing bid</source>
        <translation>risposta più economica a una dichiarazione forzante</translation>
    </message>
    <message>
        <source>no more bidding</source>
        <translation>niente più dichiarazioni</translation>
    </message>
    <message>
        <source>Stayman</source>
        <translation>Stayman</translation>
    </message>
    <message>
        <source>answer to Stayman</source>
        <translation>risposta alla Stayman</translation>
    </message>
    <message>
        <source>artificial two clubs</source>
        <translation>due fiori artificiale</translation>
    </message>
    <message>
        <source>Acol two</source>
        <translation>due Acol</translation>
    </message>
    <message>
        <source>multi</source>
        <translation>multi</translation>
    </message>
    <message>
        <source>2NT ask</source>
        <translation>richiesta 2SA</translation>
    </message>
    <message>
        <source>answer to 2NT</source>
        <translation>risposta a 2SA</translation>
    </message>
    <message>
        <source>penalty double</source>
        <translation>contro punitivo</translation>
    </message>
    <message>
        <source>redouble</source>
        <translation>surcontro</translation>
    </message>
    <message>
        <source>%1+ clubs</source>
        <extracomment>At least %1 cards in the suit.</extracomment>
        <translation>%1+ fiori</translation>
    </message>
    <message>
        <source>%1+ diamonds</source>
        <translation>%1+ quadri</translation>
    </message>
    <message>
        <source>%1+ hearts</source>
        <translation>%1+ cuori</translation>
    </message>
    <message>
        <source>%1+ spades</source>
        <translation>%1+ picche</translation>
    </message>
    <message>
        <source>short in clubs</source>
        <extracomment>At most two cards in the suit.</extracomment>
        <translation>corto a fiori</translation>
    </message>
    <message>
        <source>short in diamonds</source>
        <translation>corto a quadri</translation>
    </message>
    <message>
        <source>short in hearts</source>
        <translation>corto a cuori</translation>
    </message>
    <message>
        <source>short in spades</source>
        <translation>corto a picche</translation>
    </message>
    <message>
        <source>balanced</source>
        <extracomment>Of a hand&apos;s shape: no singleton or void, at most one doubleton.</extracomment>
        <translation>bilanciata</translation>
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
        <translation>%1-%2 punti</translation>
    </message>
    <message>
        <source>%1+ points</source>
        <extracomment>At least %1 points counting high cards and length or shortness.</extracomment>
        <translation>%1+ punti</translation>
    </message>
    <message>
        <source>0-%1 points</source>
        <extracomment>At most %1 points counting high cards and length or shortness.</extracomment>
        <translation>0-%1 punti</translation>
    </message>
    <message>
        <source>forcing</source>
        <extracomment>Partner must bid again.</extracomment>
        <translation>forzante</translation>
    </message>
    <message>
        <source>jump shift, forcing to game</source>
        <translation>salto in nuovo colore, forzante a manche</translation>
    </message>
    <message>
        <source>splinter, support and a singleton or void</source>
        <translation>splinter, appoggio e singolo o vuoto</translation>
    </message>
    <message>
        <source>Jacoby 2NT, game-forcing raise</source>
        <translation>Jacoby 2SA, appoggio forzante a manche</translation>
    </message>
    <message>
        <source>singleton or void</source>
        <translation>singolo o vuoto</translation>
    </message>
    <message>
        <source>extra values</source>
        <translation>valori extra</translation>
    </message>
    <message>
        <source>no shortness</source>
        <translation>nessuna corta</translation>
    </message>
    <message>
        <source>accepts the invitation</source>
        <translation>accetta l&apos;invito</translation>
    </message>
    <message>
        <source>support</source>
        <translation>appoggio</translation>
    </message>
    <message>
        <source>fourth suit, forcing to game</source>
        <translation>quarto colore, forzante a manche</translation>
    </message>
    <message>
        <source>stopper in the suit</source>
        <translation>fermo nel colore</translation>
    </message>
    <message>
        <source>key-card Blackwood, asks for aces and the trump king</source>
        <translation>Blackwood a 5 carte chiave, chiede assi e re di atout</translation>
    </message>
    <message>
        <source>0 or 3 key cards</source>
        <translation>0 o 3 carte chiave</translation>
    </message>
    <message>
        <source>1 or 4 key cards</source>
        <translation>1 o 4 carte chiave</translation>
    </message>
    <message>
        <source>2 key cards without the trump queen</source>
        <translation>2 carte chiave senza la donna di atout</translation>
    </message>
    <message>
        <source>2 key cards with the trump queen</source>
        <translation>2 carte chiave con la donna di atout</translation>
    </message>
    <message>
        <source>asks for the trump queen</source>
        <translation>chiede la donna di atout</translation>
    </message>
    <message>
        <source>without the trump queen</source>
        <translation>senza la donna di atout</translation>
    </message>
    <message>
        <source>with the trump queen</source>
        <translation>con la donna di atout</translation>
    </message>
    <message>
        <source>asks for kings</source>
        <translation>chiede i re</translation>
    </message>
    <message>
        <source>no king</source>
        <translation>nessun re</translation>
    </message>
    <message>
        <source>1 king</source>
        <translation>1 re</translation>
    </message>
    <message>
        <source>2 kings</source>
        <translation>2 re</translation>
    </message>
    <message>
        <source>3 kings</source>
        <translation>3 re</translation>
    </message>
    <message>
        <source>grand slam</source>
        <translation>grande slam</translation>
    </message>
    <message>
        <source>two key cards missing</source>
        <translation>mancano due carte chiave</translation>
    </message>
    <message>
        <source>cue bid, control in the suit, slam try</source>
        <translation>cue bid, controllo nel colore, tentativo di slam</translation>
    </message>
    <message>
        <source>sign-off</source>
        <translation>chiusura</translation>
    </message>
    <message>
        <source>Michaels cue bid, two-suited</source>
        <translation>cue bid Michaels, bicolore</translation>
    </message>
    <message>
        <source>unusual 2NT, the two lowest unbid suits</source>
        <translation>2SA unusual, i due colori più bassi non licitati</translation>
    </message>
    <message>
        <source>13-15 balanced, or a strong hand</source>
        <translation>13-15 bilanciata, o una mano forte</translation>
    </message>
    <message>
        <source>lead-directing</source>
        <translation>direttivo d&apos;attacco</translation>
    </message>
    <message>
        <source>re-opening double</source>
        <translation>contro di riapertura</translation>
    </message>
    <message>
        <source>prefers this suit</source>
        <translation>preferisce questo colore</translation>
    </message>
    <message>
        <source>cue bid, a good raise</source>
        <translation>cue bid, buon appoggio</translation>
    </message>
    <message>
        <source>cue bid, a good raise or a strong hand</source>
        <translation>cue bid, buon appoggio o mano forte</translation>
    </message>
    <message>
        <source>Jacoby 2NT</source>
        <translation>Jacoby 2SA</translation>
    </message>
    <message>
        <source>answer to Jacoby 2NT</source>
        <translation>risposta al Jacoby 2SA</translation>
    </message>
    <message>
        <source>splinter</source>
        <translation>splinter</translation>
    </message>
    <message>
        <source>fourth suit forcing</source>
        <translation>quarto colore forzante</translation>
    </message>
    <message>
        <source>key-card Blackwood</source>
        <translation>Blackwood a 5 carte chiave</translation>
    </message>
    <message>
        <source>answer to key-card Blackwood</source>
        <translation>risposta al Blackwood a 5 carte chiave</translation>
    </message>
    <message>
        <source>answer to the queen ask</source>
        <translation>risposta alla richiesta della donna</translation>
    </message>
    <message>
        <source>answer to the king ask</source>
        <translation>risposta alla richiesta dei re</translation>
    </message>
    <message>
        <source>cue bid</source>
        <translation>cue bid</translation>
    </message>
    <message>
        <source>quantitative 4NT</source>
        <translation>4SA quantitativo</translation>
    </message>
    <message>
        <source>cue bid of their suit</source>
        <translation>cue bid nel loro colore</translation>
    </message>
    <message>
        <source>Michaels cue bid</source>
        <translation>cue bid Michaels</translation>
    </message>
    <message>
        <source>unusual 2NT</source>
        <translation>2SA unusual</translation>
    </message>
    <message>
        <source>lead-directing double</source>
        <translation>contro direttivo d&apos;attacco</translation>
    </message>
    <message>
        <source>double of the multi</source>
        <translation>contro sul multi</translation>
    </message>
</context>
<context>
    <name>PageOutput</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job did not start.</source>
        <translation>Non è stato possibile inviare la pagina a &quot;%1&quot;: la stampa non è partita.</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job failed.</source>
        <translation>Non è stato possibile inviare la pagina a &quot;%1&quot;: la stampa non è riuscita.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: the file is empty.</source>
        <translation>Impossibile scrivere &quot;%1&quot;: il file è vuoto.</translation>
    </message>
    <message>
        <source>No printer is available - save the page as PDF</source>
        <translation>Nessuna stampante disponibile - salva la pagina come PDF</translation>
    </message>
    <message>
        <source>Print the page on &quot;%1&quot;?</source>
        <translation>Stampare la pagina su &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Salva come &amp;PDF...</translation>
    </message>
    <message>
        <source>Save the page as PDF</source>
        <translation>Salva la pagina come PDF</translation>
    </message>
</context>
<context>
    <name>ProblemTexts</name>
    <message>
        <source>cannot create the temporary file</source>
        <translation>impossibile creare il file temporaneo</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>scrittura non riuscita</translation>
    </message>
    <message>
        <source>flush failed</source>
        <translation>salvataggio su disco non riuscito</translation>
    </message>
    <message>
        <source>close failed</source>
        <translation>chiusura non riuscita</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>rinomina non riuscita</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>impossibile aprire il file</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>impossibile bloccare il file</translation>
    </message>
    <message>
        <source>cannot read its size</source>
        <translation>impossibile leggerne la dimensione</translation>
    </message>
    <message>
        <source>cannot read its end</source>
        <translation>impossibile leggerne la fine</translation>
    </message>
    <message>
        <source>cannot remove a game cut short</source>
        <translation>impossibile togliere una smazzata interrotta</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Il disco è di sola lettura</translation>
    </message>
    <message>
        <source>No space left on the disk</source>
        <translation>Spazio su disco esaurito</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota disco superata</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>Una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Il nome è troppo lungo</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2: %3</source>
        <extracomment>%1 the file, %2 the step that failed, %3 the system&apos;s reason</extracomment>
        <translation>Impossibile scrivere «%1»: %2: %3</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;</source>
        <translation>Impossibile leggere «%1»</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; was not written: %2</source>
        <extracomment>%1 the score file, %2 why it was held back</extracomment>
        <translation>Il file dei risultati «%1» non è stato scritto: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has 1 line that could not be read. It is left out of the results and kept in the file as it is:</source>
        <translation>Il file dei risultati «%1» ha 1 riga illeggibile. È esclusa dai risultati e lasciata nel file così com&apos;è:</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has %2 lines that could not be read. They are left out of the results and kept in the file as they are:</source>
        <extracomment>%1 the score file, %2 the number of lines</extracomment>
        <translation>Il file dei risultati «%1» ha %2 righe illeggibili. Sono escluse dai risultati e lasciate nel file così come sono:</translation>
    </message>
    <message>
        <source>The player name is empty.</source>
        <translation>Il nome del giocatore è vuoto.</translation>
    </message>
    <message>
        <source>The player name is longer than %1 characters.</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>Il nome del giocatore supera i %1 caratteri.</translation>
    </message>
    <message>
        <source>The player name contains a control character.</source>
        <translation>Il nome del giocatore contiene un carattere di controllo.</translation>
    </message>
    <message>
        <source>The player name contains &quot;%1&quot;, which a file name cannot hold.</source>
        <extracomment>%1 the character</extracomment>
        <translation>Il nome del giocatore contiene «%1», che un nome di file non può contenere.</translation>
    </message>
    <message>
        <source>The player name contains &quot;..&quot;, which could lead out of the data folder.</source>
        <translation>Il nome del giocatore contiene «..», che potrebbe uscire dalla cartella dei dati.</translation>
    </message>
    <message>
        <source>The player name begins with a full stop (a hidden file).</source>
        <translation>Il nome del giocatore inizia con un punto (un file nascosto).</translation>
    </message>
    <message>
        <source>The player name &quot;%1&quot; is reserved by the system for a device.</source>
        <extracomment>%1 the name</extracomment>
        <translation>Il nome del giocatore «%1» è riservato dal sistema a un dispositivo.</translation>
    </message>
    <message>
        <source>The hand history was not written: the player name cannot name a file.</source>
        <translation>Lo storico delle smazzate non è stato scritto: il nome del giocatore non può essere un nome di file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read, so it is left as it is</source>
        <extracomment>%1 the preferences file, which was not written because it could not be read</extracomment>
        <translation>«%1» non è stato letto, quindi resta com&apos;è</translation>
    </message>
</context>
<context>
    <name>TableRefusals</name>
    <message>
        <source>Not in this board&apos;s stored auctions. Hint shows a call that is; Free bidding in Preferences allows any call.</source>
        <extracomment>A refused call with the stored auctions: one short line under the bid box. &quot;Hint&quot; and &quot;Free bidding&quot; name the bid box&apos;s button and the choice in Preferences as translated there</extracomment>
        <translation>Questa dichiarazione non è in nessuna licita memorizzata della smazzata. Suggerimento ne mostra una che c&apos;è; Licita libera nelle Preferenze consente qualsiasi dichiarazione.</translation>
    </message>
    <message>
        <source>A bid must be higher than the last bid.</source>
        <extracomment>A refused bid (free bidding)</extracomment>
        <translation>Una dichiarazione deve essere più alta dell&apos;ultima.</translation>
    </message>
    <message>
        <source>Only an opponent&apos;s bid that is not doubled yet can be doubled.</source>
        <extracomment>A refused double (free bidding)</extracomment>
        <translation>Si può contrare solo una dichiarazione avversaria non ancora contrata.</translation>
    </message>
    <message>
        <source>Only the opponents&apos; double of your side&apos;s bid can be redoubled.</source>
        <extracomment>A refused redouble (free bidding)</extracomment>
        <translation>Si può surcontrare solo il contro avversario su una dichiarazione della vostra linea.</translation>
    </message>
    <message>
        <source>This seat is the computer&apos;s: give its own call (Hint shows it) or take back further.</source>
        <extracomment>After calls were taken back, a computer seat is to call and the user typed another call</extracomment>
        <translation>Questo posto è del computer: fate la sua dichiarazione (Suggerimento la mostra) o annullate ancora.</translation>
    </message>
</context>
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
        <extracomment>The word before the declarer, shown in lower case: &quot;4S by North&quot;</extracomment>
        <translation>Da</translation>
    </message>
    <message>
        <source>Your score on this hand</source>
        <translation>Il tuo punteggio in questa smazzata</translation>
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
        <translation>Si torna alla prima smazzata di Karvane</translation>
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
        <extracomment>Shown when a bidding system that is not available is chosen; the system&apos;s name as the Bidding System menu shows it</extracomment>
        <translation>Si usa Danese Plus</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Dichiarante</translation>
    </message>
    <message>
        <source>This board&apos;s result is not saved yet. It is kept, and saved with the next board or when Karvane closes.</source>
        <extracomment>A full or read-only disk at the end of a board; the reasons follow in English</extracomment>
        <translation>Il risultato di questa smazzata non è ancora salvato. Viene conservato e salvato con la smazzata successiva o alla chiusura di Karvane.</translation>
    </message>
</context>
<context>
    <name>karvane::BidBox</name>
    <message>
        <source>Bid Box</source>
        <translation>Bidding box</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>P&amp;asso</translation>
    </message>
    <message>
        <source>&amp;X Dbl</source>
        <translation>&amp;X Contro</translation>
    </message>
    <message>
        <source>&amp;XX ReDbl</source>
        <translation>&amp;XX Surcontro</translation>
    </message>
    <message>
        <source>&amp;Make Bid</source>
        <translation>&amp;Dichiara</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>Sugg&amp;erimento</translation>
    </message>
    <message>
        <source>Highlight and make the suggested bid</source>
        <translation>Evidenzia e fai la dichiarazione suggerita</translation>
    </message>
    <message>
        <source>The suggested bid gets highlighted</source>
        <translation>La dichiarazione suggerita viene evidenziata</translation>
    </message>
</context>
<context>
    <name>karvane::BiddingModeBox</name>
    <message>
        <source>Bidding</source>
        <extracomment>Title of the choice between the stored auctions and free bidding</extracomment>
        <translation>Licita</translation>
    </message>
    <message>
        <source>Stored auctions</source>
        <translation>Licite memorizzate</translation>
    </message>
    <message>
        <source>The computer&apos;s calls come from the board&apos;s stored auctions, and your calls must follow one of them</source>
        <translation>Le dichiarazioni del computer vengono dalle licite memorizzate della smazzata, e le vostre devono seguirne una</translation>
    </message>
    <message>
        <source>Free bidding</source>
        <extracomment>Also named in the line shown when a call is refused; keep the two alike</extracomment>
        <translation>Licita libera</translation>
    </message>
    <message>
        <source>Any legal call is accepted; once you leave the stored auctions, the computer bids on in the chosen bidding system</source>
        <translation>Ogni dichiarazione regolare è accettata; appena lasciate le licite memorizzate, il computer prosegue nel sistema licitativo scelto</translation>
    </message>
</context>
<context>
    <name>karvane::BoardPanel</name>
    <message>
        <source>Duplicate Board</source>
        <translation>Smazzata duplicata</translation>
    </message>
</context>
<context>
    <name>karvane::CompactAuction</name>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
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
        <translation>Smazzata</translation>
    </message>
</context>
<context>
    <name>karvane::PlayPanel</name>
    <message>
        <source>Contract</source>
        <translation>Contratto</translation>
    </message>
    <message>
        <source>N-S tricks</source>
        <translation>Prese N-S</translation>
    </message>
    <message>
        <source>E-W tricks</source>
        <translation>Prese E-O</translation>
    </message>
</context>
<context>
    <name>karvane::ScoredBoardActions</name>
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
    <message>
        <source>DDS (double dummy solver)</source>
        <extracomment>The double-dummy solver library; keep &quot;DDS&quot;, its name</extracomment>
        <translation>DDS (risolutore a carte scoperte)</translation>
    </message>
</context>
<context>
    <name>karvane::TAnalysisWindow</name>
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
        <translation>Analisi della smazzata</translation>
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
        <translation>Nessun gioco: la smazzata è stata passata da tutti.</translation>
    </message>
    <message>
        <source>No play: the result was given without playing the cards.</source>
        <translation>Nessun gioco: il risultato è stato assegnato senza giocare le carte.</translation>
    </message>
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A par contract and the side that declares it: &quot;4~S by N-S&quot;</extracomment>
        <translation>%1 da %2</translation>
    </message>
</context>
<context>
    <name>karvane::TDebugger</name>
    <message>
        <source>Test play</source>
        <translation>Gioco di prova</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Total losers: </source>
        <translation>Perdenti: </translation>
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
        <translation>&amp;Danese Plus</translation>
    </message>
    <message>
        <source>&amp;German Standard</source>
        <translation>Standard &amp;tedesco</translation>
    </message>
    <message>
        <source>Std &amp;Norwegian</source>
        <translation>Std &amp;norvegese</translation>
    </message>
    <message>
        <source>Std &amp;American</source>
        <translation>Std &amp;americano</translation>
    </message>
    <message>
        <source>&amp;Swedish MS</source>
        <translation>&amp;Svedese MS</translation>
    </message>
    <message>
        <source>Acol &amp;Plus</source>
        <translation>Acol &amp;Plus</translation>
    </message>
    <message>
        <source>Std &amp;English</source>
        <translation>Std &amp;inglese</translation>
    </message>
    <message>
        <source>About Karvane</source>
        <translation>Informazioni su Karvane</translation>
    </message>
    <message>
        <source>Karvane
Duplicate bridge practice against a tournament field.</source>
        <translation>Karvane
Allenamento al bridge duplicato contro un campo di torneo.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>&amp;Next Hand</source>
        <translation>Smazzata &amp;successiva</translation>
    </message>
    <message>
        <source>&amp;Prior Hand</source>
        <translation>Smazzata pr&amp;ecedente</translation>
    </message>
    <message>
        <source>Go to Hand...</source>
        <translation>&amp;Vai alla smazzata...</translation>
    </message>
    <message>
        <source>Prin&amp;t Hand</source>
        <translation>S&amp;tampa la smazzata</translation>
    </message>
    <message>
        <source>&amp;Session Results</source>
        <translation>&amp;Risultati della sessione</translation>
    </message>
    <message>
        <source>Tournament Results</source>
        <translation>Risultati del t&amp;orneo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Esc&amp;i</translation>
    </message>
    <message>
        <source>Play &amp;Options</source>
        <translation>&amp;Opzioni di gioco</translation>
    </message>
    <message>
        <source>Re&amp;play This Hand</source>
        <translation>&amp;Rigioca questa smazzata</translation>
    </message>
    <message>
        <source>Rebid This Hand</source>
        <translation>Ridichiara questa smazzata</translation>
    </message>
    <message>
        <source>Show All &amp;4 Hands</source>
        <translation>Mostra tutte le &amp;4 mani</translation>
    </message>
    <message>
        <source>&amp;Hide N, E, and W Hands</source>
        <translation>&amp;Nascondi N, E e O</translation>
    </message>
    <message>
        <source>&amp;Review Bidding</source>
        <translation>Rivedi la &amp;licita</translation>
    </message>
    <message>
        <source>&amp;Bidding System</source>
        <translation>&amp;Sistema licitativo</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;English(U.S.)</source>
        <translation>&amp;Inglese (USA)</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danese</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norvegese</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Francese</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Tedesco</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Svedese</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>It&amp;aliano</translation>
    </message>
    <message>
        <source>English (U.K.)</source>
        <translation>Inglese (&amp;UK)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>User Guide - &amp;Danish</source>
        <translation>Guida per l&apos;utente - &amp;danese</translation>
    </message>
    <message>
        <source>User Guide - &amp;English</source>
        <translation>Guida per l&apos;utente - &amp;inglese</translation>
    </message>
    <message>
        <source>S&amp;tart Play</source>
        <translation>I&amp;nizia il gioco</translation>
    </message>
    <message>
        <source>Play the final contract</source>
        <translation>Gioca il contratto finale</translation>
    </message>
    <message>
        <source>&amp;Skip Play</source>
        <translation>Salta il &amp;gioco</translation>
    </message>
    <message>
        <source>Accept a standard play result for this hand</source>
        <translation>Accetta un risultato standard per questa smazzata</translation>
    </message>
    <message>
        <source>Ne&amp;xt Hand</source>
        <translation>&amp;Prossima smazzata</translation>
    </message>
    <message>
        <source>Deal next hand</source>
        <translation>Distribuisci la prossima smazzata</translation>
    </message>
    <message>
        <source>&amp;Rebid</source>
        <translation>&amp;Ridichiara</translation>
    </message>
    <message>
        <source>Erase all bids and start the bidding over</source>
        <translation>Cancella tutte le dichiarazioni e ricomincia la licita</translation>
    </message>
    <message>
        <source>Play &amp;Next Hand</source>
        <translation>Gioca la &amp;prossima smazzata</translation>
    </message>
    <message>
        <source>Replay &amp;This Hand</source>
        <translation>&amp;Rigioca questa smazzata</translation>
    </message>
    <message>
        <source>Replay this hand with the same contract</source>
        <translation>Rigioca questa smazzata con lo stesso contratto</translation>
    </message>
    <message>
        <source>Rebid this hand with the selected bidding system</source>
        <translation>Ridichiara questa smazzata con il sistema licitativo scelto</translation>
    </message>
    <message>
        <source>Cl&amp;ear Table</source>
        <translation>&amp;Pulisci il tavolo</translation>
    </message>
    <message>
        <source>Clear all cards off the table</source>
        <translation>Togli tutte le carte dal tavolo</translation>
    </message>
    <message>
        <source>&amp;Finish Play</source>
        <translation>&amp;Termina il gioco</translation>
    </message>
    <message>
        <source>Have the program play all 4 hands for you</source>
        <translation>Fai giocare al programma tutte le 4 mani</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>Sugg&amp;erimento</translation>
    </message>
    <message>
        <source>Recommended card gets highlighted</source>
        <translation>La carta consigliata viene evidenziata</translation>
    </message>
    <message>
        <source>Play H&amp;int</source>
        <translation>Gioca il s&amp;uggerimento</translation>
    </message>
    <message>
        <source>Highlighted card gets played</source>
        <translation>La carta evidenziata viene giocata</translation>
    </message>
    <message>
        <source>Take &amp;Back</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>Take away the last card</source>
        <translation>Riprendi l&apos;ultima carta</translation>
    </message>
    <message>
        <source>C&amp;lear Bidding Review</source>
        <translation>C&amp;hiudi la licita</translation>
    </message>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Salva la smazzata come PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analizza questa smazzata</translation>
    </message>
    <message>
        <source>User Guide - &amp;Norwegian</source>
        <translation>Guida per l&apos;utente - &amp;norvegese</translation>
    </message>
    <message>
        <source>User Guide - &amp;French</source>
        <translation>Guida per l&apos;utente - &amp;francese</translation>
    </message>
    <message>
        <source>User Guide - &amp;German</source>
        <translation>Guida per l&apos;utente - &amp;tedesco</translation>
    </message>
    <message>
        <source>User Guide - &amp;Swedish</source>
        <translation>Guida per l&apos;utente - &amp;svedese</translation>
    </message>
    <message>
        <source>User Guide - &amp;Italian</source>
        <translation>Guida per l&apos;utente - it&amp;aliano</translation>
    </message>
    <message>
        <source>Choose your language here</source>
        <extracomment>Beside the first run&apos;s arrow at the Language menu</extracomment>
        <translation>Scegli qui la tua lingua</translation>
    </message>
    <message>
        <source>This board is not finished and will be lost. Exit anyway?</source>
        <translation>Questa smazzata non è finita e andrà persa. Uscire comunque?</translation>
    </message>
</context>
<context>
    <name>karvane::TGetHand</name>
    <message>
        <source>Click the hand you want to play next</source>
        <translation>Fai clic sulla smazzata che vuoi giocare</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Qualificazione</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Semifinale</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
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
        <translation>&amp;Annulla</translation>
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
        <source>Match Points</source>
        <translation>Match point</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <translation>MP in questa sessione</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <translation>Perc. in questa sessione</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>E-O</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Deal:</source>
        <translation>Smazzata:</translation>
    </message>
    <message>
        <source>Dlr:</source>
        <translation>Mazziere:</translation>
    </message>
    <message>
        <source>Vul:</source>
        <translation>Zona:</translation>
    </message>
    <message>
        <source>Bid:</source>
        <translation>Contr.:</translation>
    </message>
    <message>
        <source>Tricks:</source>
        <translation>Prese:</translation>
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
        <translation>Passo</translation>
    </message>
    <message>
        <source>Cards played at each trick</source>
        <translation>Carte giocate a ogni presa</translation>
    </message>
    <message>
        <source>Dbl</source>
        <translation>Contro</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <translation>Surc.</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>N.</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contratto</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Prese</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Hand record</source>
        <translation>Scheda della smazzata</translation>
    </message>
    <message>
        <source>Hand record %1 board %2.pdf</source>
        <translation>Scheda della smazzata %1-%2.pdf</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Dichiarante</translation>
    </message>
</context>
<context>
    <name>karvane::TResultsForm</name>
    <message>
        <source>Qualification</source>
        <translation>Qualificazione</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Semifinale</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>Total Hands</source>
        <translation>Smazzate</translation>
    </message>
    <message>
        <source>Hands Played</source>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>Low Hand</source>
        <translation>Peggiore</translation>
    </message>
    <message>
        <source>High Hand</source>
        <translation>Migliore</translation>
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
        <translation>N.</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contratto</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Prese</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Session results %1 %2.pdf</source>
        <translation>Risultati della sessione %1 %2.pdf</translation>
    </message>
    <message>
        <source>Karvane - Session Results</source>
        <translation>Karvane - Risultati della sessione</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Dichiarante</translation>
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
    <message>
        <source>Card Faces</source>
        <translation>Fronte delle carte</translation>
    </message>
    <message>
        <source>&amp;Large indices</source>
        <translation>&amp;Indici grandi</translation>
    </message>
    <message>
        <source>Larger rank and suit in the corner of every card</source>
        <translation>Valore e seme più grandi nell&apos;angolo di ogni carta</translation>
    </message>
    <message>
        <source>&amp;Four-colour deck</source>
        <translation>Mazzo a &amp;quattro colori</translation>
    </message>
    <message>
        <source>Clubs green and diamonds orange, on the cards and in the texts</source>
        <translation>Fiori verdi e quadri arancioni, sulle carte e nei testi</translation>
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
    <message>
        <source>Click or press any key to begin</source>
        <translation>Fai clic o premi un tasto per iniziare</translation>
    </message>
</context>
<context>
    <name>karvane::TTotalResults</name>
    <message>
        <source>Tournament results.pdf</source>
        <translation>Risultati del torneo.pdf</translation>
    </message>
    <message>
        <source>Tournament Results </source>
        <translation>Risultati del torneo </translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Replay Hand</source>
        <translation>&amp;Rigioca</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
