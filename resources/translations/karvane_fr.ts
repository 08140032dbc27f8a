<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en_US">
<context>
    <name>CallMeaning</name>
    <message>
        <source>pass</source>
        <translation>passe</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>naturel</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>ouverture</translation>
    </message>
    <message>
        <source>no opening</source>
        <translation>pas d&apos;ouverture</translation>
    </message>
    <message>
        <source>weak two</source>
        <translation>deux faible</translation>
    </message>
    <message>
        <source>weak, with a 4+ minor</source>
        <translation>faible, avec une mineure 4+</translation>
    </message>
    <message>
        <source>pre-empt</source>
        <translation>barrage</translation>
    </message>
    <message>
        <source>strong, artificial</source>
        <translation>fort, artificiel</translation>
    </message>
    <message>
        <source>game forcing</source>
        <translation>forcing de manche</translation>
    </message>
    <message>
        <source>Acol two, 8 playing tricks</source>
        <translation>deux Acol, 8 levées de jeu</translation>
    </message>
    <message>
        <source>multi, weak two in hearts or spades</source>
        <translation>multi, deux faible à cœur ou à pique</translation>
    </message>
    <message>
        <source>new suit</source>
        <translation>nouvelle couleur</translation>
    </message>
    <message>
        <source>new suit, may be short</source>
        <translation>nouvelle couleur, peut être courte</translation>
    </message>
    <message>
        <source>raise</source>
        <translation>soutien</translation>
    </message>
    <message>
        <source>limit raise</source>
        <translation>soutien limite</translation>
    </message>
    <message>
        <source>invitational raise</source>
        <translation>soutien invitationnel</translation>
    </message>
    <message>
        <source>raise to game</source>
        <translation>soutien à la manche</translation>
    </message>
    <message>
        <source>pre-emptive raise</source>
        <translation>soutien de barrage</translation>
    </message>
    <message>
        <source>pre-emptive raise to game</source>
        <translation>soutien de barrage à la manche</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>pour jouer</translation>
    </message>
    <message>
        <source>invitational</source>
        <translation>invitationnel</translation>
    </message>
    <message>
        <source>invites 6NT</source>
        <translation>invite à 6SA</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>pas de manche</translation>
    </message>
    <message>
        <source>too weak to respond</source>
        <translation>trop faible pour répondre</translation>
    </message>
    <message>
        <source>rebid</source>
        <translation>redemande</translation>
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
        <translation>Stayman, demande une majeure quatrième</translation>
    </message>
    <message>
        <source>no 4-card major</source>
        <translation>pas de majeure quatrième</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>Texas</translation>
    </message>
    <message>
        <source>completes the transfer</source>
        <translation>exécute le Texas</translation>
    </message>
    <message>
        <source>maximum with 4-card support</source>
        <translation>maximum avec soutien quatrième</translation>
    </message>
    <message>
        <source>choice of games</source>
        <translation>choix de manche</translation>
    </message>
    <message>
        <source>small slam</source>
        <translation>petit chelem</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positif</translation>
    </message>
    <message>
        <source>support, positive</source>
        <translation>soutien, positif</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>d&apos;attente</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négatif</translation>
    </message>
    <message>
        <source>asks for the suit</source>
        <translation>demande la couleur</translation>
    </message>
    <message>
        <source>asks about the opening</source>
        <translation>interroge sur l&apos;ouverture</translation>
    </message>
    <message>
        <source>pass or correct</source>
        <translation>passe ou corrige</translation>
    </message>
    <message>
        <source>weak two in hearts</source>
        <translation>deux faible à cœur</translation>
    </message>
    <message>
        <source>weak two in spades</source>
        <translation>deux faible à pique</translation>
    </message>
    <message>
        <source>shows the minor</source>
        <translation>montre la mineure</translation>
    </message>
    <message>
        <source>accepts partner&apos;s decision</source>
        <translation>accepte la décision du partenaire</translation>
    </message>
    <message>
        <source>overcall</source>
        <translation>intervention</translation>
    </message>
    <message>
        <source>overcall, stopper in their suit</source>
        <translation>intervention, arrêt dans la couleur adverse</translation>
    </message>
    <message>
        <source>weak jump overcall</source>
        <translation>intervention à saut faible</translation>
    </message>
    <message>
        <source>no overcall</source>
        <translation>pas d&apos;intervention</translation>
    </message>
    <message>
        <source>takeout double</source>
        <translation>contre d&apos;appel</translation>
    </message>
    <message>
        <source>takeout double, strong</source>
        <translation>contre d&apos;appel, fort</translation>
    </message>
    <message>
        <source>penalty</source>
        <translation>punitif</translation>
    </message>
    <message>
        <source>penalty pass</source>
        <translation>passe punitif</translation>
    </message>
    <message>
        <source>leaves the double in</source>
        <translation>laisse le contre</translation>
    </message>
    <message>
        <source>answers the double</source>
        <translation>répond au contre</translation>
    </message>
    <message>
        <source>stopper in their suit</source>
        <translation>arrêt dans la couleur adverse</translation>
    </message>
    <message>
        <source>negative double</source>
        <translation>contre Spoutnik</translation>
    </message>
    <message>
        <source>shows values</source>
        <translation>montre des valeurs</translation>
    </message>
    <message>
        <source>competes</source>
        <translation>compétition</translation>
    </message>
    <message>
        <source>sacrifice</source>
        <translation>sacrifice</translation>
    </message>
    <message>
        <source>content</source>
        <translation>satisfait</translation>
    </message>
    <message>
        <source>nothing more to say</source>
        <translation>plus rien à dire</translation>
    </message>
    <message>
        <source>cheapest reply to a forcing bid</source>
        <translation>réponse la plus économique à une enchère forcing</translation>
    </message>
    <message>
        <source>no more bidding</source>
        <translation>plus d&apos;enchères</translation>
    </message>
    <message>
        <source>Stayman</source>
        <translation>Stayman</translation>
    </message>
    <message>
        <source>answer to Stayman</source>
        <translation>réponse au Stayman</translation>
    </message>
    <message>
        <source>artificial two clubs</source>
        <translation>deux trèfles artificiel</translation>
    </message>
    <message>
        <source>Acol two</source>
        <translation>deux Acol</translation>
    </message>
    <message>
        <source>multi</source>
        <translation>multi</translation>
    </message>
    <message>
        <source>2NT ask</source>
        <translation>relais 2SA</translation>
    </message>
    <message>
        <source>answer to 2NT</source>
        <translation>réponse à 2SA</translation>
    </message>
    <message>
        <source>penalty double</source>
        <translation>contre punitif</translation>
    </message>
    <message>
        <source>redouble</source>
        <translation>surcontre</translation>
    </message>
    <message>
        <source>%1+ clubs</source>
        <extracomment>At least %1 cards in the suit.</extracomment>
        <translation>%1+ trèfles</translation>
    </message>
    <message>
        <source>%1+ diamonds</source>
        <translation>%1+ carreaux</translation>
    </message>
    <message>
        <source>%1+ hearts</source>
        <translation>%1+ cœurs</translation>
    </message>
    <message>
        <source>%1+ spades</source>
        <translation>%1+ piques</translation>
    </message>
    <message>
        <source>short in clubs</source>
        <extracomment>At most two cards in the suit.</extracomment>
        <translation>court à trèfle</translation>
    </message>
    <message>
        <source>short in diamonds</source>
        <translation>court à carreau</translation>
    </message>
    <message>
        <source>short in hearts</source>
        <translation>court à cœur</translation>
    </message>
    <message>
        <source>short in spades</source>
        <translation>court à pique</translation>
    </message>
    <message>
        <source>balanced</source>
        <extracomment>Of a hand&apos;s shape: no singleton or void, at most one doubleton.</extracomment>
        <translation>régulier</translation>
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
        <translation>saut dans une nouvelle couleur, forcing de manche</translation>
    </message>
    <message>
        <source>splinter, support and a singleton or void</source>
        <translation>splinter, soutien et singleton ou chicane</translation>
    </message>
    <message>
        <source>Jacoby 2NT, game-forcing raise</source>
        <translation>Jacoby 2SA, soutien forcing de manche</translation>
    </message>
    <message>
        <source>singleton or void</source>
        <translation>singleton ou chicane</translation>
    </message>
    <message>
        <source>extra values</source>
        <translation>valeurs supplémentaires</translation>
    </message>
    <message>
        <source>no shortness</source>
        <translation>pas de courte</translation>
    </message>
    <message>
        <source>accepts the invitation</source>
        <translation>accepte l&apos;invitation</translation>
    </message>
    <message>
        <source>support</source>
        <translation>soutien</translation>
    </message>
    <message>
        <source>fourth suit, forcing to game</source>
        <translation>quatrième couleur forcing de manche</translation>
    </message>
    <message>
        <source>stopper in the suit</source>
        <translation>arrêt dans la couleur</translation>
    </message>
    <message>
        <source>key-card Blackwood, asks for aces and the trump king</source>
        <translation>Blackwood 5 clés, demande les as et le roi d&apos;atout</translation>
    </message>
    <message>
        <source>0 or 3 key cards</source>
        <translation>0 ou 3 clés</translation>
    </message>
    <message>
        <source>1 or 4 key cards</source>
        <translation>1 ou 4 clés</translation>
    </message>
    <message>
        <source>2 key cards without the trump queen</source>
        <translation>2 clés sans la dame d&apos;atout</translation>
    </message>
    <message>
        <source>2 key cards with the trump queen</source>
        <translation>2 clés avec la dame d&apos;atout</translation>
    </message>
    <message>
        <source>asks for the trump queen</source>
        <translation>demande la dame d&apos;atout</translation>
    </message>
    <message>
        <source>without the trump queen</source>
        <translation>sans la dame d&apos;atout</translation>
    </message>
    <message>
        <source>with the trump queen</source>
        <translation>avec la dame d&apos;atout</translation>
    </message>
    <message>
        <source>asks for kings</source>
        <translation>demande les rois</translation>
    </message>
    <message>
        <source>no king</source>
        <translation>pas de roi</translation>
    </message>
    <message>
        <source>1 king</source>
        <translation>1 roi</translation>
    </message>
    <message>
        <source>2 kings</source>
        <translation>2 rois</translation>
    </message>
    <message>
        <source>3 kings</source>
        <translation>3 rois</translation>
    </message>
    <message>
        <source>grand slam</source>
        <translation>grand chelem</translation>
    </message>
    <message>
        <source>two key cards missing</source>
        <translation>deux clés manquent</translation>
    </message>
    <message>
        <source>cue bid, control in the suit, slam try</source>
        <translation>cue-bid, contrôle dans la couleur, essai de chelem</translation>
    </message>
    <message>
        <source>sign-off</source>
        <translation>conclusion</translation>
    </message>
    <message>
        <source>Michaels cue bid, two-suited</source>
        <translation>cue-bid Michaels, bicolore</translation>
    </message>
    <message>
        <source>unusual 2NT, the two lowest unbid suits</source>
        <translation>2SA unusual, les deux couleurs non nommées les plus basses</translation>
    </message>
    <message>
        <source>13-15 balanced, or a strong hand</source>
        <translation>13-15 régulier, ou une main forte</translation>
    </message>
    <message>
        <source>lead-directing</source>
        <translation>demande d&apos;entame</translation>
    </message>
    <message>
        <source>re-opening double</source>
        <translation>contre de réveil</translation>
    </message>
    <message>
        <source>prefers this suit</source>
        <translation>préfère cette couleur</translation>
    </message>
    <message>
        <source>cue bid, a good raise</source>
        <translation>cue-bid, bon soutien</translation>
    </message>
    <message>
        <source>cue bid, a good raise or a strong hand</source>
        <translation>cue-bid, bon soutien ou main forte</translation>
    </message>
    <message>
        <source>Jacoby 2NT</source>
        <translation>Jacoby 2SA</translation>
    </message>
    <message>
        <source>answer to Jacoby 2NT</source>
        <translation>réponse au Jacoby 2SA</translation>
    </message>
    <message>
        <source>splinter</source>
        <translation>splinter</translation>
    </message>
    <message>
        <source>fourth suit forcing</source>
        <translation>quatrième couleur forcing</translation>
    </message>
    <message>
        <source>key-card Blackwood</source>
        <translation>Blackwood 5 clés</translation>
    </message>
    <message>
        <source>answer to key-card Blackwood</source>
        <translation>réponse au Blackwood 5 clés</translation>
    </message>
    <message>
        <source>answer to the queen ask</source>
        <translation>réponse à la demande de dame</translation>
    </message>
    <message>
        <source>answer to the king ask</source>
        <translation>réponse à la demande de rois</translation>
    </message>
    <message>
        <source>cue bid</source>
        <translation>cue-bid</translation>
    </message>
    <message>
        <source>quantitative 4NT</source>
        <translation>4SA quantitatif</translation>
    </message>
    <message>
        <source>cue bid of their suit</source>
        <translation>cue-bid dans leur couleur</translation>
    </message>
    <message>
        <source>Michaels cue bid</source>
        <translation>cue-bid Michaels</translation>
    </message>
    <message>
        <source>unusual 2NT</source>
        <translation>2SA unusual</translation>
    </message>
    <message>
        <source>lead-directing double</source>
        <translation>contre d&apos;entame</translation>
    </message>
    <message>
        <source>double of the multi</source>
        <translation>contre du multi</translation>
    </message>
</context>
<context>
    <name>PageOutput</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job did not start.</source>
        <translation>La page n&apos;a pas pu être envoyée à « %1 » : l&apos;impression n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>The page could not be sent to &quot;%1&quot;: the job failed.</source>
        <translation>La page n&apos;a pas pu être envoyée à « %1 » : l&apos;impression a échoué.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: the file is empty.</source>
        <translation>Impossible d&apos;écrire « %1 » : le fichier est vide.</translation>
    </message>
    <message>
        <source>No printer is available - save the page as PDF</source>
        <translation>Aucune imprimante disponible - enregistrez la page en PDF</translation>
    </message>
    <message>
        <source>Print the page on &quot;%1&quot;?</source>
        <translation>Imprimer la page sur « %1 » ?</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Save the page as PDF</source>
        <translation>Enregistrer la page en PDF</translation>
    </message>
</context>
<context>
    <name>ProblemTexts</name>
    <message>
        <source>cannot create the temporary file</source>
        <translation>impossible de créer le fichier temporaire</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>l&apos;écriture a échoué</translation>
    </message>
    <message>
        <source>flush failed</source>
        <translation>la mise sur disque a échoué</translation>
    </message>
    <message>
        <source>close failed</source>
        <translation>la fermeture a échoué</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>le renommage a échoué</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>impossible de verrouiller le fichier</translation>
    </message>
    <message>
        <source>cannot read its size</source>
        <translation>impossible de lire sa taille</translation>
    </message>
    <message>
        <source>cannot read its end</source>
        <translation>impossible de lire sa fin</translation>
    </message>
    <message>
        <source>cannot remove a game cut short</source>
        <translation>impossible de retirer une donne interrompue</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Le disque est en lecture seule</translation>
    </message>
    <message>
        <source>No space left on the disk</source>
        <translation>Plus de place sur le disque</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota disque dépassé</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>A part of the path is not a folder</source>
        <translation>Une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Le nom est trop long</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2: %3</source>
        <extracomment>%1 the file, %2 the step that failed, %3 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire « %1 » : %2 : %3</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;</source>
        <translation>Impossible de lire « %1 »</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; was not written: %2</source>
        <extracomment>%1 the score file, %2 why it was held back</extracomment>
        <translation>Le fichier des scores « %1 » n&apos;a pas été écrit : %2</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has 1 line that could not be read. It is left out of the results and kept in the file as it is:</source>
        <translation>Le fichier des scores « %1 » contient 1 ligne illisible. Elle est laissée hors des résultats et conservée telle quelle dans le fichier :</translation>
    </message>
    <message>
        <source>The score file &quot;%1&quot; has %2 lines that could not be read. They are left out of the results and kept in the file as they are:</source>
        <extracomment>%1 the score file, %2 the number of lines</extracomment>
        <translation>Le fichier des scores « %1 » contient %2 lignes illisibles. Elles sont laissées hors des résultats et conservées telles quelles dans le fichier :</translation>
    </message>
    <message>
        <source>The player name is empty.</source>
        <translation>Le nom du joueur est vide.</translation>
    </message>
    <message>
        <source>The player name is longer than %1 characters.</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>Le nom du joueur dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>The player name contains a control character.</source>
        <translation>Le nom du joueur contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>The player name contains &quot;%1&quot;, which a file name cannot hold.</source>
        <extracomment>%1 the character</extracomment>
        <translation>Le nom du joueur contient « %1 », qu&apos;un nom de fichier ne peut pas contenir.</translation>
    </message>
    <message>
        <source>The player name contains &quot;..&quot;, which could lead out of the data folder.</source>
        <translation>Le nom du joueur contient « .. », qui pourrait sortir du dossier des données.</translation>
    </message>
    <message>
        <source>The player name begins with a full stop (a hidden file).</source>
        <translation>Le nom du joueur commence par un point (un fichier caché).</translation>
    </message>
    <message>
        <source>The player name &quot;%1&quot; is reserved by the system for a device.</source>
        <extracomment>%1 the name</extracomment>
        <translation>Le nom du joueur « %1 » est réservé par le système à un périphérique.</translation>
    </message>
    <message>
        <source>The hand history was not written: the player name cannot name a file.</source>
        <translation>L&apos;historique des donnes n&apos;a pas été écrit : le nom du joueur ne peut pas nommer un fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read, so it is left as it is</source>
        <extracomment>%1 the preferences file, which was not written because it could not be read</extracomment>
        <translation>« %1 » n&apos;a pas pu être lu, il reste donc tel quel</translation>
    </message>
</context>
<context>
    <name>TableRefusals</name>
    <message>
        <source>Not in this board&apos;s stored auctions. Hint shows a call that is; Free bidding in Preferences allows any call.</source>
        <extracomment>A refused call with the stored auctions: one short line under the bid box. &quot;Hint&quot; and &quot;Free bidding&quot; name the bid box&apos;s button and the choice in Preferences as translated there</extracomment>
        <translation>Cette enchère ne figure dans aucune séquence enregistrée de la donne. Aide en montre une qui y figure ; Enchères libres dans les Préférences permet toute enchère.</translation>
    </message>
    <message>
        <source>A bid must be higher than the last bid.</source>
        <extracomment>A refused bid (free bidding)</extracomment>
        <translation>Une enchère doit être plus haute que la dernière enchère.</translation>
    </message>
    <message>
        <source>Only an opponent&apos;s bid that is not doubled yet can be doubled.</source>
        <extracomment>A refused double (free bidding)</extracomment>
        <translation>Seule une enchère adverse qui n&apos;est pas encore contrée peut être contrée.</translation>
    </message>
    <message>
        <source>Only the opponents&apos; double of your side&apos;s bid can be redoubled.</source>
        <extracomment>A refused redouble (free bidding)</extracomment>
        <translation>Seul le contre des adversaires sur une enchère de votre camp peut être surcontré.</translation>
    </message>
    <message>
        <source>This seat is the computer&apos;s: give its own call (Hint shows it) or take back further.</source>
        <extracomment>After calls were taken back, a computer seat is to call and the user typed another call</extracomment>
        <translation>Cette place est jouée par l&apos;ordinateur : faites son enchère (Aide la montre) ou reprenez davantage.</translation>
    </message>
</context>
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
        <extracomment>The word before the declarer, shown in lower case: &quot;4S by North&quot;</extracomment>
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
        <extracomment>Shown when a bidding system that is not available is chosen; the system&apos;s name as the Bidding System menu shows it</extracomment>
        <translation>Danois Plus est utilisé</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Déclarant</translation>
    </message>
    <message>
        <source>This board&apos;s result is not saved yet. It is kept, and saved with the next board or when Karvane closes.</source>
        <extracomment>A full or read-only disk at the end of a board; the reasons follow in English</extracomment>
        <translation>Le résultat de cette donne n&apos;est pas encore enregistré. Il est conservé et sera enregistré avec la donne suivante ou à la fermeture de Karvane.</translation>
    </message>
</context>
<context>
    <name>karvane::BidBox</name>
    <message>
        <source>Bid Box</source>
        <translation>Boîte à enchères</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passe</translation>
    </message>
    <message>
        <source>&amp;X Dbl</source>
        <translation>&amp;X Contre</translation>
    </message>
    <message>
        <source>&amp;XX ReDbl</source>
        <translation>&amp;XX Surcontre</translation>
    </message>
    <message>
        <source>&amp;Make Bid</source>
        <translation>A&amp;nnoncer</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Highlight and make the suggested bid</source>
        <translation>Mettre en évidence et annoncer l&apos;enchère suggérée</translation>
    </message>
    <message>
        <source>The suggested bid gets highlighted</source>
        <translation>L&apos;enchère suggérée est mise en évidence</translation>
    </message>
</context>
<context>
    <name>karvane::BiddingModeBox</name>
    <message>
        <source>Bidding</source>
        <extracomment>Title of the choice between the stored auctions and free bidding</extracomment>
        <translation>Enchères</translation>
    </message>
    <message>
        <source>Stored auctions</source>
        <translation>Séquences enregistrées</translation>
    </message>
    <message>
        <source>The computer&apos;s calls come from the board&apos;s stored auctions, and your calls must follow one of them</source>
        <translation>Les enchères de l&apos;ordinateur viennent des séquences enregistrées de la donne, et vos enchères doivent suivre l&apos;une d&apos;elles</translation>
    </message>
    <message>
        <source>Free bidding</source>
        <extracomment>Also named in the line shown when a call is refused; keep the two alike</extracomment>
        <translation>Enchères libres</translation>
    </message>
    <message>
        <source>Any legal call is accepted; once you leave the stored auctions, the computer bids on in the chosen bidding system</source>
        <translation>Toute enchère légale est acceptée ; dès que vous quittez les séquences enregistrées, l&apos;ordinateur continue dans le système d&apos;enchères choisi</translation>
    </message>
</context>
<context>
    <name>karvane::BoardPanel</name>
    <message>
        <source>Duplicate Board</source>
        <translation>Étui</translation>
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
        <translation>Donne</translation>
    </message>
</context>
<context>
    <name>karvane::PlayPanel</name>
    <message>
        <source>Contract</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>N-S tricks</source>
        <translation>Levées N-S</translation>
    </message>
    <message>
        <source>E-W tricks</source>
        <translation>Levées E-O</translation>
    </message>
</context>
<context>
    <name>karvane::ScoredBoardActions</name>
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
    <message>
        <source>DDS (double dummy solver)</source>
        <extracomment>The double-dummy solver library; keep &quot;DDS&quot;, its name</extracomment>
        <translation>DDS (solveur à cartes ouvertes)</translation>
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
    <message>
        <source>Par ...</source>
        <comment>while the analysis runs</comment>
        <translation>Par ...</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A par contract and the side that declares it: &quot;4~S by N-S&quot;</extracomment>
        <translation>%1 par %2</translation>
    </message>
</context>
<context>
    <name>karvane::TDebugger</name>
    <message>
        <source>Test play</source>
        <translation>Jeu de test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Total losers: </source>
        <translation>Perdantes : </translation>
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
        <translation>&amp;Danois Plus</translation>
    </message>
    <message>
        <source>&amp;German Standard</source>
        <translation>Standard a&amp;llemand</translation>
    </message>
    <message>
        <source>Std &amp;Norwegian</source>
        <translation>Std &amp;norvégien</translation>
    </message>
    <message>
        <source>Std &amp;American</source>
        <translation>Std &amp;américain</translation>
    </message>
    <message>
        <source>&amp;Swedish MS</source>
        <translation>&amp;Suédois MS</translation>
    </message>
    <message>
        <source>Acol &amp;Plus</source>
        <translation>Acol &amp;Plus</translation>
    </message>
    <message>
        <source>Std &amp;English</source>
        <translation>Std an&amp;glais</translation>
    </message>
    <message>
        <source>About Karvane</source>
        <translation>À propos de Karvane</translation>
    </message>
    <message>
        <source>Karvane
Duplicate bridge practice against a tournament field.</source>
        <translation>Karvane
Entraînement au bridge duplicate contre un champ de tournoi.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Next Hand</source>
        <translation>Donne &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Prior Hand</source>
        <translation>Donne pré&amp;cédente</translation>
    </message>
    <message>
        <source>Go to Hand...</source>
        <translation>&amp;Aller à la donne...</translation>
    </message>
    <message>
        <source>Prin&amp;t Hand</source>
        <translation>&amp;Imprimer la donne</translation>
    </message>
    <message>
        <source>&amp;Session Results</source>
        <translation>&amp;Résultats de la séance</translation>
    </message>
    <message>
        <source>Tournament Results</source>
        <translation>Résultats du &amp;tournoi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Play &amp;Options</source>
        <translation>&amp;Options de jeu</translation>
    </message>
    <message>
        <source>Re&amp;play This Hand</source>
        <translation>&amp;Rejouer cette donne</translation>
    </message>
    <message>
        <source>Rebid This Hand</source>
        <translation>Refaire les enchères</translation>
    </message>
    <message>
        <source>Show All &amp;4 Hands</source>
        <translation>Montrer les &amp;4 mains</translation>
    </message>
    <message>
        <source>&amp;Hide N, E, and W Hands</source>
        <translation>&amp;Cacher N, E et O</translation>
    </message>
    <message>
        <source>&amp;Review Bidding</source>
        <translation>Re&amp;voir les enchères</translation>
    </message>
    <message>
        <source>&amp;Bidding System</source>
        <translation>&amp;Système d&apos;enchères</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;English(U.S.)</source>
        <translation>&amp;Anglais (É.-U.)</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Danois</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norvégien</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>A&amp;llemand</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Suédois</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italien</translation>
    </message>
    <message>
        <source>English (U.K.)</source>
        <translation>Anglais (&amp;R.-U.)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>User Guide - &amp;Danish</source>
        <translation>Guide de l&apos;utilisateur - &amp;danois</translation>
    </message>
    <message>
        <source>User Guide - &amp;English</source>
        <translation>Guide de l&apos;utilisateur - &amp;anglais</translation>
    </message>
    <message>
        <source>S&amp;tart Play</source>
        <translation>&amp;Jouer la donne</translation>
    </message>
    <message>
        <source>Play the final contract</source>
        <translation>Jouer le contrat final</translation>
    </message>
    <message>
        <source>&amp;Skip Play</source>
        <translation>Ne &amp;pas jouer</translation>
    </message>
    <message>
        <source>Accept a standard play result for this hand</source>
        <translation>Accepter un résultat type pour cette donne</translation>
    </message>
    <message>
        <source>Ne&amp;xt Hand</source>
        <translation>&amp;Donne suivante</translation>
    </message>
    <message>
        <source>Deal next hand</source>
        <translation>Distribuer la donne suivante</translation>
    </message>
    <message>
        <source>&amp;Rebid</source>
        <translation>&amp;Refaire les enchères</translation>
    </message>
    <message>
        <source>Erase all bids and start the bidding over</source>
        <translation>Effacer toutes les enchères et recommencer</translation>
    </message>
    <message>
        <source>Play &amp;Next Hand</source>
        <translation>&amp;Donne suivante</translation>
    </message>
    <message>
        <source>Replay &amp;This Hand</source>
        <translation>&amp;Rejouer cette donne</translation>
    </message>
    <message>
        <source>Replay this hand with the same contract</source>
        <translation>Rejouer cette donne avec le même contrat</translation>
    </message>
    <message>
        <source>Rebid this hand with the selected bidding system</source>
        <translation>Refaire les enchères de cette donne avec le système choisi</translation>
    </message>
    <message>
        <source>Cl&amp;ear Table</source>
        <translation>&amp;Vider la table</translation>
    </message>
    <message>
        <source>Clear all cards off the table</source>
        <translation>Retirer toutes les cartes de la table</translation>
    </message>
    <message>
        <source>&amp;Finish Play</source>
        <translation>&amp;Terminer la donne</translation>
    </message>
    <message>
        <source>Have the program play all 4 hands for you</source>
        <translation>Laisser le programme jouer les 4 mains pour vous</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Recommended card gets highlighted</source>
        <translation>La carte conseillée est mise en évidence</translation>
    </message>
    <message>
        <source>Play H&amp;int</source>
        <translation>&amp;Appliquer l&apos;aide</translation>
    </message>
    <message>
        <source>Highlighted card gets played</source>
        <translation>La carte mise en évidence est jouée</translation>
    </message>
    <message>
        <source>Take &amp;Back</source>
        <translation>Re&amp;prendre</translation>
    </message>
    <message>
        <source>Take away the last card</source>
        <translation>Reprendre la dernière carte</translation>
    </message>
    <message>
        <source>C&amp;lear Bidding Review</source>
        <translation>Fermer les &amp;enchères</translation>
    </message>
    <message>
        <source>Save Hand as PBN...</source>
        <translation>Enregistrer la donne en PBN...</translation>
    </message>
    <message>
        <source>&amp;Analyse This Hand</source>
        <translation>&amp;Analyser cette donne</translation>
    </message>
    <message>
        <source>User Guide - &amp;Norwegian</source>
        <translation>Guide de l&apos;utilisateur - &amp;norvégien</translation>
    </message>
    <message>
        <source>User Guide - &amp;French</source>
        <translation>Guide de l&apos;utilisateur - &amp;français</translation>
    </message>
    <message>
        <source>User Guide - &amp;German</source>
        <translation>Guide de l&apos;utilisateur - a&amp;llemand</translation>
    </message>
    <message>
        <source>User Guide - &amp;Swedish</source>
        <translation>Guide de l&apos;utilisateur - &amp;suédois</translation>
    </message>
    <message>
        <source>User Guide - &amp;Italian</source>
        <translation>Guide de l&apos;utilisateur - &amp;italien</translation>
    </message>
    <message>
        <source>Choose your language here</source>
        <extracomment>Beside the first run&apos;s arrow at the Language menu</extracomment>
        <translation>Choisissez votre langue ici</translation>
    </message>
    <message>
        <source>This board is not finished and will be lost. Exit anyway?</source>
        <translation>Cette donne n&apos;est pas terminée et sera perdue. Quitter quand même ?</translation>
    </message>
</context>
<context>
    <name>karvane::TGetHand</name>
    <message>
        <source>Click the hand you want to play next</source>
        <translation>Cliquez sur la donne que vous voulez jouer</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Demi-finale</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Séance</translation>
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
        <translation>&amp;Annuler</translation>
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
        <translation>Ouest</translation>
    </message>
    <message>
        <source>Match Points</source>
        <translation>Points de match</translation>
    </message>
    <message>
        <source>MPs in this Session</source>
        <translation>MP de la séance</translation>
    </message>
    <message>
        <source>Pct this Session</source>
        <translation>% de la séance</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Personne</translation>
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
        <translation>Tous</translation>
    </message>
    <message>
        <source>Deal:</source>
        <translation>Donne :</translation>
    </message>
    <message>
        <source>Dlr:</source>
        <translation>Donneur :</translation>
    </message>
    <message>
        <source>Vul:</source>
        <translation>Vuln. :</translation>
    </message>
    <message>
        <source>Bid:</source>
        <translation>Contrat :</translation>
    </message>
    <message>
        <source>Tricks:</source>
        <translation>Levées :</translation>
    </message>
    <message>
        <source>MP</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>N-S:</source>
        <translation>N-S :</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Cards played at each trick</source>
        <translation>Cartes jouées à chaque levée</translation>
    </message>
    <message>
        <source>Dbl</source>
        <translation>Contre</translation>
    </message>
    <message>
        <source>ReDbl</source>
        <translation>Surc.</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Column heading of the field&apos;s results: the number of tables with that result (short)</extracomment>
        <translation>Nb</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Levées</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Hand record</source>
        <translation>Fiche de donne</translation>
    </message>
    <message>
        <source>Hand record %1 board %2.pdf</source>
        <translation>Fiche de donne %1 donne %2.pdf</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Déclarant</translation>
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
        <translation>Demi-finale</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Total Hands</source>
        <translation>Donnes</translation>
    </message>
    <message>
        <source>Hands Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Low Hand</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>High Hand</source>
        <translation>Meilleure</translation>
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
        <translation>N°</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Levées</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Session results %1 %2.pdf</source>
        <translation>Résultats de la séance %1 %2.pdf</translation>
    </message>
    <message>
        <source>Karvane - Session Results</source>
        <translation>Karvane - Résultats de la séance</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>By</source>
        <comment>the declarer, as a heading</comment>
        <translation>Déclarant</translation>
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
    <message>
        <source>Card Faces</source>
        <translation>Faces des cartes</translation>
    </message>
    <message>
        <source>&amp;Large indices</source>
        <translation>&amp;Grands index</translation>
    </message>
    <message>
        <source>Larger rank and suit in the corner of every card</source>
        <translation>Valeur et couleur plus grandes dans le coin de chaque carte</translation>
    </message>
    <message>
        <source>&amp;Four-colour deck</source>
        <translation>Jeu à &amp;quatre couleurs</translation>
    </message>
    <message>
        <source>Clubs green and diamonds orange, on the cards and in the texts</source>
        <translation>Trèfles verts et carreaux orange, sur les cartes et dans les textes</translation>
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
    <message>
        <source>Click or press any key to begin</source>
        <translation>Cliquez ou appuyez sur une touche pour commencer</translation>
    </message>
</context>
<context>
    <name>karvane::TTotalResults</name>
    <message>
        <source>Tournament results.pdf</source>
        <translation>Résultats du tournoi.pdf</translation>
    </message>
    <message>
        <source>Tournament Results </source>
        <translation>Résultats du tournoi </translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Replay Hand</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
