<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>De opnamemap kan niet worden gebruikt, dus er is niets opgenomen.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>Het opnamegereedschap kon niet worden gestart</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>Het scherm kon niet via het bureaubladportaal worden opgenomen.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>Het scherm kon niet worden opgenomen.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>De opname-instellingen zijn onbruikbaar, dus er is niets opgenomen.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>De opname kon niet naar de opnamemap worden geschreven.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>Er wacht al een opname op het schermafdrukvenster van het bureaublad.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>Er loopt al een opname.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>%1 wordt door een ander programma gebruikt. Neem in plaats daarvan op via het Floatcap-menu.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>%1 wordt door een ander programma gebruikt.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>%1 zit op geen enkele toets van dit toetsenbord.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>%1 zit op geen enkele toets van dit toetsenbord. Neem in plaats daarvan op via het Floatcap-menu.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>%1 opent al een knipsel van het klembord.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>%1 start al een opname.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 wordt door een ander programma gebruikt. Open in plaats daarvan een knipsel van het klembord via het Floatcap-menu.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 zit op geen enkele toets van dit toetsenbord. Open in plaats daarvan een knipsel van het klembord via het Floatcap-menu.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 laat al klikken door de snap onder de aanwijzer.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 is in gebruik door een ander programma. Stop het doorklikken van een snap in plaats daarvan via het Floatcap-menu.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 zit op geen enkele toets van dit toetsenbord. Stop het doorklikken van een snap in plaats daarvan via het Floatcap-menu.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 neemt hetzelfde gebied al opnieuw op.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 is in gebruik door een ander programma. Neem hetzelfde gebied in plaats daarvan opnieuw op via het Floatcap-menu.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 zit op geen enkele toets van dit toetsenbord. Neem hetzelfde gebied in plaats daarvan opnieuw op via het Floatcap-menu.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>Een deel van het scherm opnemen</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>Een knipsel van de afbeelding op het klembord openen</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: er mag maar één bestand worden opgegeven</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: meer dan eens opgegeven</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: de vertraging in seconden moet volgen</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: de vertraging moet een geheel aantal seconden zijn</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: de vertraging mag hoogstens %2 seconden zijn</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: een type (png, jpeg, tiff of gif) moet volgen</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: onbekend type; gebruik png, jpeg, tiff of gif</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: een bestandsnaam moet volgen</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: een rechthoek x,y,b,h moet volgen</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: x,y,b,h verwacht met een breedte en hoogte boven 0</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: onbekende optie (zie --help)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: -i noemt het bestand al</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: kan niet met -i worden gecombineerd</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>geen bestand opgegeven (gebruik -i BESTAND of BESTAND; zie --help)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>de bestandsnaam is leeg</translation>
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
        <translation>Gebruik: floatcap-grab [-S] [-o] [-T seconden] [-r] [-x] -t TYPE -i BESTAND
         floatcap-grab [-T seconden] [-r] [-x] [-t TYPE] [-R x,y,b,h] BESTAND

Neemt het scherm op in BESTAND. Opties mogen in elke volgorde staan.

  -i BESTAND     interactief: sleep om een gebied te kiezen, druk op Spatie voor de
                 venstermodus en klik op een venster, of klik om het scherm onder de
                 aanwijzer op te nemen; Escape of een rechterklik annuleert
  BESTAND        zonder -i: het hele bureaublad in één keer opnemen
  -R x,y,b,h     zonder -i: deze rechthoek opnemen (schermpixels)
  -t TYPE        png (standaard), jpeg, tiff of gif
  -T seconden    eerst zo lang wachten, met aftellen op het scherm
  -x             geen sluitergeluid
  -r             geen resolutie (DPI) in het bestand vastleggen
  -o             venstermodus: geen slagschaduw; anders krijgt het venster een zachte
                 schaduw in een doorzichtige rand (op wit voor jpeg en gif)
  -S             venstermodus: opnemen wat het scherm in de rechthoek van het venster
                 toont; anders de eigen inhoud van het venster, die voor een bedekt
                 venster van de compositor komt als er een draait, en anders van het
                 bevroren scherm
  -h, --help     deze tekst tonen

Het bestand verschijnt volledig of helemaal niet; een geannuleerde opname laat er geen achter.

Afsluitstatus: 0 opgenomen, 1 geannuleerd, 2 verkeerde argumenten, 3 het scherm kan niet
worden opgenomen (geen beeldscherm, opname geweigerd), 4 het bestand kan niet worden geschreven.

Omgeving: FLOATCAP_GRAB_BACKEND=x11|portal|none overschrijft de keuze van de backend,
die anders het bureaubladportaal is in een Wayland-sessie en X11 in een X11-sessie.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: is een map</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: de map %2 bestaat niet</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: de map %2 is niet beschrijfbaar</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>kan het X-beeldscherm ‘%1’ niet openen</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>De werkomgeving heeft de opname nog geen toets gegeven.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>De werkomgeving start een opname met %1.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 alleen zou tijdens het typen een opname starten: houd Ctrl, Alt of Super erbij ingedrukt.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>Een sneltoets is één druk op samen ingedrukte toetsen.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 kan geen sneltoets zijn.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>GNOME-sneltoets bijwerken</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Toevoegen aan de GNOME-sneltoetsen</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>GNOME-sneltoets</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap maakt een eigen sneltoets in de toetsenbordinstellingen van GNOME: %1 voert ‘%2’ uit. U kunt die later daar of hier wijzigen of verwijderen.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Floatcap-opname</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>GNOME start nu een opname met %1.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>De toetsenbordinstellingen van GNOME konden niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>De sneltoets van Floatcap is uit de toetsenbordinstellingen van GNOME verwijderd.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 alleen zou tijdens het typen een knipsel openen: houd Ctrl, Alt of Super erbij ingedrukt.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 alleen zou een snap wijzigen terwijl u typt: houd Ctrl, Alt of Super erbij ingedrukt.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>Knipsels worden niet bewaard voor de volgende start: %1 is een koppeling naar een andere plek, die Floatcap niet volgt.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>Knipsels worden niet bewaard voor de volgende start: %1 is geen map.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>Knipsels worden niet bewaard voor de volgende start: de map %1 is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>Knipsels worden niet bewaard voor de volgende start: de map %1 kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>Knipsels worden niet bewaard voor de volgende start: de schijf van %1 is vol.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>Knipsels worden niet bewaard voor de volgende start: uw schijfquotum voor %1 is op.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>Knipsels worden niet bewaard voor de volgende start: %1 staat op een alleen-lezen schijf.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>Knipsels worden niet bewaard voor de volgende start: hun afbeeldingen kunnen niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>Slechts %1 van de %2 onthouden knipsels zijn weer geopend, om geheugen te sparen; de rest blijft onthouden voor een latere start.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Schermafdrukken die boven uw vensters zweven.</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Opnemen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>O&amp;penen…</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>&amp;Recente opnamen</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>Druk overal op Ctrl+Shift+5 om op te nemen.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Voorkeuren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>Nieu&amp;w knipsel van het klembord</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>Alle knipsels ver&amp;bergen</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>Alle knip&amp;sels sluiten</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>Doorklikken &amp;stoppen</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>Hetzelfde gebied opne&amp;men</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>Druk overal op %1 om op te nemen.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>Recente opnamen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Floatcap tonen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>Over Floatcap</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Floatcap afsluiten</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Afbeeldingen (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Schermafdrukken die boven uw vensters zweven.&lt;/p&gt;&lt;p&gt;Copyright © 2026 de ontwikkelaars van Floatcap.&lt;br&gt;Uitgegeven onder de GNU General Public License, versie 3 of later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Hulp en ondersteuning&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap kan zijn instellingen niet opslaan. Wijzigingen in Voorkeuren blijven niet bewaard.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>De opnamemap kan niet worden gebruikt, dus de afbeelding van het klembord is niet geopend.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>Het klembord bevat geen afbeelding</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>De afbeelding van het klembord kon niet naar de opnamemap worden geschreven.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>De helppagina kon niet worden geopend: er is geen webbrowser gevonden om haar te tonen.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>De helppagina kon niet worden geopend: ze ontbreekt in deze installatie.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>Eén verzoek opent hoogstens %1 snaps: %2 andere afbeeldingen zijn weggelaten.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>Het programma dat het klembord vasthoudt, antwoordt niet; er is daarom niets uit geopend.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>De afbeelding op het klembord is te groot voor Floatcap om te openen.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 is geen privémap van u, dus Floatcap laat hem met rust en gebruikt in plaats daarvan een map in de tijdelijke map.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>Het klembord kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>Hetzelfde gebied opnemen</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formaat:</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>Een sluiter&amp;geluid afspelen</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>De scherm&amp;resolutie (DPI) in het bestand vastleggen</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>Vensters &amp;zonder hun schaduw opnemen</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>In venstermodus opnemen wat het &amp;scherm toont</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>&amp;Vertragen met</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>Knipsels</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Dekking:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>Elk nieuw knipsel naar het &amp;klembord kopiëren</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>&amp;Escape sluit een knipsel</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>Knipsels werpen een sc&amp;haduw</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>Het pictogram in het sys&amp;teemvak tonen</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Het hoofdvenster verbergen als Floatcap n&amp;iet actief is</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>Starten bij &amp;aanmelden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>S&amp;neltoets:</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>Druk op de toetsen die overal een opname starten; Escape laat de sneltoets zoals hij is.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>Wijzigen in de instellingen van de werkomgeving...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Toevoegen aan de GNOME-sneltoetsen</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Uit GNOME verwijderen</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>Sneltoets voor &amp;klembord:</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Druk op de toetsen die overal een knipsel van de afbeelding op het klembord openen; Escape laat de sneltoets zoals hij is, Herstellen laat hem zonder sneltoets.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Druk de toetsen die klikken door de snap onder de aanwijzer laten, of dat stoppen; Escape houdt de toets zoals hij is, Herstellen laat hem leeg.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>Map voor snel &amp;opslaan:</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: jaar, maand, dag; %H %M %S: uur, minuut, seconde</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>Door&amp;kliktoets:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>Bestands&amp;naam:</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>Elke nieuwe opname daar &amp;ook opslaan</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>Knipsels die open bleven &amp;weer openen als Floatcap start</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>Toets voor hetzelfde gebie&amp;d:</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Druk de toetsen die het gebied van de laatste opname vanaf overal opnieuw opnemen; Escape houdt de toets zoals hij is, Herstellen laat hem leeg.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>Map voor snel opslaan</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>Dit patroon maakt geen bestandsnaam: het mag geen „/” of „..” bevatten en niet leeg zijn.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>Opgeslagen als „%1”</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>Markeringskleur</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Opslaan als…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Oorspronkelijke grootte</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>Niet altijd bovenop</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schaduw</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>80%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>30%</source>
        <translation>30%</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>Andere knipsels sluiten</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>Voor het lezen van tekst is het pakket %1 nodig.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rechtsom draaien</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Verkleinen</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>Markeren</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Terug naar origineel</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>Doorklikken</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Snel opslaan</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>Sleep de afbeelding naar een ander programma</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>Opgenomen en gekopieerd</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opgenomen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>Altijd bovenop aan</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>Altijd bovenop uit</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Schaduw aan</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Schaduw uit</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Oorspronkelijke grootte</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingezoomd</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitgezoomd</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>‘%1’ is niet gevonden.</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>‘%1’ is geen afbeeldingsbestand.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>‘%1’ is te groot voor Floatcap om te openen.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>‘%1’ is leeg.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>‘%1’ kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>‘%1’ is geen afbeelding die Floatcap kan openen.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>Dekking %1%</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Tekst niet leesbaar</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>Geopend en gekopieerd</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>Geopend</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>Doorklikken aan</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>Doorklikken uit</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>‘%1’ bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>Het bestandsnaampatroon in Voorkeuren maakt geen bestandsnaam</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>Geen ruimte meer op de schijf: niet opgeslagen</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>In de map voor snel opslaan kan niet worden geschreven</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>Nieuw knipsel van het klembord</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>Alle knipsels verbergen</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>Alle knipsels sluiten</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>Alle knipsels tonen</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>Alle knipsels &amp;tonen</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>Alle knipsels ver&amp;bergen</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>Doorklikken stoppen</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>Tekst lezen…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Tekst niet leesbaar</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Geen tekst gevonden</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>Tekst gekopieerd</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>Lezen duurde te lang</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>In een Wayland-sessie werkt %1 alleen terwijl een Floatcap-venster de focus heeft. Om overal op te nemen, koppelt u de opdracht ‘floatcap --capture’ aan een toets in de toetsenbordinstellingen van uw bureaublad.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>De eigen kiezer van GNOME toont bij elke opname zijn schermafdrukvenster en vraagt daarna om de afbeelding te delen. Met floatcap_picker=1 in floatcap.conf kiest Floatcap: GNOME vraagt één keer of toepassingen schermafdrukken mogen maken, met Weigeren voorgeselecteerd; kies Toestaan en elke opname is één stap.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>Opname over</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>Opname over 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>Opname over %n seconde</numerusform>
            <numerusform>Opname over %n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Sleep om te kiezen  ·  Spatie: venster  ·  Klik: scherm  ·  Esc: annuleren</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Sleep om te kiezen  ·  Klik: scherm  ·  Esc: annuleren</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>Klik op een venster om het op te nemen  ·  Spatie: gebied  ·  Esc: annuleren</translation>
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
        <translation>Floatcap laat schermafdrukken boven uw vensters zweven.
Druk op Ctrl+Shift+5 om op te nemen; BESTAND opent een afbeelding als zwevend knipsel.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>Een opname starten.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[BESTAND…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 is niet gevonden</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 is een map</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 is geen afbeeldingsbestand</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>de draaiende floatcap is bezig; er wordt gewacht</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>de draaiende floatcap heeft al een minuut niet geantwoord</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>kan de draaiende floatcap niet bereiken</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>geen beeldscherm om afbeeldingen op te tonen</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>kan het beeldscherm %1 niet openen</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: de naam is te lang</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>De afbeelding van het klembord als knipsel openen.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>tekst kan niet worden gelezen: het pakket %1 is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>tekst kan niet worden gelezen: de tekstherkenning is niet gestart</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>De tekst van de afbeelding BESTAND tonen en stoppen, zonder haar te openen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>niet elke afbeelding kon worden geopend: de draaiende floatcap zegt welke</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>lezen van de tekst van %1 na %2 s opgegeven (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>niets van het klembord is als knipsel geopend: de draaiende floatcap zegt waarom</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>Te openen afbeeldingen: %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>Het gebied van de laatste opname opnieuw opnemen, zonder te kiezen.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Markeerstift</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>Genummerde markering</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mozaïek</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranje</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>Markeringsgereedschap</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>Andere kleur…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>Dunner</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Dikker</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
</TS>
