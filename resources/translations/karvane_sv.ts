<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en_US">
<context>
    <name>CallMeaning</name>
    <message>
        <source>pass</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>naturligt</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>öppning</translation>
    </message>
    <message>
        <source>no opening</source>
        <translation>ingen öppning</translation>
    </message>
    <message>
        <source>weak two</source>
        <translation>svag tvåa</translation>
    </message>
    <message>
        <source>weak, with a 4+ minor</source>
        <translation>svag, med en 4+ lågfärg</translation>
    </message>
    <message>
        <source>pre-empt</source>
        <translation>spärrbud</translation>
    </message>
    <message>
        <source>strong, artificial</source>
        <translation>stark, konstlad</translation>
    </message>
    <message>
        <source>game forcing</source>
        <translation>utgångskrav</translation>
    </message>
    <message>
        <source>Acol two, 8 playing tricks</source>
        <translation>Acoltvåa, 8 spelstick</translation>
    </message>
    <message>
        <source>multi, weak two in hearts or spades</source>
        <translation>multi, svag tvåa i hjärter eller spader</translation>
    </message>
    <message>
        <source>new suit</source>
        <translation>ny färg</translation>
    </message>
    <message>
        <source>new suit, may be short</source>
        <translation>ny färg, kan vara kort</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>höjning</translation>
    </message>
    <message>
        <source>limit raise</source>
        <translation>limiterad höjning</translation>
    </message>
    <message>
        <source>invitational raise</source>
        <translation>inviterande höjning</translation>
    </message>
    <message>
        <source>raise to game</source>
        <translation>höjning till utgång</translation>
    </message>
    <message>
        <source>pre-emptive raise</source>
        <translation>spärrhöjning</translation>
    </message>
    <message>
        <source>pre-emptive raise to game</source>
        <translation>spärrhöjning till utgång</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>avslutande</translation>
    </message>
    <message>
        <source>invitational</source>
        <translation>inviterande</translation>
    </message>
    <message>
        <source>invites 6NT</source>
        <translation>inviterar till 6NT</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>ingen utgång</translation>
    </message>
    <message>
        <source>too weak to respond</source>
        <translation>för svag för att svara</translation>
    </message>
    <message>
        <source>rebid</source>
        <translation>återbud</translation>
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
        <translation>maximum</translation>
    </message>
    <message>
        <source>Stayman, asks for a 4-card major</source>
        <translation>Stayman, frågar efter en fyrkorts högfärg</translation>
    </message>
    <message>
        <source>no 4-card major</source>
        <translation>ingen fyrkorts högfärg</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>överföring</translation>
    </message>
    <message>
        <source>completes the transfer</source>
        <translation>fullföljer överföringen</translation>
    </message>
    <message>
        <source>maximum with 4-card support</source>
        <translation>maximum med fyrkortsstöd</translation>
    </message>
    <message>
        <source>choice of games</source>
        <translation>val av utgång</translation>
    </message>
    <message>
        <source>small slam</source>
        <translation>lillslam</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positivt</translation>
    </message>
    <message>
        <source>support, positive</source>
        <translation>stöd, positivt</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>avvaktande</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativt</translation>
    </message>
    <message>
        <source>asks for the suit</source>
        <translation>frågar efter färgen</translation>
    </message>
    <message>
        <source>asks about the opening</source>
        <translation>frågar om öppningen</translation>
    </message>
    <message>
        <source>pass or correct</source>
        <translation>pass eller rätta</translation>
    </message>
    <message>
        <source>weak two in hearts</source>
        <translation>svag tvåa i hjärter</translation>
    </message>
    <message>
        <source>weak two in spades</source>
        <translation>svag tvåa i spader</translation>
    </message>
    <message>
        <source>shows the minor</source>
        <translation>visar lågfärgen</translation>
    </message>
    <message>
        <source>accepts partner&apos;s decision</source>
        <translation>godtar partnerns beslut</translation>
    </message>
    <message>
        <source>overcall</source>
        <translation>inkliv</translation>
    </message>
    <message>
        <source>overcall, stopper in their suit</source>
        <translation>inkliv, håll i motståndarnas färg</translation>
    </message>
    <message>
        <source>weak jump overcall</source>
        <translation>svagt hoppinkliv</translation>
    </message>
    <message>
        <source>no overcall</source>
        <translation>inget inkliv</translation>
    </message>
    <message>
        <source>takeout double</source>
        <translation>upplysningsdubbelt</translation>
    </message>
    <message>
        <source>takeout double, strong</source>
        <translation>upplysningsdubbelt, starkt</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>straff</translation>
    </message>
    <message>
        <source>penalty pass</source>
        <translation>straffpass</translation>
    </message>
    <message>
        <source>leaves the double in</source>
        <translation>låter dubbelt stå</translation>
    </message>
    <message>
        <source>answers the double</source>
        <translation>svarar på dubbelt</translation>
    </message>
    <message>
        <source>stopper in their suit</source>
        <translation>håll i motståndarnas färg</translation>
    </message>
    <message>
        <source>negative double</source>
        <translation>negativt dubbelt</translation>
    </message>
    <message>
        <source>shows values</source>
        <translation>visar värden</translation>
    </message>
    <message>
        <source>competes</source>
        <translation>konkurrerar</translation>
    </message>
    <message>
        <source>sacrifice</source>
        <translation>offerbud</translation>
    </message>
    <message>
        <source>content</source>
        <translation>nöjd</translation>
    </message>
    <message>
        <source>nothing more to say</source>
        <translation>inget mer att säga</translation>
    </message>
    <message>
        <source>cheapest reply to a forcing bid</source>
        <translation>billigaste svar på ett kravbud</translation>
    </message>
    <message>
        <source>no more bidding</source>
        <translation>inga fler bud</translation>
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
        <translation>konstlad två klöver</translation>
    </message>
    <message>
        <source>Acol two</source>
        <translation>Acoltvåa</translation>
    </message>
    <message>
        <source>multi</source>
        <translation>multi</translation>
    </message>
    <message>
        <source>2NT ask</source>
        <translation>2NT-fråga</translation>
    </message>
    <message>
        <source>answer to 2NT</source>
        <translation>svar på 2NT</translation>
    </message>
    <message>
        <source>penalty double</source>
        <translation>straffdubbelt</translation>
    </message>
    <message>
        <source>redouble</source>
        <translation>redubbelt</translation>
    </message>
    <message>
        <source>%1+ clubs</source>
        <extracomment>At least %1 cards in the suit.</extracomment>
        <translation>%1+ klöver</translation>
    </message>
    <message>
        <source>%1+ diamonds</source>
        <translation>%1+ ruter</translation>
    </message>
    <message>
        <source>%1+ hearts</source>
        <translation>%1+ hjärter</translation>
    </message>
    <message>
        <source>%1+ spades</source>
        <translation>%1+ spader</translation>
    </message>
    <message>
        <source>short in clubs</source>
        <extracomment>At most two cards in the suit.</extracomment>
        <translation>kort i klöver</translation>
    </message>
    <message>
        <source>short in diamonds</source>
        <translation>kort i ruter</translation>
    </message>
    <message>
        <source>short in hearts</source>
        <translation>kort i hjärter</translation>
    </message>
    <message>
        <source>short in spades</source>
        <translation>kort i spader</translation>
    </message>
    <message>
        <source>balanced</source>
        <extracomment>Of a hand&apos;s shape: no singleton or void, at most one doubleton.</extracomment>
        <translation>balanserad</translation>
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
        <translation>%1-%2 poäng</translation>
    </message>
    <message>
        <source>%1+ points</source>
        <extracomment>At least %1 points counting high cards and length or shortness.</extracomment>
        <translation>%1+ poäng</translation>
    </message>
    <message>
        <source>0-%1 points</source>
        <extracomment>At most %1 points counting high cards and length or shortness.</extracomment>
        <translation>0-%1 poäng</translation>
    </message>
    <message>
        <source>forcing</source>
        <extracomment>Partner must bid again.</extracomment>
        <translation>krav</translation>
    </message>
    <message>
        <source>jump shift, forcing to game</source>
        <translation>hoppbud i ny färg, utgångskrav</translation>
    </message>
    <message>
        <source>splinter, support and a singleton or void</source>
        <translation>splinter, stöd och singel eller renons</translation>
    </message>
    <message>
        <source>Jacoby 2NT, game-forcing raise</source>
        <translation>Jacoby 2NT, utgångskravsstöd</translation>
    </message>
    <message>
        <source>singleton or void</source>
        <translation>singel eller renons</translation>
    </message>
    <message>
        <source>extra values</source>
        <translation>extra styrka</translation>
    </message>
    <message>
        <source>no shortness</source>
        <translation>ingen korthet</translation>
    </message>
    <message>
        <source>accepts the invitation</source>
        <translation>accepterar inviten</translation>
    </message>
    <message>
        <source>support</source>
        <translation>stöd</translation>
    </message>
    <message>
        <source>fourth suit, forcing to game</source>
        <translation>fjärde färg, utgångskrav</translation>
    </message>
    <message>
        <source>stopper in the suit</source>
        <translation>stopp i färgen</translation>
    </message>
    <message>
        <source>key-card Blackwood, asks for aces and the trump king</source>
        <translation>key-card Blackwood, frågar efter ess och trumfkungen</translation>
    </message>
    <message>
        <source>0 or 3 key cards</source>
        <translation>0 eller 3 nyckelkort</translation>
    </message>
    <message>
        <source>1 or 4 key cards</source>
        <translation>1 eller 4 nyckelkort</translation>
    </message>
    <message>
        <source>2 key cards without the trump queen</source>
        <translation>2 nyckelkort utan trumfdamen</translation>
    </message>
    <message>
        <source>2 key cards with the trump queen</source>
        <translation>2 nyckelkort med trumfdamen</translation>
    </message>
    <message>
        <source>asks for the trump queen</source>
        <translation>frågar efter trumfdamen</translation>
    </message>
    <message>
        <source>without the trump queen</source>
        <translation>utan trumfdamen</translation>
    </message>
    <message>
        <source>with the trump queen</source>
        <translation>med trumfdamen</translation>
    </message>
    <message>
        <source>asks for kings</source>
        <translation>frågar efter kungar</translation>
    </message>
    <message>
        <source>no king</source>
        <translation>ingen kung</translation>
    </message>
    <message>
        <source>1 king</source>
        <translation>1 kung</translation>
    </message>
    <message>
        <source>2 kings</source>
        <translation>2 kungar</translation>
    </message>
    <message>
        <source>3 kings</source>
        <translation>3 kungar</translation>
    </message>
    <message>
        <source>grand slam</source>
        <translation>storslam</translation>
    </message>
    <message>
        <source>two key cards missing</source>
        <translation>två nyckelkort saknas</translation>
    </message>
    <message>
        <source>cue bid, control in the suit, slam try</source>
        <translation>cuebid, kontroll i färgen, slamförsök</translation>
    </message>
    <message>
        <source>sign-off</source>
        <translation>avslut</translation>
    </message>
    <message>
        <source>Michaels cue bid, two-suited</source>
        <translation>Michaels cuebid, tvåfärgshand</translation>
    </message>
    <message>
        <source>unusual 2NT, the two lowest unbid suits</source>
        <translation>unusual 2NT, de två lägsta objudna färgerna</translation>
    </message>
    <message>
        <source>13-15 balanced, or a strong hand</source>
        <translation>13-15 balanserad, eller en stark hand</translation>
    </message>
    <message>
        <source>lead-directing</source>
        <translation>utspelsdirigerande</translation>
    </message>
    <message>
        <source>re-opening double</source>
        <translation>återöppningsdubbelt</translation>
    </message>
    <message>
        <source>prefers this suit</source>
        <translation>föredrar denna färg</translation>
    </message>
    <message>
        <source>cue bid, a good raise</source>
        <translation>cuebid, bra höjning</translation>
    </message>
    <message>
        <source>cue bid, a good raise or a strong hand</source>
        <translation>cuebid, bra höjning eller en stark hand</translation>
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
        <translation>fjärde färg krav</translation>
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
        <translation>svar på frågan om trumfdamen</translation>
    </message>
    <message>
        <source>answer to the king ask</source>
        <translation>svar på kungfrågan</translation>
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
        <translation>cuebid i deras färg</translation>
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
        <translation>utspelsdirigerande dubbelt</translation>
    </message>
    <message>
        <source>double of the multi</source>
        <translation>dubbelt av multi</translation>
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
        <translation>Sidan kunde inte skickas till &quot;%1&quot;: utskriften startade inte.</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job failed.</source>
        <translation>Sidan kunde inte skickas till &quot;%1&quot;: utskriften misslyckades.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Kunde inte skriva &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: the file is empty.</source>
        <translation>Kunde inte skriva &quot;%1&quot;: filen är tom.</translation>
    </message>
    <message>
        <source>No printer is available - save the page as PDF</source>
        <translation>Ingen skrivare är tillgänglig - spara sidan som PDF</translation>
    </message>
    <message>
        <source>Print the page on &quot;%1&quot;?</source>
        <translation>Skriva ut sidan på &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>S&amp;para som PDF...</translation>
    </message>
    <message>
        <source>Save the page as PDF</source>
        <translation>Spara sidan som PDF</translation>
    </message>
</context>
<context>
    <name>ProblemTexts</name>
    <message>
        <source>cannot create the temporary file</source>
        <translation>den tillfälliga filen kan inte skapas</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>skrivningen misslyckades</translation>
    </message>
    <message>
        <source>flush failed</source>
        <translation>sparandet till disken misslyckades</translation>
    </message>
    <message>
        <source>close failed</source>
        <translation>stängningen misslyckades</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>namnbytet misslyckades</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>filen kan inte öppnas</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>filen kan inte låsas</translation>
    </message>
    <message>
        <source>cannot read its size</source>
        <translation>storleken kan inte läsas</translation>
    </message>
    <message>
        <source>cannot read its end</source>
        <translation>slutet kan inte läsas</translation>
    </message>
    <message>
        <source>cannot remove a game cut short</source>
        <translation>en avbruten giv kan inte tas bort</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Filen eller mappen finns inte</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Åtkomst nekad</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Disken är skrivskyddad</translation>
    </message>
    <message>
        <source>No space left on the disk</source>
        <translation>Det finns inget utrymme kvar på disken</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvoten är överskriden</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Det är en mapp</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>En del av sökvägen är inte en mapp</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Namnet är för långt</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>In-/utdatafel</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2: %3</source>
        <extracomment>%1 the file, %2 the step that failed, %3 the system&apos;s reason</extracomment>
        <translation>Det gick inte att skriva ”%1”: %2: %3</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;</source>
        <translation>Det gick inte att läsa ”%1”</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>Det gick inte att läsa ”%1”: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; was not written: %2</source>
        <extracomment>%1 the score file, %2 why it was held back</extracomment>
        <translation>Resultatfilen ”%1” skrevs inte: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has 1 line that could not be read. It is left out of the results and kept in the file as it is:</source>
        <translation>Resultatfilen ”%1” har 1 rad som inte kunde läsas. Den utelämnas ur resultaten och står kvar i filen som den är:</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has %2 lines that could not be read. They are left out of the results and kept in the file as they are:</source>
        <extracomment>%1 the score file, %2 the number of lines</extracomment>
        <translation>Resultatfilen ”%1” har %2 rader som inte kunde läsas. De utelämnas ur resultaten och står kvar i filen som de är:</translation>
    </message>
    <message>
        <source>The player name is empty.</source>
        <translation>Spelarnamnet är tomt.</translation>
    </message>
    <message>
        <source>The player name is longer than %1 characters.</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>Spelarnamnet är längre än %1 tecken.</translation>
    </message>
    <message>
        <source>The player name contains a control character.</source>
        <translation>Spelarnamnet innehåller ett styrtecken.</translation>
    </message>
    <message>
        <source>The player name contains &quot;%1&quot;, which a file name cannot hold.</source>
        <extracomment>%1 the character</extracomment>
        <translation>Spelarnamnet innehåller ”%1”, som ett filnamn inte kan innehålla.</translation>
    </message>
    <message>
        <source>The player name contains &quot;..&quot;, which could lead out of the data folder.</source>
        <translation>Spelarnamnet innehåller ”..”, som kunde leda ut ur datamappen.</translation>
    </message>
    <message>
        <source>The player name begins with a full stop (a hidden file).</source>
        <translation>Spelarnamnet börjar med en punkt (en dold fil).</translation>
    </message>
    <message>
        <source>The player name &quot;%1&quot; is reserved by the system for a device.</source>
        <extracomment>%1 the name</extracomment>
        <translation>Spelarnamnet ”%1” är reserverat av systemet för en enhet.</translation>
    </message>
    <message>
        <source>The hand history was not written: the player name cannot name a file.</source>
        <translation>Spelhistoriken skrevs inte: spelarnamnet kan inte användas som filnamn.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read, so it is left as it is</source>
        <extracomment>%1 the preferences file, which was not written because it could not be read</extracomment>
        <translation>”%1” kunde inte läsas och lämnas därför orörd</translation>
    </message>
</context>
<context>
    <name>TableRefusals</name>
    <message>
        <source>Not in this board&apos;s stored auctions. Hint shows a call that is; Free bidding in Preferences allows any call.</source>
        <extracomment>A refused call with the stored auctions: one short line under the bid box. &quot;Hint&quot; and &quot;Free bidding&quot; name the bid box&apos;s button and the choice in Preferences as translated there</extracomment>
        <translation>Budet finns inte i givets sparade budgivningar. Hjälp visar ett som gör det; Fri budgivning under Inställningar tillåter alla bud.</translation>
    </message>
    <message>
        <source>A bid must be higher than the last bid.</source>
        <extracomment>A refused bid (free bidding)</extracomment>
        <translation>Ett bud måste vara högre än det senaste budet.</translation>
    </message>
    <message>
        <source>Only an opponent&apos;s bid that is not doubled yet can be doubled.</source>
        <extracomment>A refused double (free bidding)</extracomment>
        <translation>Bara ett motståndarbud som inte redan är dubblat kan dubblas.</translation>
    </message>
    <message>
        <source>Only the opponents&apos; double of your side&apos;s bid can be redoubled.</source>
        <extracomment>A refused redouble (free bidding)</extracomment>
        <translation>Bara motståndarnas dubbelt på er egen sidas bud kan redubblas.</translation>
    </message>
    <message>
        <source>This seat is the computer&apos;s: give its own call (Hint shows it) or take back further.</source>
        <extracomment>After calls were taken back, a computer seat is to call and the user typed another call</extracomment>
        <translation>Den här platsen spelas av datorn: ge dess eget bud (Hjälp visar det) eller ta tillbaka mer.</translation>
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
        <translation>Ö-V</translation>
    </message>
    <message>
        <source>Both</source>
        <extracomment>Vulnerability: both sides vulnerable</extracomment>
        <translation>Alla</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>The word before the declarer, shown in lower case: &quot;4S by North&quot;</extracomment>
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
        <translation>D</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <extracomment>Redouble, in the auction review (at most 6 characters)</extracomment>
        <translation>RD</translation>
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
        <extracomment>Shown when a bidding system that is not available is chosen; the system&apos;s name as the Bidding System menu shows it</extracomment>
        <translation>Dansk Plus används</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Spelförare</translation>
    </message>
    <message>
        <source>This board&apos;s result is not saved yet. It is kept, and saved with the next board or when Karvane closes.</source>
        <extracomment>A full or read-only disk at the end of a board; the reasons follow in English</extracomment>
        <translation>Resultatet av den här given är inte sparat än. Det behålls och sparas med nästa giv eller när Karvane stängs.</translation>
    </message>
</context>
<context>
    <name>karvane::BidBox</name>
    <message>
        <source>Bid Box</source>
        <translation>Budlåda</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Pass</translation>
    </message>
    <message>
        <source>&amp;X Dbl</source>
        <translation>&amp;X Dubbelt</translation>
    </message>
    <message>
        <source>&amp;XX ReDbl</source>
        <translation>&amp;XX Redubbelt</translation>
    </message>
    <message>
        <source>&amp;Make Bid</source>
        <translation>Bjud åt &amp;mig</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>H&amp;jälp</translation>
    </message>
    <message>
        <source>Highlight and make the suggested bid</source>
        <translation>Markera och lägg det föreslagna budet</translation>
    </message>
    <message>
        <source>The suggested bid gets highlighted</source>
        <translation>Det föreslagna budet markeras</translation>
    </message>
</context>
<context>
    <name>karvane::BiddingModeBox</name>
    <message>
        <source>Bidding</source>
        <extracomment>Title of the choice between the stored auctions and free bidding</extracomment>
        <translation>Budgivning</translation>
    </message>
    <message>
        <source>Stored auctions</source>
        <translation>Sparade budgivningar</translation>
    </message>
    <message>
        <source>The computer&apos;s calls come from the board&apos;s stored auctions, and your calls must follow one of them</source>
        <translation>Datorns bud kommer från givets sparade budgivningar, och dina bud måste följa en av dem</translation>
    </message>
    <message>
        <source>Free bidding</source>
        <extracomment>Also named in the line shown when a call is refused; keep the two alike</extracomment>
        <translation>Fri budgivning</translation>
    </message>
    <message>
        <source>Any legal call is accepted; once you leave the stored auctions, the computer bids on in the chosen bidding system</source>
        <translation>Alla tillåtna bud godtas; när du lämnar de sparade budgivningarna bjuder datorn vidare i det valda budsystemet</translation>
    </message>
</context>
<context>
    <name>karvane::BoardPanel</name>
    <message>
        <source>Duplicate Board</source>
        <translation>Duplikatbricka</translation>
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
        <translation>Ö</translation>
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
        <translation>Giv</translation>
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
        <translation>N-S stick</translation>
    </message>
    <message>
        <source>E-W tricks</source>
        <translation>Ö-V stick</translation>
    </message>
</context>
<context>
    <name>karvane::ScoredBoardActions</name>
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
    <message>
        <source>DDS (double dummy solver)</source>
        <extracomment>The double-dummy solver library; keep &quot;DDS&quot;, its name</extracomment>
        <translation>DDS (lösare för öppna kort)</translation>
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
        <translation>Testspel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Total losers: </source>
        <translation>Förlorare: </translation>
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
Träning i tävlingsbridge mot ett turneringsfält.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Next Hand</source>
        <translation>&amp;Nästa giv</translation>
    </message>
    <message>
        <source>&amp;Prior Hand</source>
        <translation>&amp;Föregående giv</translation>
    </message>
    <message>
        <source>Go to Hand...</source>
        <translation>&amp;Gå till giv...</translation>
    </message>
    <message>
        <source>Prin&amp;t Hand</source>
        <translation>Skriv &amp;ut giv</translation>
    </message>
    <message>
        <source>&amp;Session Results</source>
        <translation>&amp;Resultat för omgången</translation>
    </message>
    <message>
        <source>Tournament Results</source>
        <translation>&amp;Turneringsresultat</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Play &amp;Options</source>
        <translation>&amp;Spelval</translation>
    </message>
    <message>
        <source>Re&amp;play This Hand</source>
        <translation>&amp;Spela given igen</translation>
    </message>
    <message>
        <source>Rebid This Hand</source>
        <translation>Bjud given igen</translation>
    </message>
    <message>
        <source>Show All &amp;4 Hands</source>
        <translation>Visa alla &amp;4 händer</translation>
    </message>
    <message>
        <source>&amp;Hide N, E, and W Hands</source>
        <translation>&amp;Dölj N, Ö och V</translation>
    </message>
    <message>
        <source>&amp;Review Bidding</source>
        <translation>&amp;Granska budgivningen</translation>
    </message>
    <message>
        <source>&amp;Bidding System</source>
        <translation>&amp;Budsystem</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Spr&amp;åk</translation>
    </message>
    <message>
        <source>&amp;English(U.S.)</source>
        <translation>&amp;Engelska (USA)</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danska</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norska</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Franska</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Tyska</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Svenska</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italienska</translation>
    </message>
    <message>
        <source>English (U.K.)</source>
        <translation>Engelska (&amp;UK)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>User Guide - &amp;Danish</source>
        <translation>Användarhandbok - &amp;danska</translation>
    </message>
    <message>
        <source>User Guide - &amp;English</source>
        <translation>Användarhandbok - &amp;engelska</translation>
    </message>
    <message>
        <source>S&amp;tart Play</source>
        <translation>S&amp;tarta spelet</translation>
    </message>
    <message>
        <source>Play the final contract</source>
        <translation>Spela slutkontraktet</translation>
    </message>
    <message>
        <source>&amp;Skip Play</source>
        <translation>H&amp;oppa över spelet</translation>
    </message>
    <message>
        <source>Accept a standard play result for this hand</source>
        <translation>Godta ett standardresultat för denna giv</translation>
    </message>
    <message>
        <source>Ne&amp;xt Hand</source>
        <translation>&amp;Nästa giv</translation>
    </message>
    <message>
        <source>Deal next hand</source>
        <translation>Ge nästa giv</translation>
    </message>
    <message>
        <source>&amp;Rebid</source>
        <translation>Bjud &amp;igen</translation>
    </message>
    <message>
        <source>Erase all bids and start the bidding over</source>
        <translation>Radera alla bud och börja budgivningen om</translation>
    </message>
    <message>
        <source>Play &amp;Next Hand</source>
        <translation>Spela &amp;nästa giv</translation>
    </message>
    <message>
        <source>Replay &amp;This Hand</source>
        <translation>Spela &amp;given igen</translation>
    </message>
    <message>
        <source>Replay this hand with the same contract</source>
        <translation>Spela given igen med samma kontrakt</translation>
    </message>
    <message>
        <source>Rebid this hand with the selected bidding system</source>
        <translation>Bjud given igen med det valda budsystemet</translation>
    </message>
    <message>
        <source>Cl&amp;ear Table</source>
        <translation>&amp;Rensa bordet</translation>
    </message>
    <message>
        <source>Clear all cards off the table</source>
        <translation>Ta bort alla kort från bordet</translation>
    </message>
    <message>
        <source>&amp;Finish Play</source>
        <translation>Spela &amp;klart</translation>
    </message>
    <message>
        <source>Have the program play all 4 hands for you</source>
        <translation>Låt programmet spela alla 4 händer åt dig</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>H&amp;jälp</translation>
    </message>
    <message>
        <source>Recommended card gets highlighted</source>
        <translation>Det rekommenderade kortet markeras</translation>
    </message>
    <message>
        <source>Play H&amp;int</source>
        <translation>Spela &amp;valt kort</translation>
    </message>
    <message>
        <source>Highlighted card gets played</source>
        <translation>Det markerade kortet spelas</translation>
    </message>
    <message>
        <source>Take &amp;Back</source>
        <translation>&amp;Ta tillbaka</translation>
    </message>
    <message>
        <source>Take away the last card</source>
        <translation>Ta tillbaka det sista kortet</translation>
    </message>
    <message>
        <source>C&amp;lear Bidding Review</source>
        <translation>Dö&amp;lj budgivningen</translation>
    </message>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Spara giv som PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analysera given</translation>
    </message>
    <message>
        <source>User Guide - &amp;Norwegian</source>
        <translation>Användarhandbok - &amp;norska</translation>
    </message>
    <message>
        <source>User Guide - &amp;French</source>
        <translation>Användarhandbok - &amp;franska</translation>
    </message>
    <message>
        <source>User Guide - &amp;German</source>
        <translation>Användarhandbok - &amp;tyska</translation>
    </message>
    <message>
        <source>User Guide - &amp;Swedish</source>
        <translation>Användarhandbok - &amp;svenska</translation>
    </message>
    <message>
        <source>User Guide - &amp;Italian</source>
        <translation>Användarhandbok - &amp;italienska</translation>
    </message>
    <message>
        <source>Choose your language here</source>
        <extracomment>Beside the first run&apos;s arrow at the Language menu</extracomment>
        <translation>Välj ditt språk här</translation>
    </message>
    <message>
        <source>This board is not finished and will be lost. Exit anyway?</source>
        <translation>Den här given är inte klar och går förlorad. Avsluta ändå?</translation>
    </message>
</context>
<context>
    <name>karvane::TGetHand</name>
    <message>
        <source>Click the hand you want to play next</source>
        <translation>Klicka på den giv du vill spela nu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Avdelning</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Kvalificering</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Semifinal</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Omgång</translation>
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
        <source>Match Points</source>
        <translation>Matchpoäng</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <translation>MP i denna omgång</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <translation>Procent i denna omgång</translation>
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
        <translation>Ö-V</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Deal:</source>
        <translation>Giv:</translation>
    </message>
    <message>
        <source>Dlr:</source>
        <translation>Givare:</translation>
    </message>
    <message>
        <source>Vul:</source>
        <translation>Zon:</translation>
    </message>
    <message>
        <source>Bid:</source>
        <translation>Kontr.:</translation>
    </message>
    <message>
        <source>Tricks:</source>
        <translation>Stick:</translation>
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
        <translation>Kort spelade i varje stick</translation>
    </message>
    <message>
        <source>Dbl</source>
        <translation>D</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <translation>RD</translation>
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
        <translation>Stick</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Hand record</source>
        <translation>Givrapport</translation>
    </message>
    <message>
        <source>Hand record %1 board %2.pdf</source>
        <translation>Givrapport %1 giv %2.pdf</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Spelförare</translation>
    </message>
</context>
<context>
    <name>karvane::TResultsForm</name>
    <message>
        <source>Qualification</source>
        <translation>Kvalificering</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Semifinal</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Omgång</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Total Hands</source>
        <translation>Givar</translation>
    </message>
    <message>
        <source>Hands Played</source>
        <translation>Spelade</translation>
    </message>
    <message>
        <source>Low Hand</source>
        <translation>Sämsta</translation>
    </message>
    <message>
        <source>High Hand</source>
        <translation>Bästa</translation>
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
        <translation>Nr</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Stick</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Session results %1 %2.pdf</source>
        <translation>Resultat för omgången %1 %2.pdf</translation>
    </message>
    <message>
        <source>Karvane - Session Results</source>
        <translation>Karvane - Resultat för omgången</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Avdelning</translation>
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
        <translation>Spelförare</translation>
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
    <message>
        <source>Card Faces</source>
        <translation>Kortframsidor</translation>
    </message>
    <message>
        <source>&amp;Large indices</source>
        <translation>&amp;Stora index</translation>
    </message>
    <message>
        <source>Larger rank and suit in the corner of every card</source>
        <translation>Större valör och färg i hörnet på varje kort</translation>
    </message>
    <message>
        <source>&amp;Four-colour deck</source>
        <translation>&amp;Fyrfärgad kortlek</translation>
    </message>
    <message>
        <source>Clubs green and diamonds orange, on the cards and in the texts</source>
        <translation>Klöver gröna och ruter orange, på korten och i texterna</translation>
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
    <message>
        <source>Click or press any key to begin</source>
        <translation>Klicka eller tryck på en tangent för att börja</translation>
    </message>
</context>
<context>
    <name>karvane::TTotalResults</name>
    <message>
        <source>Tournament results.pdf</source>
        <translation>Turneringsresultat.pdf</translation>
    </message>
    <message>
        <source>Tournament Results </source>
        <translation>Turneringsresultat </translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>&amp;Replay Hand</source>
        <translation>Spela &amp;igen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
