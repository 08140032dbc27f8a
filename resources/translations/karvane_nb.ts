<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en_US">
<context>
    <name>CallMeaning</name>
    <message>
        <source>pass</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>naturlig</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>åpning</translation>
    </message>
    <message>
        <source>no opening</source>
        <translation>ingen åpning</translation>
    </message>
    <message>
        <source>weak two</source>
        <translation>svak to</translation>
    </message>
    <message>
        <source>weak, with a 4+ minor</source>
        <translation>svak, med en 4+ lavfarge</translation>
    </message>
    <message>
        <source>pre-empt</source>
        <translation>sperremelding</translation>
    </message>
    <message>
        <source>strong, artificial</source>
        <translation>sterk, kunstig</translation>
    </message>
    <message>
        <source>game forcing</source>
        <translation>utgangskrav</translation>
    </message>
    <message>
        <source>Acol two, 8 playing tricks</source>
        <translation>Acol-to, 8 spillestikk</translation>
    </message>
    <message>
        <source>multi, weak two in hearts or spades</source>
        <translation>multi, svak to i hjerter eller spar</translation>
    </message>
    <message>
        <source>new suit</source>
        <translation>ny farge</translation>
    </message>
    <message>
        <source>new suit, may be short</source>
        <translation>ny farge, kan være kort</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>støtte</translation>
    </message>
    <message>
        <source>limit raise</source>
        <translation>limitert støtte</translation>
    </message>
    <message>
        <source>invitational raise</source>
        <translation>inviterende støtte</translation>
    </message>
    <message>
        <source>raise to game</source>
        <translation>støtte til utgang</translation>
    </message>
    <message>
        <source>pre-emptive raise</source>
        <translation>sperrende støtte</translation>
    </message>
    <message>
        <source>pre-emptive raise to game</source>
        <translation>sperrende støtte til utgang</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>for å spille</translation>
    </message>
    <message>
        <source>invitational</source>
        <translation>inviterende</translation>
    </message>
    <message>
        <source>invites 6NT</source>
        <translation>inviterer til 6NT</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>ingen utgang</translation>
    </message>
    <message>
        <source>too weak to respond</source>
        <translation>for svak til å svare</translation>
    </message>
    <message>
        <source>rebid</source>
        <translation>gjenmelding</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>revers</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maksimum</translation>
    </message>
    <message>
        <source>Stayman, asks for a 4-card major</source>
        <translation>Stayman, spør etter en 4-korts høyfarge</translation>
    </message>
    <message>
        <source>no 4-card major</source>
        <translation>ingen 4-korts høyfarge</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>overføring</translation>
    </message>
    <message>
        <source>completes the transfer</source>
        <translation>fullfører overføringen</translation>
    </message>
    <message>
        <source>maximum with 4-card support</source>
        <translation>maksimum med 4-korts støtte</translation>
    </message>
    <message>
        <source>choice of games</source>
        <translation>valg av utgang</translation>
    </message>
    <message>
        <source>small slam</source>
        <translation>lilleslem</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positiv</translation>
    </message>
    <message>
        <source>support, positive</source>
        <translation>støtte, positiv</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ventemelding</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>asks for the suit</source>
        <translation>spør etter fargen</translation>
    </message>
    <message>
        <source>asks about the opening</source>
        <translation>spør om åpningen</translation>
    </message>
    <message>
        <source>pass or correct</source>
        <translation>pass eller korriger</translation>
    </message>
    <message>
        <source>weak two in hearts</source>
        <translation>svak to i hjerter</translation>
    </message>
    <message>
        <source>weak two in spades</source>
        <translation>svak to i spar</translation>
    </message>
    <message>
        <source>shows the minor</source>
        <translation>viser lavfargen</translation>
    </message>
    <message>
        <source>accepts partner&apos;s decision</source>
        <translation>godtar makkers avgjørelse</translation>
    </message>
    <message>
        <source>overcall</source>
        <translation>innmelding</translation>
    </message>
    <message>
        <source>overcall, stopper in their suit</source>
        <translation>innmelding, hold i motpartens farge</translation>
    </message>
    <message>
        <source>weak jump overcall</source>
        <translation>svak hoppinnmelding</translation>
    </message>
    <message>
        <source>no overcall</source>
        <translation>ingen innmelding</translation>
    </message>
    <message>
        <source>takeout double</source>
        <translation>opplysningsdobling</translation>
    </message>
    <message>
        <source>takeout double, strong</source>
        <translation>opplysningsdobling, sterk</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>straff</translation>
    </message>
    <message>
        <source>penalty pass</source>
        <translation>straffepass</translation>
    </message>
    <message>
        <source>leaves the double in</source>
        <translation>lar doblingen stå</translation>
    </message>
    <message>
        <source>answers the double</source>
        <translation>svarer på doblingen</translation>
    </message>
    <message>
        <source>stopper in their suit</source>
        <translation>hold i motpartens farge</translation>
    </message>
    <message>
        <source>negative double</source>
        <translation>negativ dobling</translation>
    </message>
    <message>
        <source>shows values</source>
        <translation>viser verdier</translation>
    </message>
    <message>
        <source>competes</source>
        <translation>konkurrerer</translation>
    </message>
    <message>
        <source>sacrifice</source>
        <translation>offermelding</translation>
    </message>
    <message>
        <source>content</source>
        <translation>fornøyd</translation>
    </message>
    <message>
        <source>nothing more to say</source>
        <translation>ikke mer å si</translation>
    </message>
    <message>
        <source>cheapest reply to a forcing bid</source>
        <translation>billigste svar på en kravmelding</translation>
    </message>
    <message>
        <source>no more bidding</source>
        <translation>ikke flere meldinger</translation>
    </message>
    <message>
        <source>Stayman</source>
        <translation>Stayman</translation>
    </message>
    <message>
        <source>answer to Stayman</source>
        <translation>svar på Stayman</translation>
    </message>
    <message>
        <source>artificial two clubs</source>
        <translation>kunstig to kløver</translation>
    </message>
    <message>
        <source>Acol two</source>
        <translation>Acol-to</translation>
    </message>
    <message>
        <source>multi</source>
        <translation>multi</translation>
    </message>
    <message>
        <source>2NT ask</source>
        <translation>2NT-spørsmål</translation>
    </message>
    <message>
        <source>answer to 2NT</source>
        <translation>svar på 2NT</translation>
    </message>
    <message>
        <source>penalty double</source>
        <translation>straffedobling</translation>
    </message>
    <message>
        <source>redouble</source>
        <translation>redobling</translation>
    </message>
    <message>
        <source>%1+ clubs</source>
        <extracomment>At least %1 cards in the suit.</extracomment>
        <translation>%1+ kløver</translation>
    </message>
    <message>
        <source>%1+ diamonds</source>
        <translation>%1+ ruter</translation>
    </message>
    <message>
        <source>%1+ hearts</source>
        <translation>%1+ hjerter</translation>
    </message>
    <message>
        <source>%1+ spades</source>
        <translation>%1+ spar</translation>
    </message>
    <message>
        <source>short in clubs</source>
        <extracomment>At most two cards in the suit.</extracomment>
        <translation>kort i kløver</translation>
    </message>
    <message>
        <source>short in diamonds</source>
        <translation>kort i ruter</translation>
    </message>
    <message>
        <source>short in hearts</source>
        <translation>kort i hjerter</translation>
    </message>
    <message>
        <source>short in spades</source>
        <translation>kort i spar</translation>
    </message>
    <message>
        <source>balanced</source>
        <extracomment>Of a hand&apos;s shape: no singleton or void, at most one doubleton.</extracomment>
        <translation>balansert</translation>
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
        <translation>%1-%2 poeng</translation>
    </message>
    <message>
        <source>%1+ points</source>
        <extracomment>At least %1 points counting high cards and length or shortness.</extracomment>
        <translation>%1+ poeng</translation>
    </message>
    <message>
        <source>0-%1 points</source>
        <extracomment>At most %1 points counting high cards and length or shortness.</extracomment>
        <translation>0-%1 poeng</translation>
    </message>
    <message>
        <source>forcing</source>
        <extracomment>Partner must bid again.</extracomment>
        <translation>krav</translation>
    </message>
    <message>
        <source>jump shift, forcing to game</source>
        <translation>hoppmelding i ny farge, krav til utgang</translation>
    </message>
    <message>
        <source>splinter, support and a singleton or void</source>
        <translation>splinter, støtte og singleton eller renons</translation>
    </message>
    <message>
        <source>Jacoby 2NT, game-forcing raise</source>
        <translation>Jacoby 2NT, utgangskravsstøtte</translation>
    </message>
    <message>
        <source>singleton or void</source>
        <translation>singleton eller renons</translation>
    </message>
    <message>
        <source>extra values</source>
        <translation>ekstra styrke</translation>
    </message>
    <message>
        <source>no shortness</source>
        <translation>ingen korthet</translation>
    </message>
    <message>
        <source>accepts the invitation</source>
        <translation>aksepterer invitten</translation>
    </message>
    <message>
        <source>support</source>
        <translation>støtte</translation>
    </message>
    <message>
        <source>fourth suit, forcing to game</source>
        <translation>fjerde farge, krav til utgang</translation>
    </message>
    <message>
        <source>stopper in the suit</source>
        <translation>stopper i fargen</translation>
    </message>
    <message>
        <source>key-card Blackwood, asks for aces and the trump king</source>
        <translation>key-card Blackwood, spør etter ess og trumfkongen</translation>
    </message>
    <message>
        <source>0 or 3 key cards</source>
        <translation>0 eller 3 nøkkelkort</translation>
    </message>
    <message>
        <source>1 or 4 key cards</source>
        <translation>1 eller 4 nøkkelkort</translation>
    </message>
    <message>
        <source>2 key cards without the trump queen</source>
        <translation>2 nøkkelkort uten trumfdamen</translation>
    </message>
    <message>
        <source>2 key cards with the trump queen</source>
        <translation>2 nøkkelkort med trumfdamen</translation>
    </message>
    <message>
        <source>asks for the trump queen</source>
        <translation>spør etter trumfdamen</translation>
    </message>
    <message>
        <source>without the trump queen</source>
        <translation>uten trumfdamen</translation>
    </message>
    <message>
        <source>with the trump queen</source>
        <translation>med trumfdamen</translation>
    </message>
    <message>
        <source>asks for kings</source>
        <translation>spør etter konger</translation>
    </message>
    <message>
        <source>no king</source>
        <translation>ingen konge</translation>
    </message>
    <message>
        <source>1 king</source>
        <translation>1 konge</translation>
    </message>
    <message>
        <source>2 kings</source>
        <translation>2 konger</translation>
    </message>
    <message>
        <source>3 kings</source>
        <translation>3 konger</translation>
    </message>
    <message>
        <source>grand slam</source>
        <translation>storeslem</translation>
    </message>
    <message>
        <source>two key cards missing</source>
        <translation>to nøkkelkort mangler</translation>
    </message>
    <message>
        <source>cue bid, control in the suit, slam try</source>
        <translation>cuebid, kontroll i fargen, slemforsøk</translation>
    </message>
    <message>
        <source>sign-off</source>
        <translation>avslutning</translation>
    </message>
    <message>
        <source>Michaels cue bid, two-suited</source>
        <translation>Michaels cuebid, tofarget</translation>
    </message>
    <message>
        <source>unusual 2NT, the two lowest unbid suits</source>
        <translation>unusual 2NT, de to laveste umeldte fargene</translation>
    </message>
    <message>
        <source>13-15 balanced, or a strong hand</source>
        <translation>13-15 balansert, eller en sterk hånd</translation>
    </message>
    <message>
        <source>lead-directing</source>
        <translation>utspillsdirigerende</translation>
    </message>
    <message>
        <source>re-opening double</source>
        <translation>gjenåpningsdobling</translation>
    </message>
    <message>
        <source>prefers this suit</source>
        <translation>foretrekker denne fargen</translation>
    </message>
    <message>
        <source>cue bid, a good raise</source>
        <translation>cuebid, god støtte</translation>
    </message>
    <message>
        <source>cue bid, a good raise or a strong hand</source>
        <translation>cuebid, god støtte eller en sterk hånd</translation>
    </message>
    <message>
        <source>Jacoby 2NT</source>
        <translation>Jacoby 2NT</translation>
    </message>
    <message>
        <source>answer to Jacoby 2NT</source>
        <translation>svar på Jacoby 2NT</translation>
    </message>
    <message>
        <source>splinter</source>
        <translation>splinter</translation>
    </message>
    <message>
        <source>fourth suit forcing</source>
        <translation>fjerde farge krav</translation>
    </message>
    <message>
        <source>key-card Blackwood</source>
        <translation>key-card Blackwood</translation>
    </message>
    <message>
        <source>answer to key-card Blackwood</source>
        <translation>svar på key-card Blackwood</translation>
    </message>
    <message>
        <source>answer to the queen ask</source>
        <translation>svar på spørsmålet om trumfdamen</translation>
    </message>
    <message>
        <source>answer to the king ask</source>
        <translation>svar på kongespørsmålet</translation>
    </message>
    <message>
        <source>cue bid</source>
        <translation>cuebid</translation>
    </message>
    <message>
        <source>quantitative 4NT</source>
        <translation>kvantitativ 4NT</translation>
    </message>
    <message>
        <source>cue bid of their suit</source>
        <translation>cuebid i deres farge</translation>
    </message>
    <message>
        <source>Michaels cue bid</source>
        <translation>Michaels cuebid</translation>
    </message>
    <message>
        <source>unusual 2NT</source>
        <translation>unusual 2NT</translation>
    </message>
    <message>
        <source>lead-directing double</source>
        <translation>utspillsdirigerende dobling</translation>
    </message>
    <message>
        <source>double of the multi</source>
        <translation>dobling av multi</translation>
    </message>
</context>
<context>
    <name>PageOutput</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job did not start.</source>
        <translation>Siden kunne ikke sendes til &quot;%1&quot;: utskriften startet ikke.</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job failed.</source>
        <translation>Siden kunne ikke sendes til &quot;%1&quot;: utskriften mislyktes.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Kunne ikke skrive &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: the file is empty.</source>
        <translation>Kunne ikke skrive &quot;%1&quot;: filen er tom.</translation>
    </message>
    <message>
        <source>No printer is available - save the page as PDF</source>
        <translation>Ingen skriver er tilgjengelig - lagre siden som PDF</translation>
    </message>
    <message>
        <source>Print the page on &quot;%1&quot;?</source>
        <translation>Skrive ut siden på &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Lagre som PDF...</translation>
    </message>
    <message>
        <source>Save the page as PDF</source>
        <translation>Lagre siden som PDF</translation>
    </message>
</context>
<context>
    <name>ProblemTexts</name>
    <message>
        <source>cannot create the temporary file</source>
        <translation>den midlertidige filen kan ikke opprettes</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>skrivingen mislyktes</translation>
    </message>
    <message>
        <source>flush failed</source>
        <translation>lagringen til disken mislyktes</translation>
    </message>
    <message>
        <source>close failed</source>
        <translation>lukkingen mislyktes</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>navnebyttet mislyktes</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>filen kan ikke åpnes</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>filen kan ikke låses</translation>
    </message>
    <message>
        <source>cannot read its size</source>
        <translation>størrelsen kan ikke leses</translation>
    </message>
    <message>
        <source>cannot read its end</source>
        <translation>slutten kan ikke leses</translation>
    </message>
    <message>
        <source>cannot remove a game cut short</source>
        <translation>et avbrutt spill kan ikke fjernes</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Filen eller mappen finnes ikke</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Ingen tilgang</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Disken er skrivebeskyttet</translation>
    </message>
    <message>
        <source>No space left on the disk</source>
        <translation>Det er ikke mer plass på disken</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvoten er brukt opp</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Det er en mappe</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>En del av stien er ikke en mappe</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Navnet er for langt</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Inn-/utdatafeil</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2: %3</source>
        <extracomment>%1 the file, %2 the step that failed, %3 the system&apos;s reason</extracomment>
        <translation>Kunne ikke skrive «%1»: %2: %3</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;</source>
        <translation>Kunne ikke lese «%1»</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>Kunne ikke lese «%1»: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; was not written: %2</source>
        <extracomment>%1 the score file, %2 why it was held back</extracomment>
        <translation>Resultatfilen «%1» ble ikke skrevet: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has 1 line that could not be read. It is left out of the results and kept in the file as it is:</source>
        <translation>Resultatfilen «%1» har 1 linje som ikke kunne leses. Den er utelatt fra resultatene og står uendret i filen:</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has %2 lines that could not be read. They are left out of the results and kept in the file as they are:</source>
        <extracomment>%1 the score file, %2 the number of lines</extracomment>
        <translation>Resultatfilen «%1» har %2 linjer som ikke kunne leses. De er utelatt fra resultatene og står uendret i filen:</translation>
    </message>
    <message>
        <source>The player name is empty.</source>
        <translation>Spillernavnet er tomt.</translation>
    </message>
    <message>
        <source>The player name is longer than %1 characters.</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>Spillernavnet er lengre enn %1 tegn.</translation>
    </message>
    <message>
        <source>The player name contains a control character.</source>
        <translation>Spillernavnet inneholder et kontrolltegn.</translation>
    </message>
    <message>
        <source>The player name contains &quot;%1&quot;, which a file name cannot hold.</source>
        <extracomment>%1 the character</extracomment>
        <translation>Spillernavnet inneholder «%1», som et filnavn ikke kan inneholde.</translation>
    </message>
    <message>
        <source>The player name contains &quot;..&quot;, which could lead out of the data folder.</source>
        <translation>Spillernavnet inneholder «..», som kunne føre ut av datamappen.</translation>
    </message>
    <message>
        <source>The player name begins with a full stop (a hidden file).</source>
        <translation>Spillernavnet begynner med punktum (en skjult fil).</translation>
    </message>
    <message>
        <source>The player name &quot;%1&quot; is reserved by the system for a device.</source>
        <extracomment>%1 the name</extracomment>
        <translation>Spillernavnet «%1» er reservert av systemet for en enhet.</translation>
    </message>
    <message>
        <source>The hand history was not written: the player name cannot name a file.</source>
        <translation>Spillhistorikken ble ikke skrevet: spillernavnet kan ikke brukes som filnavn.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read, so it is left as it is</source>
        <extracomment>%1 the preferences file, which was not written because it could not be read</extracomment>
        <translation>«%1» kunne ikke leses og blir derfor ikke endret</translation>
    </message>
</context>
<context>
    <name>TableRefusals</name>
    <message>
        <source>Not in this board&apos;s stored auctions. Hint shows a call that is; Free bidding in Preferences allows any call.</source>
        <extracomment>A refused call with the stored auctions: one short line under the bid box. &quot;Hint&quot; and &quot;Free bidding&quot; name the bid box&apos;s button and the choice in Preferences as translated there</extracomment>
        <translation>Meldingen finnes ikke i spillets lagrede meldingsforløp. Hjelp viser en som gjør det; Fri melding under Innstillinger tillater enhver melding.</translation>
    </message>
    <message>
        <source>A bid must be higher than the last bid.</source>
        <extracomment>A refused bid (free bidding)</extracomment>
        <translation>En melding må være høyere enn den siste meldingen.</translation>
    </message>
    <message>
        <source>Only an opponent&apos;s bid that is not doubled yet can be doubled.</source>
        <extracomment>A refused double (free bidding)</extracomment>
        <translation>Bare en motstanders melding som ikke allerede er doblet, kan dobles.</translation>
    </message>
    <message>
        <source>Only the opponents&apos; double of your side&apos;s bid can be redoubled.</source>
        <extracomment>A refused redouble (free bidding)</extracomment>
        <translation>Bare motstandernes dobling av deres egen melding kan redobles.</translation>
    </message>
    <message>
        <source>This seat is the computer&apos;s: give its own call (Hint shows it) or take back further.</source>
        <extracomment>After calls were taken back, a computer seat is to call and the user typed another call</extracomment>
        <translation>Denne plassen spilles av maskinen: gi dens egen melding (Hjelp viser den), eller ta tilbake mer.</translation>
    </message>
</context>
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
        <extracomment>The word before the declarer, shown in lower case: &quot;4S by North&quot;</extracomment>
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
        <extracomment>Shown when a bidding system that is not available is chosen; the system&apos;s name as the Bidding System menu shows it</extracomment>
        <translation>Dansk Plus blir brukt</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Spillefører</translation>
    </message>
    <message>
        <source>This board&apos;s result is not saved yet. It is kept, and saved with the next board or when Karvane closes.</source>
        <extracomment>A full or read-only disk at the end of a board; the reasons follow in English</extracomment>
        <translation>Resultatet av dette spillet er ikke lagret ennå. Det tas vare på og lagres med neste spill, eller når Karvane lukkes.</translation>
    </message>
</context>
<context>
    <name>karvane::BidBox</name>
    <message>
        <source>Bid Box</source>
        <translation>Meldeboks</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Pass</translation>
    </message>
    <message>
        <source>&amp;X Dbl</source>
        <translation>&amp;X Dobl</translation>
    </message>
    <message>
        <source>&amp;XX ReDbl</source>
        <translation>&amp;XX Redobl</translation>
    </message>
    <message>
        <source>&amp;Make Bid</source>
        <translation>&amp;Bud</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>H&amp;jelp</translation>
    </message>
    <message>
        <source>Highlight and make the suggested bid</source>
        <translation>Marker og avgi den foreslåtte meldingen</translation>
    </message>
    <message>
        <source>The suggested bid gets highlighted</source>
        <translation>Den foreslåtte meldingen markeres</translation>
    </message>
</context>
<context>
    <name>karvane::BiddingModeBox</name>
    <message>
        <source>Bidding</source>
        <extracomment>Title of the choice between the stored auctions and free bidding</extracomment>
        <translation>Meldinger</translation>
    </message>
    <message>
        <source>Stored auctions</source>
        <translation>Lagrede meldingsforløp</translation>
    </message>
    <message>
        <source>The computer&apos;s calls come from the board&apos;s stored auctions, and your calls must follow one of them</source>
        <translation>Maskinens meldinger kommer fra spillets lagrede meldingsforløp, og dine meldinger må følge ett av dem</translation>
    </message>
    <message>
        <source>Free bidding</source>
        <extracomment>Also named in the line shown when a call is refused; keep the two alike</extracomment>
        <translation>Fri melding</translation>
    </message>
    <message>
        <source>Any legal call is accepted; once you leave the stored auctions, the computer bids on in the chosen bidding system</source>
        <translation>Enhver lovlig melding godtas; når du forlater de lagrede meldingsforløpene, melder maskinen videre i det valgte meldesystemet</translation>
    </message>
</context>
<context>
    <name>karvane::BoardPanel</name>
    <message>
        <source>Duplicate Board</source>
        <translation>Duplikatmappe</translation>
    </message>
</context>
<context>
    <name>karvane::CompactAuction</name>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Ø</translation>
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
        <translation>Spill</translation>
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
        <translation>N-S stikk</translation>
    </message>
    <message>
        <source>E-W tricks</source>
        <translation>Ø-V stikk</translation>
    </message>
</context>
<context>
    <name>karvane::ScoredBoardActions</name>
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
    <message>
        <source>DDS (double dummy solver)</source>
        <extracomment>The double-dummy solver library; keep &quot;DDS&quot;, its name</extracomment>
        <translation>DDS (dobbeldummy-løser)</translation>
    </message>
</context>
<context>
    <name>karvane::TAnalysisWindow</name>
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
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A par contract and the side that declares it: &quot;4~S by N-S&quot;</extracomment>
        <translation>%1 av %2</translation>
    </message>
</context>
<context>
    <name>karvane::TDebugger</name>
    <message>
        <source>Test play</source>
        <translation>Testspill</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Total losers: </source>
        <translation>Tapere i alt: </translation>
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
        <translation>&amp;Dansk Plus</translation>
    </message>
    <message>
        <source>&amp;German Standard</source>
        <translation>&amp;Tysk standard</translation>
    </message>
    <message>
        <source>Std &amp;Norwegian</source>
        <translation>Std &amp;norsk</translation>
    </message>
    <message>
        <source>Std &amp;American</source>
        <translation>Std &amp;amerikansk</translation>
    </message>
    <message>
        <source>&amp;Swedish MS</source>
        <translation>&amp;Svensk MS</translation>
    </message>
    <message>
        <source>Acol &amp;Plus</source>
        <translation>Acol &amp;Plus</translation>
    </message>
    <message>
        <source>Std &amp;English</source>
        <translation>Std &amp;engelsk</translation>
    </message>
    <message>
        <source>About Karvane</source>
        <translation>Om Karvane</translation>
    </message>
    <message>
        <source>Karvane
Duplicate bridge practice against a tournament field.</source>
        <translation>Karvane
Duplikatbridgetrening mot et turneringsfelt.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>&amp;Next Hand</source>
        <translation>&amp;Neste spill</translation>
    </message>
    <message>
        <source>&amp;Prior Hand</source>
        <translation>&amp;Forrige spill</translation>
    </message>
    <message>
        <source>Go to Hand...</source>
        <translation>&amp;Gå til spill...</translation>
    </message>
    <message>
        <source>Prin&amp;t Hand</source>
        <translation>Skriv &amp;ut spill</translation>
    </message>
    <message>
        <source>&amp;Session Results</source>
        <translation>&amp;Resultater for runden</translation>
    </message>
    <message>
        <source>Tournament Results</source>
        <translation>&amp;Turneringsresultater</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Play &amp;Options</source>
        <translation>&amp;Spillvalg</translation>
    </message>
    <message>
        <source>Re&amp;play This Hand</source>
        <translation>&amp;Spill dette spillet igjen</translation>
    </message>
    <message>
        <source>Rebid This Hand</source>
        <translation>Meld dette spillet igjen</translation>
    </message>
    <message>
        <source>Show All &amp;4 Hands</source>
        <translation>Vis alle &amp;4 hender</translation>
    </message>
    <message>
        <source>&amp;Hide N, E, and W Hands</source>
        <translation>S&amp;kjul N, Ø og V</translation>
    </message>
    <message>
        <source>&amp;Review Bidding</source>
        <translation>&amp;Gjennomgå meldingene</translation>
    </message>
    <message>
        <source>&amp;Bidding System</source>
        <translation>&amp;Meldesystem</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Spr&amp;åk</translation>
    </message>
    <message>
        <source>&amp;English(U.S.)</source>
        <translation>&amp;Engelsk (USA)</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Dansk</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norsk</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Fransk</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Tysk</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Svensk</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italiensk</translation>
    </message>
    <message>
        <source>English (U.K.)</source>
        <translation>Engelsk (&amp;UK)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>User Guide - &amp;Danish</source>
        <translation>Brukerveiledning - &amp;dansk</translation>
    </message>
    <message>
        <source>User Guide - &amp;English</source>
        <translation>Brukerveiledning - &amp;engelsk</translation>
    </message>
    <message>
        <source>S&amp;tart Play</source>
        <translation>S&amp;tart spillet</translation>
    </message>
    <message>
        <source>Play the final contract</source>
        <translation>Spill sluttkontrakten</translation>
    </message>
    <message>
        <source>&amp;Skip Play</source>
        <translation>Hopp &amp;over spillet</translation>
    </message>
    <message>
        <source>Accept a standard play result for this hand</source>
        <translation>Godta et standardresultat for dette spillet</translation>
    </message>
    <message>
        <source>Ne&amp;xt Hand</source>
        <translation>&amp;Neste spill</translation>
    </message>
    <message>
        <source>Deal next hand</source>
        <translation>Gi neste spill</translation>
    </message>
    <message>
        <source>&amp;Rebid</source>
        <translation>Meld &amp;igjen</translation>
    </message>
    <message>
        <source>Erase all bids and start the bidding over</source>
        <translation>Slett alle meldinger og meld på nytt</translation>
    </message>
    <message>
        <source>Play &amp;Next Hand</source>
        <translation>Spill &amp;neste spill</translation>
    </message>
    <message>
        <source>Replay &amp;This Hand</source>
        <translation>Spill spillet &amp;igjen</translation>
    </message>
    <message>
        <source>Replay this hand with the same contract</source>
        <translation>Spill dette spillet igjen med samme kontrakt</translation>
    </message>
    <message>
        <source>Rebid this hand with the selected bidding system</source>
        <translation>Meld dette spillet igjen med det valgte meldesystemet</translation>
    </message>
    <message>
        <source>Cl&amp;ear Table</source>
        <translation>&amp;Rydd bordet</translation>
    </message>
    <message>
        <source>Clear all cards off the table</source>
        <translation>Fjern alle kort fra bordet</translation>
    </message>
    <message>
        <source>&amp;Finish Play</source>
        <translation>Spill ferdi&amp;g</translation>
    </message>
    <message>
        <source>Have the program play all 4 hands for you</source>
        <translation>La programmet spille alle 4 hendene for deg</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>H&amp;jelp</translation>
    </message>
    <message>
        <source>Recommended card gets highlighted</source>
        <translation>Det anbefalte kortet markeres</translation>
    </message>
    <message>
        <source>Play H&amp;int</source>
        <translation>Spill &amp;kortet</translation>
    </message>
    <message>
        <source>Highlighted card gets played</source>
        <translation>Det markerte kortet spilles</translation>
    </message>
    <message>
        <source>Take &amp;Back</source>
        <translation>&amp;Ta tilbake</translation>
    </message>
    <message>
        <source>Take away the last card</source>
        <translation>Ta tilbake det siste kortet</translation>
    </message>
    <message>
        <source>C&amp;lear Bidding Review</source>
        <translation>&amp;Lukk meldingsforløpet</translation>
    </message>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Lagre spill som PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analyser dette spillet</translation>
    </message>
    <message>
        <source>User Guide - &amp;Norwegian</source>
        <translation>Brukerveiledning - &amp;norsk</translation>
    </message>
    <message>
        <source>User Guide - &amp;French</source>
        <translation>Brukerveiledning - &amp;fransk</translation>
    </message>
    <message>
        <source>User Guide - &amp;German</source>
        <translation>Brukerveiledning - &amp;tysk</translation>
    </message>
    <message>
        <source>User Guide - &amp;Swedish</source>
        <translation>Brukerveiledning - &amp;svensk</translation>
    </message>
    <message>
        <source>User Guide - &amp;Italian</source>
        <translation>Brukerveiledning - &amp;italiensk</translation>
    </message>
    <message>
        <source>Choose your language here</source>
        <extracomment>Beside the first run&apos;s arrow at the Language menu</extracomment>
        <translation>Velg språket ditt her</translation>
    </message>
    <message>
        <source>This board is not finished and will be lost. Exit anyway?</source>
        <translation>Dette spillet er ikke ferdig og vil gå tapt. Vil du avslutte likevel?</translation>
    </message>
</context>
<context>
    <name>karvane::TGetHand</name>
    <message>
        <source>Click the hand you want to play next</source>
        <translation>Klikk på spillet du vil spille nå</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Avdeling</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Kvalifisering</translation>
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
        <translation>Runde</translation>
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
        <translation>&amp;Avbryt</translation>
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
        <source>Match Points</source>
        <translation>Matchpoeng</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <translation>MP i denne runden</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <translation>Prosent i denne runden</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>Ø-V</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Deal:</source>
        <translation>Spill:</translation>
    </message>
    <message>
        <source>Dlr:</source>
        <translation>Giver:</translation>
    </message>
    <message>
        <source>Vul:</source>
        <translation>Sone:</translation>
    </message>
    <message>
        <source>Bid:</source>
        <translation>Kontr.:</translation>
    </message>
    <message>
        <source>Tricks:</source>
        <translation>Stikk:</translation>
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
        <translation>Pass</translation>
    </message>
    <message>
        <source>Cards played at each trick</source>
        <translation>Kort spilt i hvert stikk</translation>
    </message>
    <message>
        <source>Dbl</source>
        <translation>Dobl</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <translation>Redobl</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Stikk</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Hand record</source>
        <translation>Spilloversikt</translation>
    </message>
    <message>
        <source>Hand record %1 board %2.pdf</source>
        <translation>Spilloversikt %1 spill %2.pdf</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Spillefører</translation>
    </message>
</context>
<context>
    <name>karvane::TResultsForm</name>
    <message>
        <source>Qualification</source>
        <translation>Kvalifisering</translation>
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
        <translation>Runde</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Total Hands</source>
        <translation>Spill i alt</translation>
    </message>
    <message>
        <source>Hands Played</source>
        <translation>Spilt</translation>
    </message>
    <message>
        <source>Low Hand</source>
        <translation>Dårligste</translation>
    </message>
    <message>
        <source>High Hand</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>MPs</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pct</source>
        <translation>Pst.</translation>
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
        <translation>Stikk</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Session results %1 %2.pdf</source>
        <translation>Resultater for runden %1 %2.pdf</translation>
    </message>
    <message>
        <source>Karvane - Session Results</source>
        <translation>Karvane - Resultater for runden</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Avdeling</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Spillefører</translation>
    </message>
</context>
<context>
    <name>karvane::TSetupOptions</name>
    <message>
        <source>Red Checks</source>
        <translation>Rødrutet</translation>
    </message>
    <message>
        <source>Blue Checks</source>
        <translation>Blårutet</translation>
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
    <message>
        <source>Card Faces</source>
        <translation>Kortforsider</translation>
    </message>
    <message>
        <source>&amp;Large indices</source>
        <translation>&amp;Store indekser</translation>
    </message>
    <message>
        <source>Larger rank and suit in the corner of every card</source>
        <translation>Større verdi og farge i hjørnet av hvert kort</translation>
    </message>
    <message>
        <source>&amp;Four-colour deck</source>
        <translation>&amp;Firefarget kortstokk</translation>
    </message>
    <message>
        <source>Clubs green and diamonds orange, on the cards and in the texts</source>
        <translation>Kløver grønne og ruter oransje, på kortene og i tekstene</translation>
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
    <message>
        <source>Click or press any key to begin</source>
        <translation>Klikk eller trykk på en tast for å begynne</translation>
    </message>
</context>
<context>
    <name>karvane::TTotalResults</name>
    <message>
        <source>Tournament results.pdf</source>
        <translation>Turneringsresultater.pdf</translation>
    </message>
    <message>
        <source>Tournament Results </source>
        <translation>Turneringsresultater </translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>&amp;Replay Hand</source>
        <translation>Spill &amp;igjen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
