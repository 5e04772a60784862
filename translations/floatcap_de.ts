<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>Der Aufnahmeordner kann nicht verwendet werden, daher wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>Das Aufnahmewerkzeug konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>Der Bildschirm konnte nicht über das Desktop-Portal aufgenommen werden.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>Der Bildschirm konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>Die Aufnahmeeinstellungen sind nicht verwendbar, daher wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>Die Aufnahme konnte nicht in den Aufnahmeordner geschrieben werden.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>Eine Aufnahme wartet bereits auf den Bildschirmfoto-Dialog der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>Es läuft bereits eine Aufnahme.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>%1 wird von einem anderen Programm verwendet. Nehmen Sie stattdessen über das Floatcap-Menü auf.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>%1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>%1 liegt auf keiner Taste dieser Tastatur.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>%1 liegt auf keiner Taste dieser Tastatur. Nehmen Sie stattdessen über das Floatcap-Menü auf.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>%1 öffnet bereits einen Schnappschuss aus der Zwischenablage.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>%1 startet bereits eine Aufnahme.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 wird von einem anderen Programm verwendet. Öffnen Sie Schnappschüsse aus der Zwischenablage stattdessen über das Floatcap-Menü.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 liegt auf keiner Taste dieser Tastatur. Öffnen Sie Schnappschüsse aus der Zwischenablage stattdessen über das Floatcap-Menü.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 lässt bereits Klicks durch den Schnappschuss unter dem Zeiger.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 ist von einem anderen Programm belegt. Beenden Sie das Durchklicken eines Schnappschusses stattdessen über das Floatcap-Menü.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 liegt auf keiner Taste dieser Tastatur. Beenden Sie das Durchklicken eines Schnappschusses stattdessen über das Floatcap-Menü.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 nimmt bereits denselben Bereich erneut auf.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 ist von einem anderen Programm belegt. Nehmen Sie denselben Bereich stattdessen über das Floatcap-Menü erneut auf.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 liegt auf keiner Taste dieser Tastatur. Nehmen Sie denselben Bereich stattdessen über das Floatcap-Menü erneut auf.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>Einen Teil des Bildschirms aufnehmen</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>Einen Schnappschuss des Bildes in der Zwischenablage öffnen</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: Es darf nur eine Datei angegeben werden</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: mehrfach angegeben</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: Die Verzögerung in Sekunden muss folgen</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: Die Verzögerung muss eine ganze Zahl von Sekunden sein</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: Die Verzögerung darf höchstens %2 Sekunden betragen</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: Ein Typ (png, jpeg, tiff oder gif) muss folgen</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: Unbekannter Typ; verwenden Sie png, jpeg, tiff oder gif</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: Ein Dateiname muss folgen</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: Ein Rechteck x,y,b,h muss folgen</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: Erwartet wird x,y,b,h mit Breite und Höhe über 0</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: Unbekannte Option (siehe --help)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: -i nennt die Datei bereits</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: kann nicht mit -i kombiniert werden</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>Keine Datei angegeben (verwenden Sie -i DATEI oder DATEI; siehe --help)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>Der Dateiname ist leer</translation>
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
        <translation>Aufruf: floatcap-grab [-S] [-o] [-T Sekunden] [-r] [-x] -t TYP -i DATEI
       floatcap-grab [-T Sekunden] [-r] [-x] [-t TYP] [-R x,y,b,h] DATEI

Nimmt den Bildschirm in DATEI auf. Die Optionen dürfen in beliebiger Reihenfolge stehen.

  -i DATEI       interaktiv: Ziehen wählt einen Bereich, Leertaste wechselt in den
                 Fenstermodus und ein Klick wählt ein Fenster, oder ein Klick nimmt
                 den Bildschirm unter dem Zeiger auf; Escape oder Rechtsklick bricht ab
  DATEI          ohne -i: die ganze Arbeitsfläche auf einmal aufnehmen
  -R x,y,b,h     ohne -i: dieses Rechteck aufnehmen (Bildschirmpixel)
  -t TYP         png (Standard), jpeg, tiff oder gif
  -T Sekunden    vorher so lange warten, mit einem Countdown auf dem Bildschirm
  -x             kein Auslösergeräusch
  -r             keine Auflösung (DPI) in der Datei vermerken
  -o             Fenstermodus: kein Schlagschatten; sonst erhält das Fenster einen
                 weichen Schatten in einem transparenten Rand (auf Weiß bei jpeg und gif)
  -S             Fenstermodus: aufnehmen, was der Bildschirm im Rechteck des Fensters
                 zeigt; sonst den eigenen Inhalt des Fensters, der bei einem verdeckten
                 Fenster vom Compositor kommt, wenn einer läuft, und sonst vom
                 eingefrorenen Bildschirm
  -h, --help     diesen Text anzeigen

Die Datei erscheint vollständig oder gar nicht; eine abgebrochene Aufnahme hinterlässt keine.

Rückgabewert: 0 aufgenommen, 1 abgebrochen, 2 falsche Argumente, 3 der Bildschirm kann
nicht aufgenommen werden (keine Anzeige, Zugriff verweigert), 4 die Datei kann nicht
geschrieben werden.

Umgebung: FLOATCAP_GRAB_BACKEND=x11|portal|none überschreibt die Wahl des Backends,
das sonst in einer Wayland-Sitzung das Desktop-Portal und in einer X11-Sitzung X11 ist.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: ist ein Ordner</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: Der Ordner %2 existiert nicht</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: Der Ordner %2 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>Die X-Anzeige „%1“ kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>Die Arbeitsumgebung hat der Aufnahme noch keine Taste gegeben.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>Die Arbeitsumgebung startet eine Aufnahme mit %1.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 allein würde beim Tippen eine Aufnahme starten: Halten Sie Strg, Alt oder Super dazu.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>Ein Tastenkürzel ist ein Druck zusammen gehaltener Tasten.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 kann kein Tastenkürzel sein.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>GNOME-Tastenkürzel aktualisieren</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Zu den GNOME-Tastenkürzeln hinzufügen</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>GNOME-Tastenkürzel</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap legt in den GNOME-Tastatureinstellungen ein eigenes Tastenkürzel an: %1 führt „%2“ aus. Sie können es dort oder hier später ändern oder entfernen.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Floatcap-Aufnahme</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>GNOME startet eine Aufnahme jetzt mit %1.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Die GNOME-Tastatureinstellungen konnten nicht geändert werden.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>Das Tastenkürzel von Floatcap ist aus den GNOME-Tastatureinstellungen entfernt.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 allein würde beim Tippen einen Schnappschuss öffnen: Halten Sie Strg, Alt oder Super dazu.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 allein würde beim Tippen einen Schnappschuss ändern: Halten Sie Strg, Alt oder Super dazu.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>Schnappschüsse werden für den nächsten Start nicht aufbewahrt: %1 ist eine Verknüpfung an einen anderen Ort, der Floatcap nicht folgt.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>Schnappschüsse werden für den nächsten Start nicht aufbewahrt: %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>Schnappschüsse werden für den nächsten Start nicht aufbewahrt: Der Ordner %1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>Schnappschüsse werden für den nächsten Start nicht aufbewahrt: Der Ordner %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>Schnappschüsse werden für den nächsten Start nicht aufbewahrt: Der Datenträger von %1 ist voll.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>Schnappschüsse werden für den nächsten Start nicht aufbewahrt: Ihr Speicherkontingent für %1 ist aufgebraucht.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>Schnappschüsse werden für den nächsten Start nicht aufbewahrt: %1 liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>Schnappschüsse werden für den nächsten Start nicht aufbewahrt: Ihre Bilder können nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>Nur %1 der %2 gemerkten Schnappschüsse wurden wieder geöffnet, um Speicher zu sparen; die übrigen bleiben für einen späteren Start gemerkt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Bildschirmfotos, die über Ihren Fenstern schweben.</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>&amp;Letzte Aufnahmen</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>Drücken Sie überall Strg+Umschalt+5, um aufzunehmen.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>Neuer Schnappschuss aus der Z&amp;wischenablage</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>Alle Schnappschüsse a&amp;usblenden</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>Alle Schnappschüsse schlie&amp;ßen</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>Durchklicken &amp;beenden</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>Gleichen Bereich aufneh&amp;men</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>Drücken Sie überall %1, um aufzunehmen.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>Letzte Aufnahmen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Floatcap anzeigen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>Über Floatcap</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Floatcap beenden</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Bildschirmfotos, die über Ihren Fenstern schweben.&lt;/p&gt;&lt;p&gt;Copyright © 2026 die Floatcap-Entwickler.&lt;br&gt;Lizenziert unter der GNU General Public License, Version 3 oder später.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Hilfe und Unterstützung&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap kann seine Einstellungen nicht speichern. Änderungen in den Einstellungen bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>Der Aufnahmeordner kann nicht verwendet werden, daher wurde das Bild aus der Zwischenablage nicht geöffnet.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>Die Zwischenablage enthält kein Bild</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>Das Bild aus der Zwischenablage konnte nicht in den Aufnahmeordner geschrieben werden.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>Die Hilfeseite konnte nicht geöffnet werden: Es wurde kein Webbrowser gefunden, der sie anzeigt.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>Die Hilfeseite konnte nicht geöffnet werden: Sie fehlt in dieser Installation.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>Eine Anfrage öffnet höchstens %1 Schnappschüsse: %2 weitere Bilder wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>Das Programm, das die Zwischenablage hält, antwortet nicht; daher wurde nichts daraus geöffnet.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>Das Bild in der Zwischenablage ist zu groß, um es mit Floatcap zu öffnen.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 ist kein privater Ordner von Ihnen. Floatcap lässt ihn in Ruhe und verwendet stattdessen einen im temporären Ordner.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>Die Zwischenablage kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>Gleichen Bereich aufnehmen</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>Auslöser&amp;geräusch abspielen</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>Bildschirm&amp;auflösung (DPI) in der Datei vermerken</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>Fenster &amp;ohne ihren Schatten aufnehmen</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>Im Fenstermodus aufnehmen, was der &amp;Bildschirm zeigt</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>&amp;Verzögern um</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Deckkraft:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>Jeden neuen Schnappschuss in die &amp;Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>&amp;Escape schließt einen Schnappschuss</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>Schnappschüsse werfen einen Sc&amp;hatten</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>&amp;Symbol im Systemabschnitt anzeigen</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Hauptfenster ausblenden, wenn Floatcap n&amp;icht aktiv ist</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>Beim Anmelden &amp;starten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>Tasten&amp;kürzel:</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>Drücken Sie die Tasten, die überall eine Aufnahme starten; Escape lässt das Tastenkürzel, wie es ist.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>In den Einstellungen der Arbeitsumgebung ändern...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Zu den GNOME-Tastenkürzeln hinzufügen</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Aus GNOME entfernen</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>Kürzel für &amp;Zwischenablage:</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Drücken Sie die Tasten, die überall einen Schnappschuss des Bildes in der Zwischenablage öffnen; Escape lässt das Tastenkürzel, wie es ist, Zurücksetzen lässt es ohne Kürzel.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Drücken Sie die Tasten, die Klicks durch den Schnappschuss unter dem Zeiger lassen oder das beenden; Escape behält die Taste, Zurücksetzen lässt sie leer.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>&amp;Schnellspeicher-Ordner:</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: Jahr, Monat, Tag; %H %M %S: Stunde, Minute, Sekunde</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>Durchklick-Tas&amp;te:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>&amp;Auch jede neue Aufnahme dort speichern</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>Beim Start von Floatcap die offen gebliebenen Schnappschüsse &amp;wieder öffnen</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>Taste für gleichen Berei&amp;ch:</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Drücken Sie die Tasten, die den Bereich der letzten Aufnahme von überall erneut aufnehmen; Escape behält die Taste, Zurücksetzen lässt sie leer.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>Schnellspeicher-Ordner</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>Dieses Muster ergibt keinen Dateinamen: Es darf weder „/“ noch „..“ enthalten und nicht leer sein.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>Gespeichert als „%1“</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>Markierungsfarbe</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>Nicht im Vordergrund</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>Andere Schnappschüsse schließen</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>Zum Lesen von Text wird das Paket %1 benötigt.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Original wiederherstellen</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>Durchklicken</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Schnell speichern</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>Das Bild in ein anderes Programm ziehen</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>Aufnehmen &amp; kopieren</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>Im Vordergrund an</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>Im Vordergrund aus</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Schatten an</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Schatten aus</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößert</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinert</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>„%1“ ist keine Bilddatei.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>„%1“ ist zu groß, um von Floatcap geöffnet zu werden.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>„%1“ ist leer.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>„%1“ ist kein Bild, das Floatcap öffnen kann.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>Deckkraft %1 %</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Text nicht lesbar</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>Geöffnet &amp; kopiert</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>Geöffnet</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>Durchklicken an</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>Durchklicken aus</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ gibt es schon. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>Das Dateinamenmuster in den Einstellungen ergibt keinen Dateinamen</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>Kein Platz mehr auf dem Datenträger: nicht gespeichert</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>In den Schnellspeicher-Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>Neuer Schnappschuss aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>Alle Schnappschüsse ausblenden</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>Alle Schnappschüsse schließen</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>Alle Schnappschüsse anzeigen</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>&amp;Alle Schnappschüsse anzeigen</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>Alle Schnappschüsse a&amp;usblenden</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>Durchklicken beenden</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>Text wird gelesen …</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Text nicht lesbar</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>Text kopiert</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>Lesen dauerte zu lange</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>In einer Wayland-Sitzung funktioniert %1 nur, während ein Floatcap-Fenster den Fokus hat. Um überall aufzunehmen, legen Sie den Befehl „floatcap --capture“ in den Tastatureinstellungen Ihrer Arbeitsumgebung auf eine Taste.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>GNOMEs eigene Auswahl zeigt bei jeder Aufnahme ihren Bildschirmfoto-Dialog und fragt dann, ob das Bild geteilt werden soll. Mit floatcap_picker=1 in floatcap.conf wählt stattdessen Floatcap: GNOME fragt einmal, ob Anwendungen Bildschirmfotos aufnehmen dürfen, mit vorausgewähltem „Ablehnen“; wählen Sie „Erlauben“, dann ist jede Aufnahme ein Schritt.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>Aufnahme in</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>Aufnahme in 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>Aufnahme in %n Sekunde</numerusform>
            <numerusform>Aufnahme in %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Ziehen zum Auswählen  ·  Leertaste: Fenster  ·  Klick: Bildschirm  ·  Esc: Abbrechen</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Ziehen zum Auswählen  ·  Klick: Bildschirm  ·  Esc: Abbrechen</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>Klicken Sie auf ein Fenster, um es aufzunehmen  ·  Leertaste: Bereich  ·  Esc: Abbrechen</translation>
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
        <translation>Floatcap lässt Bildschirmfotos über Ihren Fenstern schweben.
Drücken Sie Strg+Umschalt+5 zum Aufnehmen; DATEI öffnet ein Bild als schwebenden Schnappschuss.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>Eine Aufnahme starten.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DATEI …]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 ist keine Bilddatei</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>das laufende floatcap ist beschäftigt; es wird gewartet</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>das laufende floatcap hat seit einer Minute nicht geantwortet</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>das laufende floatcap ist nicht erreichbar</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>keine Anzeige, auf der Bilder gezeigt werden können</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>die Anzeige %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: der Name ist zu lang</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>Das Bild der Zwischenablage als Schnappschuss öffnen.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>der Text kann nicht gelesen werden: das Paket %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>der Text kann nicht gelesen werden: die Texterkennung ist nicht gestartet</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>Den Text des Bildes DATEI ausgeben und beenden, ohne es zu öffnen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>nicht jedes Bild konnte geöffnet werden: das laufende floatcap sagt, welches</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>Lesen des Textes von %1 nach %2 s abgebrochen (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>nichts aus der Zwischenablage wurde als Schnappschuss geöffnet: das laufende floatcap sagt, warum</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>Zu öffnende Bilder: %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>Den Bereich der letzten Aufnahme erneut aufnehmen, ohne auszuwählen.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>Nummernmarke</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>Markierungswerkzeuge</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>Andere Farbe …</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>Dünner</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Dicker</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
</TS>
