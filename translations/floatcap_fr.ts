<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>Le dossier de capture est inutilisable, rien n’a donc été capturé.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>L’outil de capture n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>L’écran n’a pas pu être capturé par le portail du bureau.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>L’écran n’a pas pu être capturé.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>Les réglages de capture sont inutilisables, rien n’a donc été capturé.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>La capture n’a pas pu être écrite dans le dossier de capture.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>Une capture attend déjà la boîte de dialogue de capture d’écran du bureau.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>Une capture est déjà en cours.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>%1 est déjà utilisé par un autre programme. Capturez plutôt depuis le menu de Floatcap.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>%1 est déjà utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>%1 ne correspond à aucune touche de ce clavier.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>%1 ne correspond à aucune touche de ce clavier. Capturez plutôt depuis le menu de Floatcap.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>%1 ouvre déjà une vignette depuis le presse-papiers.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>%1 lance déjà une capture.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 est déjà utilisé par un autre programme. Ouvrez plutôt une vignette du presse-papiers depuis le menu de Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 ne correspond à aucune touche de ce clavier. Ouvrez plutôt une vignette du presse-papiers depuis le menu de Floatcap.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 laisse déjà passer les clics à travers la capture sous le pointeur.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 est pris par un autre programme. Arrêtez plutôt le clic traversant d&apos;une capture depuis le menu de Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 n&apos;est sur aucune touche de ce clavier. Arrêtez plutôt le clic traversant d&apos;une capture depuis le menu de Floatcap.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 capture déjà la même zone à nouveau.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 est pris par un autre programme. Capturez plutôt la même zone depuis le menu de Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 n&apos;est sur aucune touche de ce clavier. Capturez plutôt la même zone depuis le menu de Floatcap.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>Capturer une partie de l’écran</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>Ouvrir une vignette de l’image du presse-papiers</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1 : un seul fichier peut être indiqué</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1 : indiqué plus d’une fois</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T : le délai en secondes doit suivre</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1 : le délai doit être un nombre entier de secondes</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1 : le délai ne peut pas dépasser %2 secondes</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t : un type (png, jpeg, tiff ou gif) doit suivre</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1 : type inconnu ; utilisez png, jpeg, tiff ou gif</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i : un nom de fichier doit suivre</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R : un rectangle x,y,l,h doit suivre</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1 : x,y,l,h attendu, avec une largeur et une hauteur supérieures à 0</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1 : option inconnue (voir --help)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1 : -i désigne déjà le fichier</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R : ne peut pas être combiné avec -i</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>aucun fichier indiqué (utilisez -i FICHIER ou FICHIER ; voir --help)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>le nom de fichier est vide</translation>
    </message>
    <message>
        <source>Usage: floatcap-grab [-S] [-o] [-T seconds] [-r] [-x] -t TYPE -i FILE
       floatcap-grab [-T seconds] [-r] [-x] [-t TYPE] [-R x,y,w,h] FILE

Captures the screen into FILE. Options may come in any order.

  -i FILE        interactive: drag to select a region, press Space for window
                 mode and click a window, or click to capture the screen under
                 the pointer; Escape or a right click cancels
  FILE           without -i: capture the whole desktop at once
  -R x,y,w,h     without -i: capture this rectangle (screen pixels)
  -t TYPE        png (the default), jpeg, tiff or gif
  -T seconds     wait this long first, with a countdown on the screen
  -x             no shutter sound
  -r             record no resolution (DPI) in the file
  -o             window mode: no drop shadow; otherwise the window gets a soft
                 shadow in a transparent margin (on white for jpeg and gif)
  -S             window mode: capture what the screen shows in the window&apos;s
                 rectangle; otherwise the window&apos;s own content, which for a
                 covered window comes from the compositor when one runs and
                 from the frozen screen when none does
  -h, --help     show this text

The file appears complete or not at all; a cancelled capture leaves none.

Exit status: 0 captured, 1 cancelled, 2 bad arguments, 3 the screen cannot be
grabbed (no display, grab refused), 4 the file cannot be written.

Environment: FLOATCAP_GRAB_BACKEND=x11|portal|none overrides the choice of the
backend, which is otherwise the desktop portal in a Wayland session and X11 in
an X11 session.
</source>
        <translation>Utilisation : floatcap-grab [-S] [-o] [-T secondes] [-r] [-x] -t TYPE -i FICHIER
              floatcap-grab [-T secondes] [-r] [-x] [-t TYPE] [-R x,y,l,h] FICHIER

Capture l’écran dans FICHIER. Les options peuvent venir dans n’importe quel ordre.

  -i FICHIER     interactif : faites glisser pour choisir une zone, appuyez sur Espace
                 pour le mode fenêtre et cliquez sur une fenêtre, ou cliquez pour
                 capturer l’écran sous le pointeur ; Échap ou un clic droit annule
  FICHIER        sans -i : capturer tout le bureau d’un coup
  -R x,y,l,h     sans -i : capturer ce rectangle (en pixels d’écran)
  -t TYPE        png (par défaut), jpeg, tiff ou gif
  -T secondes    attendre d’abord ce temps, avec un compte à rebours à l’écran
  -x             pas de bruit d’obturateur
  -r             ne pas enregistrer de résolution (DPI) dans le fichier
  -o             mode fenêtre : pas d’ombre portée ; sinon la fenêtre reçoit une ombre
                 douce dans une marge transparente (sur blanc pour jpeg et gif)
  -S             mode fenêtre : capturer ce que l’écran montre dans le rectangle de la
                 fenêtre ; sinon le contenu propre de la fenêtre, qui pour une fenêtre
                 couverte vient du compositeur s’il y en a un, et sinon de l’écran figé
  -h, --help     afficher ce texte

Le fichier apparaît complet ou pas du tout ; une capture annulée n’en laisse aucun.

Code de sortie : 0 capturé, 1 annulé, 2 arguments incorrects, 3 l’écran ne peut pas
être capturé (pas d’affichage, capture refusée), 4 le fichier ne peut pas être écrit.

Environnement : FLOATCAP_GRAB_BACKEND=x11|portal|none remplace le choix du moteur,
qui est sinon le portail du bureau dans une session Wayland et X11 dans une session X11.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1 : est un dossier</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1 : le dossier %2 n’existe pas</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1 : le dossier %2 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>impossible d’ouvrir l’affichage X « %1 »</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>Le bureau n’a encore donné aucune touche à la capture.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>Le bureau lance une capture avec %1.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 seul lancerait une capture pendant la frappe : maintenez Ctrl, Alt ou Super avec.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>Un raccourci est une seule pression de touches tenues ensemble.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 ne peut pas servir de raccourci.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>Mettre à jour le raccourci GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Ajouter aux raccourcis clavier de GNOME</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>Raccourci clavier GNOME</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap va créer un raccourci personnalisé dans les réglages du clavier de GNOME : %1 lance « %2 ». Vous pourrez le modifier ou le supprimer plus tard, là-bas ou ici.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Capture Floatcap</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>GNOME lance désormais une capture avec %1.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Les réglages du clavier de GNOME n’ont pas pu être modifiés.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>Le raccourci de Floatcap a été retiré des réglages du clavier de GNOME.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 seul ouvrirait une vignette pendant la frappe : maintenez Ctrl, Alt ou Super avec.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 seul modifierait une capture pendant la saisie : maintenez Ctrl, Alt ou Super avec.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>Les vignettes ne sont pas conservées pour le prochain démarrage : %1 est un lien vers un autre endroit, que Floatcap ne suit pas.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>Les vignettes ne sont pas conservées pour le prochain démarrage : %1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>Les vignettes ne sont pas conservées pour le prochain démarrage : le dossier %1 appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>Les vignettes ne sont pas conservées pour le prochain démarrage : le dossier %1 ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>Les vignettes ne sont pas conservées pour le prochain démarrage : le disque de %1 est plein.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>Les vignettes ne sont pas conservées pour le prochain démarrage : votre quota de disque pour %1 est épuisé.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>Les vignettes ne sont pas conservées pour le prochain démarrage : %1 se trouve sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>Les vignettes ne sont pas conservées pour le prochain démarrage : leurs images ne peuvent pas être écrites dans %1.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>Seules %1 des %2 vignettes mémorisées ont été rouvertes, pour économiser la mémoire ; les autres restent mémorisées pour un démarrage ultérieur.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Des captures d’écran qui flottent au-dessus de vos fenêtres.</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Capturer</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>Captures &amp;récentes</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>Appuyez n’importe où sur Ctrl+Maj+5 pour capturer.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>Nou&amp;velle vignette depuis le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>&amp;Masquer toutes les vignettes</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>&amp;Fermer toutes les vignettes</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>Arrêter le clic &amp;traversant</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>Capturer la &amp;même zone</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>Appuyez n’importe où sur %1 pour capturer.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>Captures récentes</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Afficher Floatcap</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>À propos de Floatcap</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Quitter Floatcap</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Des captures d’écran qui flottent au-dessus de vos fenêtres.&lt;/p&gt;&lt;p&gt;Copyright © 2026 les développeurs de Floatcap.&lt;br&gt;Distribué sous la licence publique générale GNU, version 3 ou ultérieure.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Aide et assistance&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap ne peut pas enregistrer ses réglages. Les changements faits dans les Préférences ne seront pas conservés.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>Le dossier de capture est inutilisable, l’image du presse-papiers n’a donc pas été ouverte.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>Le presse-papiers ne contient aucune image</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>L’image du presse-papiers n’a pas pu être écrite dans le dossier de capture.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>La page d’aide n’a pas pu être ouverte : aucun navigateur web n’a été trouvé pour l’afficher.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>La page d’aide n’a pas pu être ouverte : elle manque dans cette installation.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>Une demande ouvre au plus %1 captures : %2 autres images ont été laissées de côté.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>Le programme qui détient le presse-papiers ne répond pas : rien n’en a été ouvert.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>L’image du presse-papiers est trop grande pour que Floatcap l’ouvre.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 n’est pas un dossier privé à vous : Floatcap n’y touche pas et en utilise un dans le dossier temporaire à la place.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>Le presse-papiers ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>Capturer la même zone</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>Jouer un bruit d’&amp;obturateur</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>Enregistrer la &amp;résolution de l’écran (DPI) dans le fichier</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>Capturer les fenêtres &amp;sans leur ombre</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>En mode fenêtre, capturer ce que l’é&amp;cran montre</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>&amp;Retarder de</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>Vignettes</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Opacité :</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>&amp;Copier chaque nouvelle vignette dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>Échap &amp;ferme une vignette</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>Les vignettes projettent une &amp;ombre</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>Afficher l’icône dans la zone de &amp;notification</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Masquer la fenêtre principale quand Floatcap n’est pas a&amp;ctif</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>&amp;Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>R&amp;accourci :</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>Appuyez sur les touches qui lancent une capture de partout ; Échap garde le raccourci tel quel.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>Modifier dans les réglages du bureau...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Ajouter aux raccourcis clavier de GNOME</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Retirer de GNOME</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>Raccourci du &amp;presse-papiers :</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Appuyez sur les touches qui ouvrent une vignette de l’image du presse-papiers de partout ; Échap garde le raccourci tel quel, Réinitialiser le laisse sans raccourci.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Appuyez sur les touches qui laissent passer les clics à travers la capture sous le pointeur, ou qui l&apos;arrêtent ; Échap garde la touche telle quelle, Réinitialiser la laisse vide.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>Dossier d&apos;enregistrement &amp;rapide :</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d : année, mois, jour ; %H %M %S : heure, minute, seconde</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>Touche du clic tra&amp;versant :</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>Nom de &amp;fichier :</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>&amp;Enregistrer aussi chaque nouvelle capture</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>Rouvrir les vignettes restées ouvertes au &amp;démarrage de Floatcap</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>Touche de la &amp;même zone :</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Appuyez sur les touches qui capturent à nouveau, de partout, la zone de la dernière capture ; Échap garde la touche telle quelle, Réinitialiser la laisse vide.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>Dossier d&apos;enregistrement rapide</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>Ce modèle ne donne aucun nom de fichier : il ne peut contenir ni « / » ni « .. », ni être vide.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>Enregistré sous « %1 »</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>Couleur d’annotation</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>Pas au premier plan</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90 %</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>30%</source>
        <translation>30 %</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>Fermer les autres vignettes</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>La lecture du texte nécessite le paquet %1.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Pivoter dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Pivoter dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Revenir à l’original</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>Clic traversant</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Enregistrement rapide</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>Faire glisser l’image vers un autre programme</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>Capturé et copié</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturé</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>Premier plan activé</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>Premier plan désactivé</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Ombre activée</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Ombre désactivée</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>« %1 » est introuvable.</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>« %1 » n’est pas un fichier image.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>« %1 » est trop grand pour que Floatcap l’ouvre.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>« %1 » est vide.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>« %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>« %1 » n’est pas une image que Floatcap peut ouvrir.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>Opacité %1 %</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Lecture du texte impossible</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>Ouvert et copié</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>Clic traversant activé</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>Clic traversant désactivé</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>Le modèle de nom de fichier des préférences ne donne aucun nom</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>Plus de place sur le disque : non enregistré</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>Impossible d&apos;écrire dans le dossier d&apos;enregistrement rapide</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>Nouvelle vignette depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>Masquer toutes les vignettes</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>Fermer toutes les vignettes</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>Afficher toutes les vignettes</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>&amp;Afficher toutes les vignettes</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>&amp;Masquer toutes les vignettes</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>Arrêter le clic traversant</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>Lecture du texte…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Lecture du texte impossible</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>Texte copié</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>La lecture a pris trop de temps</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Dans une session Wayland, %1 ne fonctionne que lorsqu’une fenêtre de Floatcap a le focus. Pour capturer de partout, associez la commande « floatcap --capture » à une touche dans les paramètres du clavier de votre bureau.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>Le sélecteur de GNOME affiche sa boîte de dialogue de capture d’écran puis demande de partager l’image, à chaque capture. Avec floatcap_picker=1 dans floatcap.conf, c’est Floatcap qui sélectionne : GNOME demande une seule fois si les applications peuvent faire des captures d’écran, « Refuser » présélectionné ; choisissez « Autoriser » et chaque capture se fait en une étape.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>Capture dans</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>Capture dans 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>Capture dans %n seconde</numerusform>
            <numerusform>Capture dans %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Glisser pour choisir  ·  Espace : fenêtre  ·  Clic : écran  ·  Échap : annuler</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Glisser pour choisir  ·  Clic : écran  ·  Échap : annuler</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>Cliquez sur une fenêtre pour la capturer  ·  Espace : zone  ·  Échap : annuler</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Floatcap keeps screenshots floating above your windows.
Press Ctrl+Shift+5 to capture; FILE opens an image as a floating snap.</source>
        <translation>Floatcap garde les captures d’écran flottantes au-dessus de vos fenêtres.
Appuyez sur Ctrl+Maj+5 pour capturer ; FICHIER ouvre une image comme vignette flottante.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>Lancer une capture.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FICHIER…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 n’est pas un fichier image</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>le floatcap en cours est occupé ; attente</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>le floatcap en cours ne répond plus depuis une minute</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>impossible de joindre le floatcap en cours</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>aucun affichage pour montrer les images</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>impossible d’ouvrir l’affichage %1</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1... : le nom est trop long</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>Ouvrir l’image du presse-papiers comme vignette.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>impossible de lire le texte : le paquet %1 n’est pas installé</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>impossible de lire le texte : le moteur de reconnaissance n’a pas démarré</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>Afficher le texte de l’image FICHIER et quitter, sans l’ouvrir.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>toutes les images n’ont pas pu être ouvertes : le floatcap en cours dit lesquelles</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>lecture du texte de %1 abandonnée après %2 s (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>rien du presse-papiers ne s’est ouvert en vignette : le floatcap en cours dit pourquoi</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>Images à ouvrir : %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>Capturer à nouveau la zone de la dernière capture, sans la choisir.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>Repère numéroté</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>Outils d’annotation</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>Autre couleur…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>Plus fin</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Plus épais</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
</TS>
