<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>BoitDial</name>
    <message>
        <source>Information</source>
        <translation>Vellomar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CardTable</name>
    <message>
        <source>Visage</source>
        <translation>Face</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Trèfle</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>Carreau</source>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>Coeur</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>Pique</source>
        <translation>Spades</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>As</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>Valet</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>Roi</source>
        <translation>King</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <comment>a card&apos;s name: its rank, then its suit</comment>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>ChooseDealDialog</name>
    <message>
        <source>Choisir une donne</source>
        <translation>Choose a deal</translation>
    </message>
    <message>
        <source>&amp;Numéro de la donne :</source>
        <translation>&amp;Deal number:</translation>
    </message>
    <message>
        <source>Numéro de la donne</source>
        <translation>Deal number</translation>
    </message>
    <message>
        <source>Niveau &amp;1</source>
        <translation>Level &amp;1</translation>
    </message>
    <message>
        <source>Niveau &amp;2</source>
        <translation>Level &amp;2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>partie.vlm</source>
        <translation>game.vlm</translation>
    </message>
    <message>
        <source>Affiche cette aide et quitte.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Affiche la version du jeu et quitte.</source>
        <translation>Show the game&apos;s version and exit.</translation>
    </message>
    <message>
        <source>fichier</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Dit si la partie du fichier peut encore être gagnée, et comment, puis quitte.</source>
        <translation>Tell whether the saved game can still be won, and how, then exit.</translation>
    </message>
    <message>
        <source>numéro</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Distribue la donne de ce numéro (de 1 à 4 294 967 295) ; avec --solve, dit si elle peut être gagnée.</source>
        <translation>Deal the game with this number (1 to 4,294,967,295); with --solve, tell whether it can be won.</translation>
    </message>
    <message>
        <source>Le niveau de la donne de --deal (2 sans cette option).</source>
        <translation>The level of the --deal game (2 if not given).</translation>
    </message>
    <message>
        <source>Choisit la langue pour cette fois, sans la garder : fr (français) ou en (anglais).</source>
        <translation>The language for this run only, without storing it: fr (French) or en (English).</translation>
    </message>
    <message>
        <source>Partie enregistrée à ouvrir au démarrage, comme avec Fichier, Ouvrir...</source>
        <translation>A saved game to open at start, as with File, Open...</translation>
    </message>
    <message>
        <source>Utilisation : %1 [options] [%2]</source>
        <translation>Usage: %1 [options] [%2]</translation>
    </message>
    <message>
        <source>Vellomar, jeu de patience : retirez les cartes par paires de même valeur.</source>
        <translation>Vellomar, a patience game: remove the cards in pairs of the same rank.</translation>
    </message>
    <message>
        <source>Options :</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Arguments :</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>il manque une valeur après « %1 »</source>
        <translation>missing value after &apos;%1&apos;</translation>
    </message>
    <message>
        <source>l&apos;option « %1 » ne prend pas de valeur</source>
        <translation>option &apos;%1&apos; takes no value</translation>
    </message>
    <message>
        <source>ligne de commande incorrecte (%1)</source>
        <translation>invalid command line (%1)</translation>
    </message>
    <message>
        <source>vellomar : %1.</source>
        <translation>vellomar: %1.</translation>
    </message>
    <message>
        <source>Essayez « vellomar --help » pour en savoir plus.</source>
        <translation>Try &apos;vellomar --help&apos; for more information.</translation>
    </message>
    <message>
        <source>--lang prend fr ou en, pas « %1 »</source>
        <translation>--lang takes fr or en, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--deal : %1</source>
        <translation>--deal: %1</translation>
    </message>
    <message>
        <source>--level va avec --deal</source>
        <translation>--level goes with --deal</translation>
    </message>
    <message>
        <source>--level prend 1 ou 2, pas « %1 »</source>
        <translation>--level takes 1 or 2, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--solve --deal ne prend pas de fichier</source>
        <translation>--solve --deal takes no file</translation>
    </message>
    <message>
        <source>--solve prend un seul fichier, « %1 » est de trop</source>
        <translation>--solve takes one file only: &apos;%1&apos; is one too many</translation>
    </message>
    <message>
        <source>--deal distribue une donne, « %1 » ne peut s&apos;ouvrir en même temps</source>
        <translation>--deal starts a new deal: &apos;%1&apos; cannot be opened as well</translation>
    </message>
    <message>
        <source>une seule partie s&apos;ouvre à la fois, « %1 » est de trop</source>
        <translation>only one game can be opened at a time: &apos;%1&apos; is one too many</translation>
    </message>
    <message>
        <source>le nom de la partie est vide</source>
        <translation>the game file&apos;s name is empty</translation>
    </message>
</context>
<context>
    <name>DealNumberInput</name>
    <message>
        <source>Indiquez le numéro de la donne.</source>
        <translation>Enter a deal number.</translation>
    </message>
    <message>
        <source>Le numéro d&apos;une donne ne s&apos;écrit qu&apos;avec des chiffres.</source>
        <translation>Deal numbers contain only digits.</translation>
    </message>
    <message>
        <source>Le numéro d&apos;une donne va de 1 à 4 294 967 295.</source>
        <translation>Deal numbers range from 1 to 4,294,967,295.</translation>
    </message>
    <message>
        <source>Donne n° %1</source>
        <translation>Deal no. %1</translation>
    </message>
    <message>
        <source>Ce numéro est trop long : une donne a au plus 10 chiffres.</source>
        <translation>This number is too long: deal numbers have at most 10 digits.</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>Le fichier %1 n&apos;existe pas.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient pas de partie Vellomar.</source>
        <translation>The file %1 does not contain a Vellomar game.</translation>
    </message>
    <message>
        <source>Le fichier %1 est trop volumineux pour être lu.</source>
        <translation>The file %1 is too large to read.</translation>
    </message>
</context>
<context>
    <name>GameFileCommands</name>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Fichiers Vellomar[*.vlm] (*.vlm)</source>
        <translation>Vellomar games (*.vlm)</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà.<byte value="xd"/>
Voulez-vous l&apos;écraser ?</source>
        <translation>The file %1 already exists.<byte value="xd"/>
Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Aide de Vellomar</source>
        <translation>Vellomar Help</translation>
    </message>
    <message>
        <source>&amp;Sommaire</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Le fichier d&apos;aide n&apos;a pas pu être lu.</source>
        <translation>The help file could not be read.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Aucune paire ne permet plus de gagner.<byte value="xd"/>
Annulez le dernier coup.</source>
        <translation>No pair can lead to a win any more.<byte value="xd"/>
Undo the last move.</translation>
    </message>
    <message>
        <source>Analyse trop longue : pas d&apos;indice cette fois.</source>
        <translation>The analysis took too long: no hint this time.</translation>
    </message>
    <message>
        <source>Aucune paire ne permet plus de gagner cette partie.</source>
        <translation>No pair can win this game any more.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Ne peut écrire dans %1</source>
        <translation>Cannot write to %1</translation>
    </message>
</context>
<context>
    <name>LosingMove</name>
    <message>
        <source>La partie est perdue depuis le coup %1 (%2 et %3).</source>
        <translation>The game was lost at move %1 (%2 and %3).</translation>
    </message>
</context>
<context>
    <name>Nompas</name>
    <message>
        <source>Vellomar
Version %1 — %2
Une patience de paires pour le bureau Linux.</source>
        <translation>Vellomar
Version %1 — %2
A pairing patience game for the Linux desktop.</translation>
    </message>
</context>
<context>
    <name>OpenApplication</name>
    <message>
        <source>vellomar : aucun affichage graphique (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; lancez le jeu depuis une session de bureau.</source>
        <translation>vellomar: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set); start the game from a desktop session.</translation>
    </message>
    <message>
        <source>vellomar : impossible d&apos;ouvrir l&apos;affichage graphique « %1 » ; lancez le jeu depuis une session de bureau.</source>
        <translation>vellomar: cannot open the graphical display &apos;%1&apos;; start the game from a desktop session.</translation>
    </message>
    <message>
        <source>vellomar : impossible d&apos;ouvrir l&apos;affichage graphique « %1 » (%2) ; lancez le jeu depuis une session de bureau.</source>
        <translation>vellomar: cannot open the graphical display &apos;%1&apos; (%2); start the game from a desktop session.</translation>
    </message>
</context>
<context>
    <name>PairMoves</name>
    <message>
        <source>Bravo, vous avez gagné !</source>
        <translation>Congratulations, you won!</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Quitter la partie en cours ?</source>
        <translation>Quit the game in progress?</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Vellomar est déjà ouvert, mais ne répond pas.</source>
        <translation>Vellomar is already open but is not responding.</translation>
    </message>
    <message>
        <source>… et 1 autre.</source>
        <translation>… and 1 other.</translation>
    </message>
    <message>
        <source>… et %1 autres.</source>
        <translation>… and %1 others.</translation>
    </message>
    <message>
        <source>Une demande venue pendant que le jeu était occupé a été laissée de côté : seules les dernières ont été suivies.</source>
        <translation>A request made while the game was busy was dropped: only the latest ones were carried out.</translation>
    </message>
    <message>
        <source>%1 demandes venues pendant que le jeu était occupé ont été laissées de côté : seules les dernières ont été suivies.</source>
        <translation>%1 requests made while the game was busy were dropped: only the latest ones were carried out.</translation>
    </message>
</context>
<context>
    <name>SlotDescription</name>
    <message>
        <source>colonne %1, carte %2</source>
        <translation>column %1, card %2</translation>
    </message>
    <message>
        <source>réserve %1</source>
        <translation>reserve %1</translation>
    </message>
    <message>
        <source>Case vide</source>
        <translation>Empty cell</translation>
    </message>
    <message>
        <source>Aucune carte</source>
        <translation>No card</translation>
    </message>
    <message>
        <source>libre</source>
        <translation>free</translation>
    </message>
    <message>
        <source>couverte</source>
        <translation>covered</translation>
    </message>
    <message>
        <source>, sélectionnée</source>
        <translation>, selected</translation>
    </message>
    <message>
        <source>déjà jouée</source>
        <translation>already played</translation>
    </message>
    <message>
        <source>vide</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Une paire peut être retirée.</source>
        <translation>A pair can be removed.</translation>
    </message>
    <message>
        <source>Plus aucune paire ne peut être retirée.</source>
        <translation>No more pairs can be removed.</translation>
    </message>
</context>
<context>
    <name>SolutionListing</name>
    <message>
        <source>et</source>
        <comment>between a pair&apos;s two cards</comment>
        <translation>and</translation>
    </message>
</context>
<context>
    <name>SolveCommand</name>
    <message>
        <source>vellomar : --solve attend un fichier de partie (vellomar --solve FICHIER)</source>
        <translation>vellomar: --solve needs a game file (vellomar --solve FILE)</translation>
    </message>
    <message>
        <source>vellomar : %1</source>
        <translation>vellomar: %1</translation>
    </message>
    <message>
        <source>vellomar : %1 ne contient pas de partie (sauvegarde automatique désactivée)</source>
        <translation>vellomar: %1 holds no game (automatic save off)</translation>
    </message>
    <message>
        <source>et</source>
        <translation>and</translation>
    </message>
</context>
<context>
    <name>SolverStatus</name>
    <message>
        <source>Indicateur de solution</source>
        <translation>Solution indicator</translation>
    </message>
    <message>
        <source>Coup qui a perdu la partie</source>
        <translation>Move that lost the game</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>gagnée</source>
        <translation>won</translation>
    </message>
    <message>
        <source>aidée</source>
        <translation>helped</translation>
    </message>
    <message>
        <source>résolue par l&apos;automate</source>
        <translation>solved by the automatic replay</translation>
    </message>
    <message>
        <source>perdue</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>gagnées</source>
        <translation>won</translation>
    </message>
    <message>
        <source>aidées</source>
        <translation>helped</translation>
    </message>
    <message>
        <source>résolues par l&apos;automate</source>
        <translation>solved by the automatic replay</translation>
    </message>
    <message>
        <source>perdues</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>Aucune partie terminée.</source>
        <translation>No finished games yet.</translation>
    </message>
    <message>
        <source>%1 dernières parties : %2. De la plus ancienne à la plus récente : %3.</source>
        <translation>Last %1 games: %2. From the oldest to the most recent: %3.</translation>
    </message>
    <message>
        <source>Parties jouées</source>
        <translation>Games played</translation>
    </message>
    <message>
        <source>Gagnées</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Pourcentage</source>
        <translation>Win rate</translation>
    </message>
    <message>
        <source>Série en cours</source>
        <translation>Current streak</translation>
    </message>
    <message>
        <source>Meilleure série</source>
        <translation>Best streak</translation>
    </message>
    <message>
        <source>Résolues par l&apos;automate</source>
        <translation>Solved by the automatic replay</translation>
    </message>
    <message>
        <source>Aidées</source>
        <translation>Helped</translation>
    </message>
    <message>
        <source>Gagnées sans aide</source>
        <translation>Won without help</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Niveau %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>%1 :</source>
        <comment>a figure&apos;s caption</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1, niveau %2</source>
        <translation>%1, level %2</translation>
    </message>
    <message>
        <source>Les 30 dernières parties :</source>
        <translation>The last 30 games:</translation>
    </message>
    <message>
        <source>Les 30 dernières parties, niveau %1</source>
        <translation>The last 30 games, level %1</translation>
    </message>
    <message>
        <source>&amp;Remettre à zéro</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Remettre à zéro les statistiques des deux niveaux ?</source>
        <translation>Reset the statistics of both levels?</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Partie gagnée.</source>
        <translation>Game won.</translation>
    </message>
    <message>
        <source>Cette partie peut encore être gagnée.</source>
        <translation>This game can still be won.</translation>
    </message>
    <message>
        <source>Plus de solution : annulez le dernier coup.</source>
        <translation>This game can no longer be won: undo the last move.</translation>
    </message>
    <message>
        <source>Plus aucune solution.</source>
        <translation>This game can no longer be won.</translation>
    </message>
    <message>
        <source>Analyse trop longue : issue inconnue.</source>
        <translation>The analysis took too long: outcome unknown.</translation>
    </message>
    <message>
        <source>Analyse…</source>
        <translation>Analysing…</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nouvelle &amp;partie niveau 1</source>
        <translation>New game, level &amp;1</translation>
    </message>
    <message>
        <source>&amp;Nouvelle partie niveau 2</source>
        <translation>&amp;New game, level 2</translation>
    </message>
    <message>
        <source>Choisir une &amp;donne...</source>
        <translation>Choose a &amp;deal...</translation>
    </message>
    <message>
        <source>Donne du &amp;jour</source>
        <translation>Deal of the da&amp;y</translation>
    </message>
    <message>
        <source>Re&amp;commencer la donne</source>
        <translation>&amp;Restart the deal</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Enregister &amp;sous...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Son On Off</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>Sau&amp;vegarde automatique</source>
        <translation>Sa&amp;ve automatically</translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <translation>S&amp;olution</translation>
    </message>
    <message>
        <source>&amp;Rejouer solution en automate</source>
        <translation>&amp;Replay the solution</translation>
    </message>
    <message>
        <source>&amp;Annuler dernier coup</source>
        <translation>&amp;Undo last move</translation>
    </message>
    <message>
        <source>Rétab&amp;lir le coup</source>
        <translation>R&amp;edo</translation>
    </message>
    <message>
        <source>Annulations illi&amp;mitées</source>
        <translation>Unli&amp;mited undo</translation>
    </message>
    <message>
        <source>Revenir au dernier coup &amp;gagnable</source>
        <translation>Back to the last &amp;winnable position</translation>
    </message>
    <message>
        <source>Indi&amp;cateur de solution</source>
        <translation>Solution indi&amp;cator</translation>
    </message>
    <message>
        <source>&amp;Indice</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Donnes gagnables seulement</source>
        <translation>Winnable &amp;deals only</translation>
    </message>
    <message>
        <source>S&amp;tatistiques...</source>
        <translation>S&amp;tatistics...</translation>
    </message>
    <message>
        <source>Lang&amp;ue</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Comment jouer...</source>
        <translation>&amp;How to play...</translation>
    </message>
    <message>
        <source>&amp;A propos...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Table de jeu</source>
        <translation>Game table</translation>
    </message>
    <message>
        <source>Numéro de la donne</source>
        <translation>Deal number</translation>
    </message>
    <message>
        <source>&amp;Solution</source>
        <translation>&amp;Solution</translation>
    </message>
    <message>
        <source>Nouvelle &amp;partie niveau 1</source>
        <translation>New &amp;game, level 1</translation>
    </message>
    <message>
        <source>&amp;Annuler le dernier coup</source>
        <translation>&amp;Undo the last move</translation>
    </message>
    <message>
        <source>Procédure &apos;Rejouer en automate&apos; en cours<byte value="xd"/>
Appuyez sur &apos;Ok&apos; puis sur &apos;F2&apos; pour interrompre.</source>
        <translation>The solution is being replayed.<byte value="xd"/>
Press OK, then F2 to stop it.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A&amp;pparence</source>
        <translation>A&amp;ppearance</translation>
    </message>
    <message>
        <source>&amp;Classique</source>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>&amp;Moderne</source>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>&amp;Sombre</source>
        <translation>&amp;Dark</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>&amp;Animations</translation>
    </message>
    <message>
        <source>&amp;Quatre couleurs</source>
        <translation>&amp;Four colours</translation>
    </message>
    <message>
        <source>D&amp;emander avant de quitter</source>
        <translation>As&amp;k before quitting</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Menu accessible avec
clic droit de la souris.</source>
        <translation>Right-click anywhere
for the menu.</translation>
    </message>
    <message>
        <source>Réduire le fenêtre</source>
        <translation>Minimise the window</translation>
    </message>
    <message>
        <source>Réinitialiser la partie</source>
        <translation>Start the game again</translation>
    </message>
    <message>
        <source>Fermer la fenêtre</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Rejouer solution en automate</source>
        <translation>Replay the solution</translation>
    </message>
    <message>
        <source>Quitter le jeu</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <source>Rien pour l&apos;instant</source>
        <translation>Nothing for now</translation>
    </message>
</context>
<context>
    <name>TTemporise</name>
    <message>
        <source>Délai entre chaque carte</source>
        <translation>Delay between cards</translation>
    </message>
    <message>
        <source>Délai d&apos;attente entre chaque carte.
Valeur par défaut : 2 secondes.</source>
        <translation>Time to wait before each card.
Default: 2 seconds.</translation>
    </message>
    <message>
        <source>&amp;Valeur par défaut</source>
        <translation>&amp;Default value</translation>
    </message>
    <message>
        <source>Pour arrêter le jeu automatique cliquez
sur l&apos;icone &apos;sourire&apos; ou appuyez sur F2</source>
        <translation>To stop the replay, click
the smiling face or press F2</translation>
    </message>
    <message>
        <source>&amp;Continuer</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Uson</name>
    <message>
        <source>impossible de jouer le fichier %1</source>
        <translation>cannot play the sound file %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WriteErrorBox</name>
    <message>
        <source>vellomar : %1.</source>
        <translation>vellomar: %1.</translation>
    </message>
</context>
</TS>
