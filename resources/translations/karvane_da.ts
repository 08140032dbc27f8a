<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en_US">
<context>
    <name>CallMeaning</name>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>naturlig</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>åbning</translation>
    </message>
    <message>
        <source>no opening</source>
        <translation>ingen åbning</translation>
    </message>
    <message>
        <source>weak two</source>
        <translation>svag to&apos;er</translation>
    </message>
    <message>
        <source>weak, with a 4+ minor</source>
        <translation>svag, med en 4+ lavfarve</translation>
    </message>
    <message>
        <source>pre-empt</source>
        <translation>spærremelding</translation>
    </message>
    <message>
        <source>strong, artificial</source>
        <translation>stærk, kunstig</translation>
    </message>
    <message>
        <source>game forcing</source>
        <translation>udgangskrav</translation>
    </message>
    <message>
        <source>Acol two, 8 playing tricks</source>
        <translation>Acol-to&apos;er, 8 spilstik</translation>
    </message>
    <message>
        <source>multi, weak two in hearts or spades</source>
        <translation>multi, svag to&apos;er i hjerter eller spar</translation>
    </message>
    <message>
        <source>new suit</source>
        <translation>ny farve</translation>
    </message>
    <message>
        <source>new suit, may be short</source>
        <translation>ny farve, kan være kort</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>støtte</translation>
    </message>
    <message>
        <source>limit raise</source>
        <translation>limiteret støtte</translation>
    </message>
    <message>
        <source>invitational raise</source>
        <translation>inviterende støtte</translation>
    </message>
    <message>
        <source>raise to game</source>
        <translation>støtte til udgang</translation>
    </message>
    <message>
        <source>pre-emptive raise</source>
        <translation>spærrende støtte</translation>
    </message>
    <message>
        <source>pre-emptive raise to game</source>
        <translation>spærrende støtte til udgang</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>til at spille</translation>
    </message>
    <message>
        <source>invitational</source>
        <translation>inviterende</translation>
    </message>
    <message>
        <source>invites 6NT</source>
        <translation>inviterer til 6UT</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>ingen udgang</translation>
    </message>
    <message>
        <source>too weak to respond</source>
        <translation>for svag til at svare</translation>
    </message>
    <message>
        <source>rebid</source>
        <translation>genmelding</translation>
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
        <translation>Stayman, spørger efter en 4-korts højfarve</translation>
    </message>
    <message>
        <source>no 4-card major</source>
        <translation>ingen 4-korts højfarve</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>overføring</translation>
    </message>
    <message>
        <source>completes the transfer</source>
        <translation>fuldfører overføringen</translation>
    </message>
    <message>
        <source>maximum with 4-card support</source>
        <translation>maksimum med 4-korts støtte</translation>
    </message>
    <message>
        <source>choice of games</source>
        <translation>valg af udgang</translation>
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
        <translation>afventende</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>asks for the suit</source>
        <translation>spørger efter farven</translation>
    </message>
    <message>
        <source>asks about the opening</source>
        <translation>spørger til åbningen</translation>
    </message>
    <message>
        <source>pass or correct</source>
        <translation>pas eller ret</translation>
    </message>
    <message>
        <source>weak two in hearts</source>
        <translation>svag to&apos;er i hjerter</translation>
    </message>
    <message>
        <source>weak two in spades</source>
        <translation>svag to&apos;er i spar</translation>
    </message>
    <message>
        <source>shows the minor</source>
        <translation>viser lavfarven</translation>
    </message>
    <message>
        <source>accepts partner&apos;s decision</source>
        <translation>accepterer makkers beslutning</translation>
    </message>
    <message>
        <source>overcall</source>
        <translation>indmelding</translation>
    </message>
    <message>
        <source>overcall, stopper in their suit</source>
        <translation>indmelding, hold i modpartens farve</translation>
    </message>
    <message>
        <source>weak jump overcall</source>
        <translation>svag springindmelding</translation>
    </message>
    <message>
        <source>no overcall</source>
        <translation>ingen indmelding</translation>
    </message>
    <message>
        <source>takeout double</source>
        <translation>oplysningsdobling</translation>
    </message>
    <message>
        <source>takeout double, strong</source>
        <translation>oplysningsdobling, stærk</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>straf</translation>
    </message>
    <message>
        <source>penalty pass</source>
        <translation>strafpas</translation>
    </message>
    <message>
        <source>leaves the double in</source>
        <translation>lader doblingen stå</translation>
    </message>
    <message>
        <source>answers the double</source>
        <translation>svarer på doblingen</translation>
    </message>
    <message>
        <source>stopper in their suit</source>
        <translation>hold i modpartens farve</translation>
    </message>
    <message>
        <source>negative double</source>
        <translation>negativ dobling</translation>
    </message>
    <message>
        <source>shows values</source>
        <translation>viser værdier</translation>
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
        <translation>tilfreds</translation>
    </message>
    <message>
        <source>nothing more to say</source>
        <translation>intet at tilføje</translation>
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
        <translation>kunstig to klør</translation>
    </message>
    <message>
        <source>Acol two</source>
        <translation>Acol-to&apos;er</translation>
    </message>
    <message>
        <source>multi</source>
        <translation>multi</translation>
    </message>
    <message>
        <source>2NT ask</source>
        <translation>2UT-spørgsmål</translation>
    </message>
    <message>
        <source>answer to 2NT</source>
        <translation>svar på 2UT</translation>
    </message>
    <message>
        <source>penalty double</source>
        <translation>strafdobling</translation>
    </message>
    <message>
        <source>redouble</source>
        <translation>redobling</translation>
    </message>
    <message>
        <source>%1+ clubs</source>
        <extracomment>At least %1 cards in the suit.</extracomment>
        <translation>%1+ klør</translation>
    </message>
    <message>
        <source>%1+ diamonds</source>
        <translation>%1+ ruder</translation>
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
        <translation>kort i klør</translation>
    </message>
    <message>
        <source>short in diamonds</source>
        <translation>kort i ruder</translation>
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
        <translation>balanceret</translation>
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
        <translation>%1-%2 point</translation>
    </message>
    <message>
        <source>%1+ points</source>
        <extracomment>At least %1 points counting high cards and length or shortness.</extracomment>
        <translation>%1+ point</translation>
    </message>
    <message>
        <source>0-%1 points</source>
        <extracomment>At most %1 points counting high cards and length or shortness.</extracomment>
        <translation>0-%1 point</translation>
    </message>
    <message>
        <source>forcing</source>
        <extracomment>Partner must bid again.</extracomment>
        <translation>krav</translation>
    </message>
    <message>
        <source>jump shift, forcing to game</source>
        <translation>springmelding i ny farve, krav til udgang</translation>
    </message>
    <message>
        <source>splinter, support and a singleton or void</source>
        <translation>splinter, støtte og singleton eller renonce</translation>
    </message>
    <message>
        <source>Jacoby 2NT, game-forcing raise</source>
        <translation>Jacoby 2UT, udgangskravsstøtte</translation>
    </message>
    <message>
        <source>singleton or void</source>
        <translation>singleton eller renonce</translation>
    </message>
    <message>
        <source>extra values</source>
        <translation>ekstra styrke</translation>
    </message>
    <message>
        <source>no shortness</source>
        <translation>ingen korthed</translation>
    </message>
    <message>
        <source>accepts the invitation</source>
        <translation>accepterer invitationen</translation>
    </message>
    <message>
        <source>support</source>
        <translation>støtte</translation>
    </message>
    <message>
        <source>fourth suit, forcing to game</source>
        <translation>fjerde farve, krav til udgang</translation>
    </message>
    <message>
        <source>stopper in the suit</source>
        <translation>hold i farven</translation>
    </message>
    <message>
        <source>key-card Blackwood, asks for aces and the trump king</source>
        <translation>nøglekort-Blackwood, spørger efter esser og trumfkongen</translation>
    </message>
    <message>
        <source>0 or 3 key cards</source>
        <translation>0 eller 3 nøglekort</translation>
    </message>
    <message>
        <source>1 or 4 key cards</source>
        <translation>1 eller 4 nøglekort</translation>
    </message>
    <message>
        <source>2 key cards without the trump queen</source>
        <translation>2 nøglekort uden trumfdamen</translation>
    </message>
    <message>
        <source>2 key cards with the trump queen</source>
        <translation>2 nøglekort med trumfdamen</translation>
    </message>
    <message>
        <source>asks for the trump queen</source>
        <translation>spørger efter trumfdamen</translation>
    </message>
    <message>
        <source>without the trump queen</source>
        <translation>uden trumfdamen</translation>
    </message>
    <message>
        <source>with the trump queen</source>
        <translation>med trumfdamen</translation>
    </message>
    <message>
        <source>asks for kings</source>
        <translation>spørger efter konger</translation>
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
        <translation>to nøglekort mangler</translation>
    </message>
    <message>
        <source>cue bid, control in the suit, slam try</source>
        <translation>cuebid, kontrol i farven, slemforsøg</translation>
    </message>
    <message>
        <source>sign-off</source>
        <translation>afslutning</translation>
    </message>
    <message>
        <source>Michaels cue bid, two-suited</source>
        <translation>Michaels cuebid, tofarvet</translation>
    </message>
    <message>
        <source>unusual 2NT, the two lowest unbid suits</source>
        <translation>unusual 2UT, de to laveste umeldte farver</translation>
    </message>
    <message>
        <source>13-15 balanced, or a strong hand</source>
        <translation>13-15 balanceret, eller en stærk hånd</translation>
    </message>
    <message>
        <source>lead-directing</source>
        <translation>udspilsdirigerende</translation>
    </message>
    <message>
        <source>re-opening double</source>
        <translation>genåbningsdobling</translation>
    </message>
    <message>
        <source>prefers this suit</source>
        <translation>foretrækker denne farve</translation>
    </message>
    <message>
        <source>cue bid, a good raise</source>
        <translation>cuebid, god støtte</translation>
    </message>
    <message>
        <source>cue bid, a good raise or a strong hand</source>
        <translation>cuebid, god støtte eller en stærk hånd</translation>
    </message>
    <message>
        <source>Jacoby 2NT</source>
        <translation>Jacoby 2UT</translation>
    </message>
    <message>
        <source>answer to Jacoby 2NT</source>
        <translation>svar på Jacoby 2UT</translation>
    </message>
    <message>
        <source>splinter</source>
        <translation>splinter</translation>
    </message>
    <message>
        <source>fourth suit forcing</source>
        <translation>fjerde farve krav</translation>
    </message>
    <message>
        <source>key-card Blackwood</source>
        <translation>nøglekort-Blackwood</translation>
    </message>
    <message>
        <source>answer to key-card Blackwood</source>
        <translation>svar på nøglekort-Blackwood</translation>
    </message>
    <message>
        <source>answer to the queen ask</source>
        <translation>svar på spørgsmålet om trumfdamen</translation>
    </message>
    <message>
        <source>answer to the king ask</source>
        <translation>svar på kongespørgsmålet</translation>
    </message>
    <message>
        <source>cue bid</source>
        <translation>cuebid</translation>
    </message>
    <message>
        <source>quantitative 4NT</source>
        <translation>kvantitativ 4UT</translation>
    </message>
    <message>
        <source>cue bid of their suit</source>
        <translation>cuebid i deres farve</translation>
    </message>
    <message>
        <source>Michaels cue bid</source>
        <translation>Michaels cuebid</translation>
    </message>
    <message>
        <source>unusual 2NT</source>
        <translation>unusual 2UT</translation>
    </message>
    <message>
        <source>lead-directing double</source>
        <translation>udspilsdirigerende dobling</translation>
    </message>
    <message>
        <source>double of the multi</source>
        <translation>dobling af multi</translation>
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
        <translation>Siden kunne ikke sendes til &quot;%1&quot;: udskriften startede ikke.</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job failed.</source>
        <translation>Siden kunne ikke sendes til &quot;%1&quot;: udskriften mislykkedes.</translation>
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
        <translation>Der er ingen printer - gem siden som PDF</translation>
    </message>
    <message>
        <source>Print the page on &quot;%1&quot;?</source>
        <translation>Udskriv siden på &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Gem som PDF...</translation>
    </message>
    <message>
        <source>Save the page as PDF</source>
        <translation>Gem siden som PDF</translation>
    </message>
</context>
<context>
    <name>ProblemTexts</name>
    <message>
        <source>cannot create the temporary file</source>
        <translation>den midlertidige fil kan ikke oprettes</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>skrivningen mislykkedes</translation>
    </message>
    <message>
        <source>flush failed</source>
        <translation>tømningen til disken mislykkedes</translation>
    </message>
    <message>
        <source>close failed</source>
        <translation>lukningen mislykkedes</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>omdøbningen mislykkedes</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>filen kan ikke åbnes</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>filen kan ikke låses</translation>
    </message>
    <message>
        <source>cannot read its size</source>
        <translation>dens størrelse kan ikke læses</translation>
    </message>
    <message>
        <source>cannot read its end</source>
        <translation>dens slutning kan ikke læses</translation>
    </message>
    <message>
        <source>cannot remove a game cut short</source>
        <translation>et afbrudt spil kan ikke fjernes</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Filen eller mappen findes ikke</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Disken er skrivebeskyttet</translation>
    </message>
    <message>
        <source>No space left on the disk</source>
        <translation>Der er ikke mere plads på disken</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvoten er opbrugt</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Det er en mappe</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>En del af stien er ikke en mappe</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Navnet er for langt</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ind-/uddatafejl</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2: %3</source>
        <extracomment>%1 the file, %2 the step that failed, %3 the system&apos;s reason</extracomment>
        <translation>Kunne ikke skrive &quot;%1&quot;: %2: %3</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;</source>
        <translation>Kunne ikke læse &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>Kunne ikke læse &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; was not written: %2</source>
        <extracomment>%1 the score file, %2 why it was held back</extracomment>
        <translation>Resultatfilen &quot;%1&quot; blev ikke skrevet: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has 1 line that could not be read. It is left out of the results and kept in the file as it is:</source>
        <translation>Resultatfilen &quot;%1&quot; har 1 linje, der ikke kunne læses. Den er udeladt af resultaterne og bliver stående i filen, som den er:</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has %2 lines that could not be read. They are left out of the results and kept in the file as they are:</source>
        <extracomment>%1 the score file, %2 the number of lines</extracomment>
        <translation>Resultatfilen &quot;%1&quot; har %2 linjer, der ikke kunne læses. De er udeladt af resultaterne og bliver stående i filen, som de er:</translation>
    </message>
    <message>
        <source>The player name is empty.</source>
        <translation>Spillernavnet er tomt.</translation>
    </message>
    <message>
        <source>The player name is longer than %1 characters.</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>Spillernavnet er længere end %1 tegn.</translation>
    </message>
    <message>
        <source>The player name contains a control character.</source>
        <translation>Spillernavnet indeholder et kontroltegn.</translation>
    </message>
    <message>
        <source>The player name contains &quot;%1&quot;, which a file name cannot hold.</source>
        <extracomment>%1 the character</extracomment>
        <translation>Spillernavnet indeholder &quot;%1&quot;, som et filnavn ikke kan indeholde.</translation>
    </message>
    <message>
        <source>The player name contains &quot;..&quot;, which could lead out of the data folder.</source>
        <translation>Spillernavnet indeholder &quot;..&quot;, som kunne føre ud af datamappen.</translation>
    </message>
    <message>
        <source>The player name begins with a full stop (a hidden file).</source>
        <translation>Spillernavnet begynder med et punktum (en skjult fil).</translation>
    </message>
    <message>
        <source>The player name &quot;%1&quot; is reserved by the system for a device.</source>
        <extracomment>%1 the name</extracomment>
        <translation>Spillernavnet &quot;%1&quot; er reserveret af systemet til en enhed.</translation>
    </message>
    <message>
        <source>The hand history was not written: the player name cannot name a file.</source>
        <translation>Spilhistorikken blev ikke skrevet: spillernavnet kan ikke bruges som filnavn.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read, so it is left as it is</source>
        <extracomment>%1 the preferences file, which was not written because it could not be read</extracomment>
        <translation>&quot;%1&quot; kunne ikke læses og bliver derfor ikke ændret</translation>
    </message>
</context>
<context>
    <name>TableRefusals</name>
    <message>
        <source>Not in this board&apos;s stored auctions. Hint shows a call that is; Free bidding in Preferences allows any call.</source>
        <extracomment>A refused call with the stored auctions: one short line under the bid box. &quot;Hint&quot; and &quot;Free bidding&quot; name the bid box&apos;s button and the choice in Preferences as translated there</extracomment>
        <translation>Meldingen findes ikke i spillets gemte meldeforløb. Hjælp viser en, der gør; Fri melding under Indstillinger tillader enhver melding.</translation>
    </message>
    <message>
        <source>A bid must be higher than the last bid.</source>
        <extracomment>A refused bid (free bidding)</extracomment>
        <translation>En melding skal være højere end den sidste melding.</translation>
    </message>
    <message>
        <source>Only an opponent&apos;s bid that is not doubled yet can be doubled.</source>
        <extracomment>A refused double (free bidding)</extracomment>
        <translation>Kun en modstanders melding, der ikke allerede er doblet, kan dobles.</translation>
    </message>
    <message>
        <source>Only the opponents&apos; double of your side&apos;s bid can be redoubled.</source>
        <extracomment>A refused redouble (free bidding)</extracomment>
        <translation>Kun modstandernes dobling af jeres egen melding kan redobles.</translation>
    </message>
    <message>
        <source>This seat is the computer&apos;s: give its own call (Hint shows it) or take back further.</source>
        <extracomment>After calls were taken back, a computer seat is to call and the user typed another call</extracomment>
        <translation>Denne plads spilles af computeren: giv dens egen melding (Hjælp viser den), eller tag mere tilbage.</translation>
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
        <extracomment>Shown when a bidding system that is not available is chosen; the system&apos;s name as the Bidding System menu shows it</extracomment>
        <translation>Dansk Plus bliver brugt</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Spilfører</translation>
    </message>
    <message>
        <source>This board&apos;s result is not saved yet. It is kept, and saved with the next board or when Karvane closes.</source>
        <extracomment>A full or read-only disk at the end of a board; the reasons follow in English</extracomment>
        <translation>Resultatet af dette spil er endnu ikke gemt. Det bevares og gemmes med næste spil, eller når Karvane lukkes.</translation>
    </message>
</context>
<context>
    <name>karvane::BidBox</name>
    <message>
        <source>Bid Box</source>
        <translation>Meldekasse</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Pas</translation>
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
        <translation>&amp;Meld</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>H&amp;jælp</translation>
    </message>
    <message>
        <source>Highlight and make the suggested bid</source>
        <translation>Fremhæv og afgiv den foreslåede melding</translation>
    </message>
    <message>
        <source>The suggested bid gets highlighted</source>
        <translation>Den foreslåede melding fremhæves</translation>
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
        <translation>Gemte meldeforløb</translation>
    </message>
    <message>
        <source>The computer&apos;s calls come from the board&apos;s stored auctions, and your calls must follow one of them</source>
        <translation>Computerens meldinger kommer fra spillets gemte meldeforløb, og dine meldinger skal følge et af dem</translation>
    </message>
    <message>
        <source>Free bidding</source>
        <extracomment>Also named in the line shown when a call is refused; keep the two alike</extracomment>
        <translation>Fri melding</translation>
    </message>
    <message>
        <source>Any legal call is accepted; once you leave the stored auctions, the computer bids on in the chosen bidding system</source>
        <translation>Enhver lovlig melding accepteres; når du forlader de gemte meldeforløb, melder computeren videre i det valgte meldesystem</translation>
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
        <translation>Spil</translation>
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
        <translation>N-S stik</translation>
    </message>
    <message>
        <source>E-W tricks</source>
        <translation>Ø-V stik</translation>
    </message>
</context>
<context>
    <name>karvane::ScoredBoardActions</name>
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
    <message>
        <source>DDS (double dummy solver)</source>
        <extracomment>The double-dummy solver library; keep &quot;DDS&quot;, its name</extracomment>
        <translation>DDS (dobbelt dummy-løser)</translation>
    </message>
</context>
<context>
    <name>karvane::TAnalysisWindow</name>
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
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A par contract and the side that declares it: &quot;4~S by N-S&quot;</extracomment>
        <translation>%1 af %2</translation>
    </message>
</context>
<context>
    <name>karvane::TDebugger</name>
    <message>
        <source>Test play</source>
        <translation>Testspil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Total losers: </source>
        <translation>Tabere i alt: </translation>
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
Duplikatbridgetræning mod et turneringsfelt.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>&amp;Next Hand</source>
        <translation>&amp;Næste spil</translation>
    </message>
    <message>
        <source>&amp;Prior Hand</source>
        <translation>&amp;Forrige spil</translation>
    </message>
    <message>
        <source>Go to Hand...</source>
        <translation>&amp;Gå til spil...</translation>
    </message>
    <message>
        <source>Prin&amp;t Hand</source>
        <translation>&amp;Udskriv spil</translation>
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
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Play &amp;Options</source>
        <translation>&amp;Spilvalg</translation>
    </message>
    <message>
        <source>Re&amp;play This Hand</source>
        <translation>&amp;Spil dette spil igen</translation>
    </message>
    <message>
        <source>Rebid This Hand</source>
        <translation>Meld dette spil igen</translation>
    </message>
    <message>
        <source>Show All &amp;4 Hands</source>
        <translation>Vis alle &amp;4 hænder</translation>
    </message>
    <message>
        <source>&amp;Hide N, E, and W Hands</source>
        <translation>S&amp;kjul N, Ø og V</translation>
    </message>
    <message>
        <source>&amp;Review Bidding</source>
        <translation>&amp;Gennemse meldingerne</translation>
    </message>
    <message>
        <source>&amp;Bidding System</source>
        <translation>Meldes&amp;ystem</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Spr&amp;og</translation>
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
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>User Guide - &amp;Danish</source>
        <translation>Brugervejledning - &amp;dansk</translation>
    </message>
    <message>
        <source>User Guide - &amp;English</source>
        <translation>Brugervejledning - &amp;engelsk</translation>
    </message>
    <message>
        <source>S&amp;tart Play</source>
        <translation>S&amp;tart spillet</translation>
    </message>
    <message>
        <source>Play the final contract</source>
        <translation>Spil slutkontrakten</translation>
    </message>
    <message>
        <source>&amp;Skip Play</source>
        <translation>Spring spillet o&amp;ver</translation>
    </message>
    <message>
        <source>Accept a standard play result for this hand</source>
        <translation>Godtag et standardresultat for dette spil</translation>
    </message>
    <message>
        <source>Ne&amp;xt Hand</source>
        <translation>&amp;Næste spil</translation>
    </message>
    <message>
        <source>Deal next hand</source>
        <translation>Giv det næste spil</translation>
    </message>
    <message>
        <source>&amp;Rebid</source>
        <translation>Meld &amp;igen</translation>
    </message>
    <message>
        <source>Erase all bids and start the bidding over</source>
        <translation>Slet alle meldinger og meld forfra</translation>
    </message>
    <message>
        <source>Play &amp;Next Hand</source>
        <translation>Spil &amp;næste spil</translation>
    </message>
    <message>
        <source>Replay &amp;This Hand</source>
        <translation>Spil &amp;dette spil igen</translation>
    </message>
    <message>
        <source>Replay this hand with the same contract</source>
        <translation>Spil dette spil igen med samme kontrakt</translation>
    </message>
    <message>
        <source>Rebid this hand with the selected bidding system</source>
        <translation>Meld dette spil igen med det valgte meldesystem</translation>
    </message>
    <message>
        <source>Cl&amp;ear Table</source>
        <translation>&amp;Ryd bordet</translation>
    </message>
    <message>
        <source>Clear all cards off the table</source>
        <translation>Fjern alle kort fra bordet</translation>
    </message>
    <message>
        <source>&amp;Finish Play</source>
        <translation>Spil færdi&amp;g</translation>
    </message>
    <message>
        <source>Have the program play all 4 hands for you</source>
        <translation>Lad programmet spille alle 4 hænder for dig</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>H&amp;jælp</translation>
    </message>
    <message>
        <source>Recommended card gets highlighted</source>
        <translation>Det anbefalede kort fremhæves</translation>
    </message>
    <message>
        <source>Play H&amp;int</source>
        <translation>Spil &amp;kortet</translation>
    </message>
    <message>
        <source>Highlighted card gets played</source>
        <translation>Det fremhævede kort spilles</translation>
    </message>
    <message>
        <source>Take &amp;Back</source>
        <translation>&amp;Tag tilbage</translation>
    </message>
    <message>
        <source>Take away the last card</source>
        <translation>Tag det sidste kort tilbage</translation>
    </message>
    <message>
        <source>C&amp;lear Bidding Review</source>
        <translation>&amp;Luk meldeforløbet</translation>
    </message>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Gem spil som PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analysér dette spil</translation>
    </message>
    <message>
        <source>User Guide - &amp;Norwegian</source>
        <translation>Brugervejledning - &amp;norsk</translation>
    </message>
    <message>
        <source>User Guide - &amp;French</source>
        <translation>Brugervejledning - &amp;fransk</translation>
    </message>
    <message>
        <source>User Guide - &amp;German</source>
        <translation>Brugervejledning - &amp;tysk</translation>
    </message>
    <message>
        <source>User Guide - &amp;Swedish</source>
        <translation>Brugervejledning - &amp;svensk</translation>
    </message>
    <message>
        <source>User Guide - &amp;Italian</source>
        <translation>Brugervejledning - &amp;italiensk</translation>
    </message>
    <message>
        <source>Choose your language here</source>
        <extracomment>Beside the first run&apos;s arrow at the Language menu</extracomment>
        <translation>Vælg dit sprog her</translation>
    </message>
    <message>
        <source>This board is not finished and will be lost. Exit anyway?</source>
        <translation>Dette spil er ikke færdigt og vil gå tabt. Vil du afslutte alligevel?</translation>
    </message>
</context>
<context>
    <name>karvane::TGetHand</name>
    <message>
        <source>Click the hand you want to play next</source>
        <translation>Klik på det spil, du vil spille nu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Kvalifikation</translation>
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
        <translation>&amp;Annuller</translation>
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
        <translation>Matchpoint</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <translation>MP i denne runde</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <translation>Pct. i denne runde</translation>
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
        <translation>Spil:</translation>
    </message>
    <message>
        <source>Dlr:</source>
        <translation>Giver:</translation>
    </message>
    <message>
        <source>Vul:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>Bid:</source>
        <translation>Kontr.:</translation>
    </message>
    <message>
        <source>Tricks:</source>
        <translation>Stik:</translation>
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
        <translation>Pas</translation>
    </message>
    <message>
        <source>Cards played at each trick</source>
        <translation>Kort spillet i hvert stik</translation>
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
        <translation>Antal</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Stik</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Hand record</source>
        <translation>Spiloversigt</translation>
    </message>
    <message>
        <source>Hand record %1 board %2.pdf</source>
        <translation>Spiloversigt %1 spil %2.pdf</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Spilfører</translation>
    </message>
</context>
<context>
    <name>karvane::TResultsForm</name>
    <message>
        <source>Qualification</source>
        <translation>Kvalifikation</translation>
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
        <translation>I alt</translation>
    </message>
    <message>
        <source>Total Hands</source>
        <translation>Spil i alt</translation>
    </message>
    <message>
        <source>Hands Played</source>
        <translation>Spillet</translation>
    </message>
    <message>
        <source>Low Hand</source>
        <translation>Dårligste</translation>
    </message>
    <message>
        <source>High Hand</source>
        <translation>Bedste</translation>
    </message>
    <message>
        <source>MPs</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pct</source>
        <translation>Pct.</translation>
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
        <translation>Stik</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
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
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Spilfører</translation>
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
    <message>
        <source>Card Faces</source>
        <translation>Kortforsider</translation>
    </message>
    <message>
        <source>&amp;Large indices</source>
        <translation>&amp;Store indeks</translation>
    </message>
    <message>
        <source>Larger rank and suit in the corner of every card</source>
        <translation>Større værdi og farve i hjørnet af hvert kort</translation>
    </message>
    <message>
        <source>&amp;Four-colour deck</source>
        <translation>&amp;Firefarvet kortspil</translation>
    </message>
    <message>
        <source>Clubs green and diamonds orange, on the cards and in the texts</source>
        <translation>Klør grønne og ruder orange, på kortene og i teksterne</translation>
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
    <message>
        <source>Click or press any key to begin</source>
        <translation>Klik eller tryk på en tast for at begynde</translation>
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
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>&amp;Replay Hand</source>
        <translation>&amp;Spil igen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
