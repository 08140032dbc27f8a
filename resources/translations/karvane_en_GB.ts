<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_US">
<context>
    <name>CallMeaning</name>
    <message>
        <source>pass</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>natural</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>opening</translation>
    </message>
    <message>
        <source>no opening</source>
        <translation>no opening</translation>
    </message>
    <message>
        <source>weak two</source>
        <translation>weak two</translation>
    </message>
    <message>
        <source>weak, with a 4+ minor</source>
        <translation>weak, with a 4+ minor</translation>
    </message>
    <message>
        <source>pre-empt</source>
        <translation>pre-empt</translation>
    </message>
    <message>
        <source>strong, artificial</source>
        <translation>strong, artificial</translation>
    </message>
    <message>
        <source>game forcing</source>
        <translation>game forcing</translation>
    </message>
    <message>
        <source>Acol two, 8 playing tricks</source>
        <translation>Acol two, 8 playing tricks</translation>
    </message>
    <message>
        <source>multi, weak two in hearts or spades</source>
        <translation>multi, weak two in hearts or spades</translation>
    </message>
    <message>
        <source>new suit</source>
        <translation>new suit</translation>
    </message>
    <message>
        <source>new suit, may be short</source>
        <translation>new suit, may be short</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>raise</translation>
    </message>
    <message>
        <source>limit raise</source>
        <translation>limit raise</translation>
    </message>
    <message>
        <source>invitational raise</source>
        <translation>invitational raise</translation>
    </message>
    <message>
        <source>raise to game</source>
        <translation>raise to game</translation>
    </message>
    <message>
        <source>pre-emptive raise</source>
        <translation>pre-emptive raise</translation>
    </message>
    <message>
        <source>pre-emptive raise to game</source>
        <translation>pre-emptive raise to game</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>to play</translation>
    </message>
    <message>
        <source>invitational</source>
        <translation>invitational</translation>
    </message>
    <message>
        <source>invites 6NT</source>
        <translation>invites 6NT</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>no game</translation>
    </message>
    <message>
        <source>too weak to respond</source>
        <translation>too weak to respond</translation>
    </message>
    <message>
        <source>rebid</source>
        <translation>rebid</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>reverse</translation>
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
        <translation>Stayman, asks for a 4-card major</translation>
    </message>
    <message>
        <source>no 4-card major</source>
        <translation>no 4-card major</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>transfer</translation>
    </message>
    <message>
        <source>completes the transfer</source>
        <translation>completes the transfer</translation>
    </message>
    <message>
        <source>maximum with 4-card support</source>
        <translation>maximum with 4-card support</translation>
    </message>
    <message>
        <source>choice of games</source>
        <translation>choice of games</translation>
    </message>
    <message>
        <source>small slam</source>
        <translation>small slam</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>support, positive</source>
        <translation>support, positive</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>asks for the suit</source>
        <translation>asks for the suit</translation>
    </message>
    <message>
        <source>asks about the opening</source>
        <translation>asks about the opening</translation>
    </message>
    <message>
        <source>pass or correct</source>
        <translation>pass or correct</translation>
    </message>
    <message>
        <source>weak two in hearts</source>
        <translation>weak two in hearts</translation>
    </message>
    <message>
        <source>weak two in spades</source>
        <translation>weak two in spades</translation>
    </message>
    <message>
        <source>shows the minor</source>
        <translation>shows the minor</translation>
    </message>
    <message>
        <source>accepts partner&apos;s decision</source>
        <translation>accepts partner&apos;s decision</translation>
    </message>
    <message>
        <source>overcall</source>
        <translation>overcall</translation>
    </message>
    <message>
        <source>overcall, stopper in their suit</source>
        <translation>overcall, stopper in their suit</translation>
    </message>
    <message>
        <source>weak jump overcall</source>
        <translation>weak jump overcall</translation>
    </message>
    <message>
        <source>no overcall</source>
        <translation>no overcall</translation>
    </message>
    <message>
        <source>takeout double</source>
        <translation>take-out double</translation>
    </message>
    <message>
        <source>takeout double, strong</source>
        <translation>take-out double, strong</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>penalty</translation>
    </message>
    <message>
        <source>penalty pass</source>
        <translation>penalty pass</translation>
    </message>
    <message>
        <source>leaves the double in</source>
        <translation>leaves the double in</translation>
    </message>
    <message>
        <source>answers the double</source>
        <translation>answers the double</translation>
    </message>
    <message>
        <source>stopper in their suit</source>
        <translation>stopper in their suit</translation>
    </message>
    <message>
        <source>negative double</source>
        <translation>negative double</translation>
    </message>
    <message>
        <source>shows values</source>
        <translation>shows values</translation>
    </message>
    <message>
        <source>competes</source>
        <translation>competes</translation>
    </message>
    <message>
        <source>sacrifice</source>
        <translation>sacrifice</translation>
    </message>
    <message>
        <source>content</source>
        <translation>content</translation>
    </message>
    <message>
        <source>nothing more to say</source>
        <translation>nothing more to say</translation>
    </message>
    <message>
        <source>cheapest reply to a forcing bid</source>
        <translation>cheapest reply to a forcing bid</translation>
    </message>
    <message>
        <source>no more bidding</source>
        <translation>no more bidding</translation>
    </message>
    <message>
        <source>Stayman</source>
        <translation>Stayman</translation>
    </message>
    <message>
        <source>answer to Stayman</source>
        <translation>answer to Stayman</translation>
    </message>
    <message>
        <source>artificial two clubs</source>
        <translation>artificial two clubs</translation>
    </message>
    <message>
        <source>Acol two</source>
        <translation>Acol two</translation>
    </message>
    <message>
        <source>multi</source>
        <translation>multi</translation>
    </message>
    <message>
        <source>2NT ask</source>
        <translation>2NT ask</translation>
    </message>
    <message>
        <source>answer to 2NT</source>
        <translation>answer to 2NT</translation>
    </message>
    <message>
        <source>penalty double</source>
        <translation>penalty double</translation>
    </message>
    <message>
        <source>redouble</source>
        <translation>redouble</translation>
    </message>
    <message>
        <source>%1+ clubs</source>
        <extracomment>At least %1 cards in the suit.</extracomment>
        <translation>%1+ clubs</translation>
    </message>
    <message>
        <source>%1+ diamonds</source>
        <translation>%1+ diamonds</translation>
    </message>
    <message>
        <source>%1+ hearts</source>
        <translation>%1+ hearts</translation>
    </message>
    <message>
        <source>%1+ spades</source>
        <translation>%1+ spades</translation>
    </message>
    <message>
        <source>short in clubs</source>
        <extracomment>At most two cards in the suit.</extracomment>
        <translation>short in clubs</translation>
    </message>
    <message>
        <source>short in diamonds</source>
        <translation>short in diamonds</translation>
    </message>
    <message>
        <source>short in hearts</source>
        <translation>short in hearts</translation>
    </message>
    <message>
        <source>short in spades</source>
        <translation>short in spades</translation>
    </message>
    <message>
        <source>balanced</source>
        <extracomment>Of a hand&apos;s shape: no singleton or void, at most one doubleton.</extracomment>
        <translation>balanced</translation>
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
        <translation>%1-%2 points</translation>
    </message>
    <message>
        <source>%1+ points</source>
        <extracomment>At least %1 points counting high cards and length or shortness.</extracomment>
        <translation>%1+ points</translation>
    </message>
    <message>
        <source>0-%1 points</source>
        <extracomment>At most %1 points counting high cards and length or shortness.</extracomment>
        <translation>0-%1 points</translation>
    </message>
    <message>
        <source>forcing</source>
        <extracomment>Partner must bid again.</extracomment>
        <translation>forcing</translation>
    </message>
    <message>
        <source>jump shift, forcing to game</source>
        <translation>jump shift, forcing to game</translation>
    </message>
    <message>
        <source>splinter, support and a singleton or void</source>
        <translation>splinter, support and a singleton or void</translation>
    </message>
    <message>
        <source>Jacoby 2NT, game-forcing raise</source>
        <translation>Jacoby 2NT, game-forcing raise</translation>
    </message>
    <message>
        <source>singleton or void</source>
        <translation>singleton or void</translation>
    </message>
    <message>
        <source>extra values</source>
        <translation>extra values</translation>
    </message>
    <message>
        <source>no shortness</source>
        <translation>no shortness</translation>
    </message>
    <message>
        <source>accepts the invitation</source>
        <translation>accepts the invitation</translation>
    </message>
    <message>
        <source>support</source>
        <translation>support</translation>
    </message>
    <message>
        <source>fourth suit, forcing to game</source>
        <translation>fourth suit, forcing to game</translation>
    </message>
    <message>
        <source>stopper in the suit</source>
        <translation>stopper in the suit</translation>
    </message>
    <message>
        <source>key-card Blackwood, asks for aces and the trump king</source>
        <translation>key-card Blackwood, asks for aces and the trump king</translation>
    </message>
    <message>
        <source>0 or 3 key cards</source>
        <translation>0 or 3 key cards</translation>
    </message>
    <message>
        <source>1 or 4 key cards</source>
        <translation>1 or 4 key cards</translation>
    </message>
    <message>
        <source>2 key cards without the trump queen</source>
        <translation>2 key cards without the trump queen</translation>
    </message>
    <message>
        <source>2 key cards with the trump queen</source>
        <translation>2 key cards with the trump queen</translation>
    </message>
    <message>
        <source>asks for the trump queen</source>
        <translation>asks for the trump queen</translation>
    </message>
    <message>
        <source>without the trump queen</source>
        <translation>without the trump queen</translation>
    </message>
    <message>
        <source>with the trump queen</source>
        <translation>with the trump queen</translation>
    </message>
    <message>
        <source>asks for kings</source>
        <translation>asks for kings</translation>
    </message>
    <message>
        <source>no king</source>
        <translation>no king</translation>
    </message>
    <message>
        <source>1 king</source>
        <translation>1 king</translation>
    </message>
    <message>
        <source>2 kings</source>
        <translation>2 kings</translation>
    </message>
    <message>
        <source>3 kings</source>
        <translation>3 kings</translation>
    </message>
    <message>
        <source>grand slam</source>
        <translation>grand slam</translation>
    </message>
    <message>
        <source>two key cards missing</source>
        <translation>two key cards missing</translation>
    </message>
    <message>
        <source>cue bid, control in the suit, slam try</source>
        <translation>cue bid, control in the suit, slam try</translation>
    </message>
    <message>
        <source>sign-off</source>
        <translation>sign-off</translation>
    </message>
    <message>
        <source>Michaels cue bid, two-suited</source>
        <translation>Michaels cue bid, two-suited</translation>
    </message>
    <message>
        <source>unusual 2NT, the two lowest unbid suits</source>
        <translation>unusual 2NT, the two lowest unbid suits</translation>
    </message>
    <message>
        <source>13-15 balanced, or a strong hand</source>
        <translation>13-15 balanced, or a strong hand</translation>
    </message>
    <message>
        <source>lead-directing</source>
        <translation>lead-directing</translation>
    </message>
    <message>
        <source>re-opening double</source>
        <translation>re-opening double</translation>
    </message>
    <message>
        <source>prefers this suit</source>
        <translation>prefers this suit</translation>
    </message>
    <message>
        <source>cue bid, a good raise</source>
        <translation>cue bid, a good raise</translation>
    </message>
    <message>
        <source>cue bid, a good raise or a strong hand</source>
        <translation>cue bid, a good raise or a strong hand</translation>
    </message>
    <message>
        <source>Jacoby 2NT</source>
        <translation>Jacoby 2NT</translation>
    </message>
    <message>
        <source>answer to Jacoby 2NT</source>
        <translation>answer to Jacoby 2NT</translation>
    </message>
    <message>
        <source>splinter</source>
        <translation>splinter</translation>
    </message>
    <message>
        <source>fourth suit forcing</source>
        <translation>fourth suit forcing</translation>
    </message>
    <message>
        <source>key-card Blackwood</source>
        <translation>key-card Blackwood</translation>
    </message>
    <message>
        <source>answer to key-card Blackwood</source>
        <translation>answer to key-card Blackwood</translation>
    </message>
    <message>
        <source>answer to the queen ask</source>
        <translation>answer to the queen ask</translation>
    </message>
    <message>
        <source>answer to the king ask</source>
        <translation>answer to the king ask</translation>
    </message>
    <message>
        <source>cue bid</source>
        <translation>cue bid</translation>
    </message>
    <message>
        <source>quantitative 4NT</source>
        <translation>quantitative 4NT</translation>
    </message>
    <message>
        <source>cue bid of their suit</source>
        <translation>cue bid of their suit</translation>
    </message>
    <message>
        <source>Michaels cue bid</source>
        <translation>Michaels cue bid</translation>
    </message>
    <message>
        <source>unusual 2NT</source>
        <translation>unusual 2NT</translation>
    </message>
    <message>
        <source>lead-directing double</source>
        <translation>lead-directing double</translation>
    </message>
    <message>
        <source>double of the multi</source>
        <translation>double of the multi</translation>
    </message>
</context>
<context>
    <name>PageOutput</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job did not start.</source>
        <translation>The page could not be sent to &quot;%1&quot;: the job did not start.</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job failed.</source>
        <translation>The page could not be sent to &quot;%1&quot;: the job failed.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Could not write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: the file is empty.</source>
        <translation>Could not write &quot;%1&quot;: the file is empty.</translation>
    </message>
    <message>
        <source>No printer is available - save the page as PDF</source>
        <translation>No printer is available - save the page as PDF</translation>
    </message>
    <message>
        <source>Print the page on &quot;%1&quot;?</source>
        <translation>Print the page on &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Save as PDF...</translation>
    </message>
    <message>
        <source>Save the page as PDF</source>
        <translation>Save the page as PDF</translation>
    </message>
</context>
<context>
    <name>ProblemTexts</name>
    <message>
        <source>cannot create the temporary file</source>
        <translation>cannot create the temporary file</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>write failed</translation>
    </message>
    <message>
        <source>flush failed</source>
        <translation>flush failed</translation>
    </message>
    <message>
        <source>close failed</source>
        <translation>close failed</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>rename failed</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>cannot open the file</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>cannot lock the file</translation>
    </message>
    <message>
        <source>cannot read its size</source>
        <translation>cannot read its size</translation>
    </message>
    <message>
        <source>cannot read its end</source>
        <translation>cannot read its end</translation>
    </message>
    <message>
        <source>cannot remove a game cut short</source>
        <translation>cannot remove a game cut short</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>No space left on the disk</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2: %3</source>
        <extracomment>%1 the file, %2 the step that failed, %3 the system&apos;s reason</extracomment>
        <translation>Could not write &quot;%1&quot;: %2: %3</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;</source>
        <translation>Could not read &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>Could not read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; was not written: %2</source>
        <extracomment>%1 the score file, %2 why it was held back</extracomment>
        <translation>The score file &quot;%1&quot; was not written: %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has 1 line that could not be read. It is left out of the results and kept in the file as it is:</source>
        <translation>The score file &quot;%1&quot; has 1 line that could not be read. It is left out of the results and kept in the file as it is:</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has %2 lines that could not be read. They are left out of the results and kept in the file as they are:</source>
        <extracomment>%1 the score file, %2 the number of lines</extracomment>
        <translation>The score file &quot;%1&quot; has %2 lines that could not be read. They are left out of the results and kept in the file as they are:</translation>
    </message>
    <message>
        <source>The player name is empty.</source>
        <translation>The player name is empty.</translation>
    </message>
    <message>
        <source>The player name is longer than %1 characters.</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>The player name is longer than %1 characters.</translation>
    </message>
    <message>
        <source>The player name contains a control character.</source>
        <translation>The player name contains a control character.</translation>
    </message>
    <message>
        <source>The player name contains &quot;%1&quot;, which a file name cannot hold.</source>
        <extracomment>%1 the character</extracomment>
        <translation>The player name contains &quot;%1&quot;, which a file name cannot hold.</translation>
    </message>
    <message>
        <source>The player name contains &quot;..&quot;, which could lead out of the data folder.</source>
        <translation>The player name contains &quot;..&quot;, which could lead out of the data folder.</translation>
    </message>
    <message>
        <source>The player name begins with a full stop (a hidden file).</source>
        <translation>The player name begins with a full stop (a hidden file).</translation>
    </message>
    <message>
        <source>The player name &quot;%1&quot; is reserved by the system for a device.</source>
        <extracomment>%1 the name</extracomment>
        <translation>The player name &quot;%1&quot; is reserved by the system for a device.</translation>
    </message>
    <message>
        <source>The hand history was not written: the player name cannot name a file.</source>
        <translation>The hand history was not written: the player name cannot name a file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read, so it is left as it is</source>
        <extracomment>%1 the preferences file, which was not written because it could not be read</extracomment>
        <translation>&quot;%1&quot; could not be read, so it is left as it is</translation>
    </message>
</context>
<context>
    <name>TableRefusals</name>
    <message>
        <source>Not in this board&apos;s stored auctions. Hint shows a call that is; Free bidding in Preferences allows any call.</source>
        <extracomment>A refused call with the stored auctions: one short line under the bid box. &quot;Hint&quot; and &quot;Free bidding&quot; name the bid box&apos;s button and the choice in Preferences as translated there</extracomment>
        <translation>Not in this board&apos;s stored auctions. Hint shows a call that is; Free bidding in Preferences allows any call.</translation>
    </message>
    <message>
        <source>A bid must be higher than the last bid.</source>
        <extracomment>A refused bid (free bidding)</extracomment>
        <translation>A bid must be higher than the last bid.</translation>
    </message>
    <message>
        <source>Only an opponent&apos;s bid that is not doubled yet can be doubled.</source>
        <extracomment>A refused double (free bidding)</extracomment>
        <translation>Only an opponent&apos;s bid that is not doubled yet can be doubled.</translation>
    </message>
    <message>
        <source>Only the opponents&apos; double of your side&apos;s bid can be redoubled.</source>
        <extracomment>A refused redouble (free bidding)</extracomment>
        <translation>Only the opponents&apos; double of your side&apos;s bid can be redoubled.</translation>
    </message>
    <message>
        <source>This seat is the computer&apos;s: give its own call (Hint shows it) or take back further.</source>
        <extracomment>After calls were taken back, a computer seat is to call and the user typed another call</extracomment>
        <translation>This seat is the computer&apos;s: give its own call (Hint shows it) or take back further.</translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>None</source>
        <extracomment>Vulnerability on the board panel: nobody vulnerable</extracomment>
        <translation>None</translation>
    </message>
    <message>
        <source>N-S</source>
        <extracomment>Vulnerability: North-South vulnerable</extracomment>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <extracomment>Vulnerability: East-West vulnerable</extracomment>
        <translation>E-W</translation>
    </message>
    <message>
        <source>Both</source>
        <extracomment>Vulnerability: both sides vulnerable</extracomment>
        <translation>All</translation>
    </message>
    <message>
        <source>By</source>
        <extracomment>The word before the declarer, shown in lower case: &quot;4S by North&quot;</extracomment>
        <translation>By</translation>
    </message>
    <message>
        <source>Your score on this hand</source>
        <translation>Your score on this hand</translation>
    </message>
    <message>
        <source>HCP</source>
        <extracomment>High-card points, after a number (&quot;12 HCP&quot;)</extracomment>
        <translation>HCP</translation>
    </message>
    <message>
        <source>Go to the &quot;Preferences&quot; screen and type in a New Player Name</source>
        <translation>Go to the &quot;Preferences&quot; screen and type in a New Player Name</translation>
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
        <translation>ReDbl</translation>
    </message>
    <message>
        <source>Tricks</source>
        <extracomment>After the number of tricks taken (&quot;7 Tricks&quot;) and as a column heading</extracomment>
        <translation>Tricks</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Switching to the first hand in Karvane</source>
        <extracomment>After the last board of the finals</extracomment>
        <translation>Switching to the first hand in Karvane</translation>
    </message>
    <message>
        <source>Passed out</source>
        <translation>Passed out</translation>
    </message>
    <message>
        <source>After lead of the</source>
        <extracomment>Followed by the card led, e.g. &quot;After lead of the Q(hearts)&quot;</extracomment>
        <translation>After lead of the</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>North</source>
        <translation>North</translation>
    </message>
    <message>
        <source>East</source>
        <translation>East</translation>
    </message>
    <message>
        <source>South</source>
        <translation>South</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>The Karvane .HLP system is not availalbe.</source>
        <extracomment>The refused guide menu item (the spelling of the English text is kept on purpose)</extracomment>
        <translation>The Karvane .HLP system is not availalbe.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.
%1</source>
        <extracomment>A failed save of the options file; %1 names the file and the reason (in English)</extracomment>
        <translation>Your settings could not be saved.
%1</translation>
    </message>
    <message>
        <source>Match Points</source>
        <extracomment>Score pad: the matchpoints of the board</extracomment>
        <translation>Match Points</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <extracomment>Score pad: the matchpoint sum of the session so far</extracomment>
        <translation>MPs in this Session</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <extracomment>Score pad: the percentage of the session so far</extracomment>
        <translation>Pct this Session</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Contract</source>
        <extracomment>Column heading of the field&apos;s results</extracomment>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Qualification</source>
        <extracomment>The first event of the tournament</extracomment>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <extracomment>The second event of the tournament</extracomment>
        <translation>Semifinals</translation>
    </message>
    <message>
        <source>Finals</source>
        <extracomment>The last event of the tournament</extracomment>
        <translation>Finals</translation>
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
        <translation>Danish Plus being used</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>By</translation>
    </message>
    <message>
        <source>This board&apos;s result is not saved yet. It is kept, and saved with the next board or when Karvane closes.</source>
        <extracomment>A full or read-only disk at the end of a board; the reasons follow in English</extracomment>
        <translation>This board&apos;s result is not saved yet. It is kept, and saved with the next board or when Karvane closes.</translation>
    </message>
</context>
<context>
    <name>karvane::BidBox</name>
    <message>
        <source>Bid Box</source>
        <translation>Bid Box</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Pass</translation>
    </message>
    <message>
        <source>&amp;X Dbl</source>
        <translation>&amp;X Dbl</translation>
    </message>
    <message>
        <source>&amp;XX ReDbl</source>
        <translation>&amp;XX ReDbl</translation>
    </message>
    <message>
        <source>&amp;Make Bid</source>
        <translation>&amp;Make Bid</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>H&amp;int</translation>
    </message>
    <message>
        <source>Highlight and make the suggested bid</source>
        <translation>Highlight and make the suggested bid</translation>
    </message>
    <message>
        <source>The suggested bid gets highlighted</source>
        <translation>The suggested bid gets highlighted</translation>
    </message>
</context>
<context>
    <name>karvane::BiddingModeBox</name>
    <message>
        <source>Bidding</source>
        <extracomment>Title of the choice between the stored auctions and free bidding</extracomment>
        <translation>Bidding</translation>
    </message>
    <message>
        <source>Stored auctions</source>
        <translation>Stored auctions</translation>
    </message>
    <message>
        <source>The computer&apos;s calls come from the board&apos;s stored auctions, and your calls must follow one of them</source>
        <translation>The computer&apos;s calls come from the board&apos;s stored auctions, and your calls must follow one of them</translation>
    </message>
    <message>
        <source>Free bidding</source>
        <extracomment>Also named in the line shown when a call is refused; keep the two alike</extracomment>
        <translation>Free bidding</translation>
    </message>
    <message>
        <source>Any legal call is accepted; once you leave the stored auctions, the computer bids on in the chosen bidding system</source>
        <translation>Any legal call is accepted; once you leave the stored auctions, the computer bids on in the chosen bidding system</translation>
    </message>
</context>
<context>
    <name>karvane::BoardPanel</name>
    <message>
        <source>Duplicate Board</source>
        <translation>Duplicate Board</translation>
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
        <translation>Board</translation>
    </message>
</context>
<context>
    <name>karvane::PlayPanel</name>
    <message>
        <source>Contract</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>N-S tricks</source>
        <translation>N-S tricks</translation>
    </message>
    <message>
        <source>E-W tricks</source>
        <translation>E-W tricks</translation>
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
        <translation>Save Hand as PBN</translation>
    </message>
    <message>
        <source>PBN files (*.pbn)</source>
        <translation>PBN files (*.pbn)</translation>
    </message>
    <message>
        <source>The hand could not be saved.</source>
        <translation>The hand could not be saved.</translation>
    </message>
</context>
<context>
    <name>karvane::TAboutBox</name>
    <message>
        <source>About Karvane</source>
        <translation>About Karvane</translation>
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
        <translation>Duplicate bridge practice against a field of 20 tables</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Made by the Karvane developers</translation>
    </message>
    <message>
        <source>Karvane uses these libraries under their licenses:</source>
        <translation>Karvane uses these libraries under their licences:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>DDS (double dummy solver)</source>
        <extracomment>The double-dummy solver library; keep &quot;DDS&quot;, its name</extracomment>
        <translation>DDS (double dummy solver)</translation>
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
        <translation>Hand Analysis</translation>
    </message>
    <message>
        <source>Double-dummy tricks</source>
        <translation>Double-dummy tricks</translation>
    </message>
    <message>
        <source>The play</source>
        <translation>The play</translation>
    </message>
    <message>
        <source>Cards that cost their side tricks are marked: yours in red, the computer&apos;s in orange. Double-click one to see what would have kept the tricks.</source>
        <translation>Cards that cost their side tricks are marked: yours in red, the computer&apos;s in orange. Double-click one to see what would have kept the tricks.</translation>
    </message>
    <message>
        <source>&amp;Better Cards</source>
        <translation>&amp;Better Cards</translation>
    </message>
    <message>
        <source>The cards that would have kept the tricks for the marked card</source>
        <translation>The cards that would have kept the tricks for the marked card</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>North</source>
        <translation>North</translation>
    </message>
    <message>
        <source>East</source>
        <translation>East</translation>
    </message>
    <message>
        <source>South</source>
        <translation>South</translation>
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
        <translation>Passed out</translation>
    </message>
    <message>
        <source>%1 by %2: %3 tricks</source>
        <translation>%1 by %2: %3 tricks</translation>
    </message>
    <message>
        <source>double dummy %1</source>
        <translation>double dummy %1</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analysing...</translation>
    </message>
    <message>
        <source>The board could not be analysed: %1</source>
        <translation>The board could not be analysed: %1</translation>
    </message>
    <message>
        <source>The play could not be analysed: %1</source>
        <translation>The play could not be analysed: %1</translation>
    </message>
    <message>
        <source>Trick %1, %2 %3 cost %4</source>
        <translation>Trick %1, %2 %3 cost %4</translation>
    </message>
    <message>
        <source>better: %1</source>
        <translation>better: %1</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Trick</translation>
    </message>
    <message>
        <source>DD</source>
        <comment>declarer&apos;s double-dummy tricks after the trick</comment>
        <translation>DD</translation>
    </message>
    <message>
        <source>Declarer&apos;s tricks with best play from here on</source>
        <translation>Declarer&apos;s tricks with best play from here on</translation>
    </message>
    <message>
        <source>Tricks given away: North-South %1, East-West %2</source>
        <translation>Tricks given away: North-South %1, East-West %2</translation>
    </message>
    <message>
        <source>No play: the board was passed out.</source>
        <translation>No play: the board was passed out.</translation>
    </message>
    <message>
        <source>No play: the result was given without playing the cards.</source>
        <translation>No play: the result was given without playing the cards.</translation>
    </message>
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A par contract and the side that declares it: &quot;4~S by N-S&quot;</extracomment>
        <translation>%1 by %2</translation>
    </message>
</context>
<context>
    <name>karvane::TDebugger</name>
    <message>
        <source>Test play</source>
        <translation>Test play</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Total losers: </source>
        <translation>Total losers: </translation>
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
        <translation>Danish &amp;Plus</translation>
    </message>
    <message>
        <source>&amp;German Standard</source>
        <translation>&amp;German Standard</translation>
    </message>
    <message>
        <source>Std &amp;Norwegian</source>
        <translation>Std &amp;Norwegian</translation>
    </message>
    <message>
        <source>Std &amp;American</source>
        <translation>Std &amp;American</translation>
    </message>
    <message>
        <source>&amp;Swedish MS</source>
        <translation>&amp;Swedish MS</translation>
    </message>
    <message>
        <source>Acol &amp;Plus</source>
        <translation>A&amp;col Plus</translation>
    </message>
    <message>
        <source>Std &amp;English</source>
        <translation>Std &amp;English</translation>
    </message>
    <message>
        <source>About Karvane</source>
        <translation>About Karvane</translation>
    </message>
    <message>
        <source>Karvane
Duplicate bridge practice against a tournament field.</source>
        <translation>Karvane
Duplicate bridge practice against a tournament field.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferences</translation>
    </message>
    <message>
        <source>&amp;Next Hand</source>
        <translation>&amp;Next Hand</translation>
    </message>
    <message>
        <source>&amp;Prior Hand</source>
        <translation>P&amp;rior Hand</translation>
    </message>
    <message>
        <source>Go to Hand...</source>
        <translation>Go to Hand...</translation>
    </message>
    <message>
        <source>Prin&amp;t Hand</source>
        <translation>Prin&amp;t Hand</translation>
    </message>
    <message>
        <source>&amp;Session Results</source>
        <translation>&amp;Session Results</translation>
    </message>
    <message>
        <source>Tournament Results</source>
        <translation>Tournament Results</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Play &amp;Options</source>
        <translation>Play &amp;Options</translation>
    </message>
    <message>
        <source>Re&amp;play This Hand</source>
        <translation>Re&amp;play This Hand</translation>
    </message>
    <message>
        <source>Rebid This Hand</source>
        <translation>Rebid This Hand</translation>
    </message>
    <message>
        <source>Show All &amp;4 Hands</source>
        <translation>Show All &amp;4 Hands</translation>
    </message>
    <message>
        <source>&amp;Hide N, E, and W Hands</source>
        <translation>&amp;Hide N, E, and W Hands</translation>
    </message>
    <message>
        <source>&amp;Review Bidding</source>
        <translation>&amp;Review Bidding</translation>
    </message>
    <message>
        <source>&amp;Bidding System</source>
        <translation>&amp;Bidding System</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;English(U.S.)</source>
        <translation>&amp;English(U.S.)</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danish</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norwegian</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;French</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;German</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Swedish</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italian</translation>
    </message>
    <message>
        <source>English (U.K.)</source>
        <translation>English (U.K.)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>User Guide - &amp;Danish</source>
        <translation>User Guide - &amp;Danish</translation>
    </message>
    <message>
        <source>User Guide - &amp;English</source>
        <translation>User Guide - &amp;English</translation>
    </message>
    <message>
        <source>S&amp;tart Play</source>
        <translation>S&amp;tart Play</translation>
    </message>
    <message>
        <source>Play the final contract</source>
        <translation>Play the final contract</translation>
    </message>
    <message>
        <source>&amp;Skip Play</source>
        <translation>&amp;Skip Play</translation>
    </message>
    <message>
        <source>Accept a standard play result for this hand</source>
        <translation>Accept a standard play result for this hand</translation>
    </message>
    <message>
        <source>Ne&amp;xt Hand</source>
        <translation>Ne&amp;xt Hand</translation>
    </message>
    <message>
        <source>Deal next hand</source>
        <translation>Deal next hand</translation>
    </message>
    <message>
        <source>&amp;Rebid</source>
        <translation>&amp;Rebid</translation>
    </message>
    <message>
        <source>Erase all bids and start the bidding over</source>
        <translation>Erase all bids and start the bidding over</translation>
    </message>
    <message>
        <source>Play &amp;Next Hand</source>
        <translation>Play &amp;Next Hand</translation>
    </message>
    <message>
        <source>Replay &amp;This Hand</source>
        <translation>Replay &amp;This Hand</translation>
    </message>
    <message>
        <source>Replay this hand with the same contract</source>
        <translation>Replay this hand with the same contract</translation>
    </message>
    <message>
        <source>Rebid this hand with the selected bidding system</source>
        <translation>Rebid this hand with the selected bidding system</translation>
    </message>
    <message>
        <source>Cl&amp;ear Table</source>
        <translation>Cl&amp;ear Table</translation>
    </message>
    <message>
        <source>Clear all cards off the table</source>
        <translation>Clear all cards off the table</translation>
    </message>
    <message>
        <source>&amp;Finish Play</source>
        <translation>Fi&amp;nish Play</translation>
    </message>
    <message>
        <source>Have the program play all 4 hands for you</source>
        <translation>Have the program play all 4 hands for you</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>H&amp;int</translation>
    </message>
    <message>
        <source>Recommended card gets highlighted</source>
        <translation>Recommended card gets highlighted</translation>
    </message>
    <message>
        <source>Play H&amp;int</source>
        <translation>Play H&amp;int</translation>
    </message>
    <message>
        <source>Highlighted card gets played</source>
        <translation>Highlighted card gets played</translation>
    </message>
    <message>
        <source>Take &amp;Back</source>
        <translation>Take B&amp;ack</translation>
    </message>
    <message>
        <source>Take away the last card</source>
        <translation>Take away the last card</translation>
    </message>
    <message>
        <source>C&amp;lear Bidding Review</source>
        <translation>Clear Bidding Re&amp;view</translation>
    </message>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Save Hand as PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analyse This Hand</translation>
    </message>
    <message>
        <source>User Guide - &amp;Norwegian</source>
        <translation>User Guide - &amp;Norwegian</translation>
    </message>
    <message>
        <source>User Guide - &amp;French</source>
        <translation>User Guide - &amp;French</translation>
    </message>
    <message>
        <source>User Guide - &amp;German</source>
        <translation>User Guide - &amp;German</translation>
    </message>
    <message>
        <source>User Guide - &amp;Swedish</source>
        <translation>User Guide - &amp;Swedish</translation>
    </message>
    <message>
        <source>User Guide - &amp;Italian</source>
        <translation>User Guide - &amp;Italian</translation>
    </message>
    <message>
        <source>Choose your language here</source>
        <extracomment>Beside the first run&apos;s arrow at the Language menu</extracomment>
        <translation>Choose your language here</translation>
    </message>
    <message>
        <source>This board is not finished and will be lost. Exit anyway?</source>
        <translation>This board is not finished and will be lost. Exit anyway?</translation>
    </message>
</context>
<context>
    <name>karvane::TGetHand</name>
    <message>
        <source>Click the hand you want to play next</source>
        <translation>Click the hand you want to play next</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Semifinals</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finals</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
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
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>karvane::THelpForm</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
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
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>The printer reported an error.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>The guide could not be printed.</source>
        <translation>The guide could not be printed.</translation>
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
        <translation>North</translation>
    </message>
    <message>
        <source>East</source>
        <translation>East</translation>
    </message>
    <message>
        <source>South</source>
        <translation>South</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Match Points</source>
        <translation>Match Points</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <translation>MPs in this Session</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <translation>Pct this Session</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>E-W</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Deal:</source>
        <translation>Deal:</translation>
    </message>
    <message>
        <source>Dlr:</source>
        <translation>Dlr:</translation>
    </message>
    <message>
        <source>Vul:</source>
        <translation>Vul:</translation>
    </message>
    <message>
        <source>Bid:</source>
        <translation>Bid:</translation>
    </message>
    <message>
        <source>Tricks:</source>
        <translation>Tricks:</translation>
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
        <translation>Cards played at each trick</translation>
    </message>
    <message>
        <source>Dbl</source>
        <translation>Dbl</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <translation>ReDbl</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Tricks</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Hand record</source>
        <translation>Hand record</translation>
    </message>
    <message>
        <source>Hand record %1 board %2.pdf</source>
        <translation>Hand record %1 board %2.pdf</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>By</translation>
    </message>
</context>
<context>
    <name>karvane::TResultsForm</name>
    <message>
        <source>Qualification</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Semifinals</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finals</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Total Hands</source>
        <translation>Total Hands</translation>
    </message>
    <message>
        <source>Hands Played</source>
        <translation>Hands Played</translation>
    </message>
    <message>
        <source>Low Hand</source>
        <translation>Low Hand</translation>
    </message>
    <message>
        <source>High Hand</source>
        <translation>High Hand</translation>
    </message>
    <message>
        <source>MPs</source>
        <translation>MPs</translation>
    </message>
    <message>
        <source>Pct</source>
        <translation>Pct</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Tricks</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Session results %1 %2.pdf</source>
        <translation>Session results %1 %2.pdf</translation>
    </message>
    <message>
        <source>Karvane - Session Results</source>
        <translation>Karvane - Session Results</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>By</translation>
    </message>
</context>
<context>
    <name>karvane::TSetupOptions</name>
    <message>
        <source>Red Checks</source>
        <translation>Red Checks</translation>
    </message>
    <message>
        <source>Blue Checks</source>
        <translation>Blue Checks</translation>
    </message>
    <message>
        <source>Red Hatch</source>
        <translation>Red Hatch</translation>
    </message>
    <message>
        <source>Blue Hatch</source>
        <translation>Blue Hatch</translation>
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
        <translation>Leaves 1</translation>
    </message>
    <message>
        <source>Leaves 2</source>
        <translation>Leaves 2</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>Conch</source>
        <translation>Conch</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castle</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>Sail Boat</source>
        <translation>Sailing Boat</translation>
    </message>
    <message>
        <source>Traffic Light</source>
        <translation>Traffic Lights</translation>
    </message>
    <message>
        <source>Karvane - Preferences</source>
        <translation>Karvane - Preferences</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Player Name</translation>
    </message>
    <message>
        <source>Thinking Time</source>
        <translation>Thinking Time</translation>
    </message>
    <message>
        <source>Longer time=better play</source>
        <translation>Longer time=better play</translation>
    </message>
    <message>
        <source>Short</source>
        <extracomment>The short end of the thinking-time scroll bar</extracomment>
        <translation>Short</translation>
    </message>
    <message>
        <source>Long</source>
        <extracomment>The long end of the thinking-time scroll bar</extracomment>
        <translation>Long</translation>
    </message>
    <message>
        <source>Screen Colors</source>
        <translation>Screen Colours</translation>
    </message>
    <message>
        <source>Select foreground and background colors</source>
        <translation>Select foreground and background colours</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>The light colour scheme</extracomment>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>The dark colour scheme</extracomment>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Card Back</translation>
    </message>
    <message>
        <source>Design</source>
        <extracomment>The drop-down list of card back designs</extracomment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Change color on back design,</source>
        <translation>Change colour on back design</translation>
    </message>
    <message>
        <source>MP Scoring</source>
        <translation>MP Scoring</translation>
    </message>
    <message>
        <source>Select the desired scoring method for determining MPs</source>
        <translation>Select the desired scoring method for determining MPs</translation>
    </message>
    <message>
        <source>1, 0, -1 (W,Tie,L)</source>
        <extracomment>Matchpoints for a win, a tie and a loss: keep the numbers, translate the letters</extracomment>
        <translation>1, 0, -1 (W,Tie,L)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>This name cannot be used.
%1</source>
        <translation>This name cannot be used.
%1</translation>
    </message>
    <message>
        <source>Card Faces</source>
        <translation>Card Faces</translation>
    </message>
    <message>
        <source>&amp;Large indices</source>
        <translation>&amp;Large indices</translation>
    </message>
    <message>
        <source>Larger rank and suit in the corner of every card</source>
        <translation>Larger rank and suit in the corner of every card</translation>
    </message>
    <message>
        <source>&amp;Four-colour deck</source>
        <translation>&amp;Four-colour deck</translation>
    </message>
    <message>
        <source>Clubs green and diamonds orange, on the cards and in the texts</source>
        <translation>Clubs green and diamonds orange, on the cards and in the texts</translation>
    </message>
</context>
<context>
    <name>karvane::TSplashScreen</name>
    <message>
        <source>Welcome to Karvane</source>
        <translation>Welcome to Karvane</translation>
    </message>
    <message>
        <source>Karvane</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Karvane</translation>
    </message>
    <message>
        <source>Duplicate bridge practice against a field of 20 tables</source>
        <translation>Duplicate bridge practice against a field of 20 tables</translation>
    </message>
    <message>
        <source>Made by the Karvane developers</source>
        <translation>Made by the Karvane developers</translation>
    </message>
    <message>
        <source>. . .  loading files</source>
        <translation>. . .  loading files</translation>
    </message>
    <message>
        <source>Click or press any key to begin</source>
        <translation>Click or press any key to begin</translation>
    </message>
</context>
<context>
    <name>karvane::TTotalResults</name>
    <message>
        <source>Tournament results.pdf</source>
        <translation>Tournament results.pdf</translation>
    </message>
    <message>
        <source>Tournament Results </source>
        <translation>Tournament Results </translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Replay Hand</source>
        <translation>&amp;Replay Hand</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
