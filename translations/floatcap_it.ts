<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>Non è possibile usare la cartella delle catture, quindi non è stato catturato nulla.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>Impossibile avviare lo strumento di cattura</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>Impossibile catturare lo schermo tramite il portale del desktop.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>Impossibile catturare lo schermo.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>Le impostazioni di cattura non sono utilizzabili, quindi non è stato catturato nulla.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>Impossibile scrivere la cattura nella cartella delle catture.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>Una cattura è già in attesa della finestra di dialogo per le schermate del desktop.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>È già in corso una cattura.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>%1 è già usato da un altro programma. Cattura invece dal menu di Floatcap.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>%1 è già usato da un altro programma.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>%1 non è su nessun tasto di questa tastiera.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>%1 non è su nessun tasto di questa tastiera. Cattura invece dal menu di Floatcap.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>%1 apre già un ritaglio dagli appunti.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>%1 avvia già una cattura.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 è già usato da un altro programma. Apri invece un ritaglio dagli appunti dal menu di Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 non corrisponde a nessun tasto di questa tastiera. Apri invece un ritaglio dagli appunti dal menu di Floatcap.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 lascia già passare i clic attraverso l&apos;istantanea sotto il puntatore.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 è occupato da un altro programma. Interrompi il clic passante di un&apos;istantanea dal menu di Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 non è su nessun tasto di questa tastiera. Interrompi il clic passante di un&apos;istantanea dal menu di Floatcap.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 cattura già di nuovo la stessa area.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 è occupato da un altro programma. Cattura di nuovo la stessa area dal menu di Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 non è su nessun tasto di questa tastiera. Cattura di nuovo la stessa area dal menu di Floatcap.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>Cattura una parte dello schermo</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>Apri un ritaglio dell’immagine negli appunti</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: si può indicare un solo file</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: indicato più di una volta</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: deve seguire il ritardo in secondi</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: il ritardo deve essere un numero intero di secondi</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: il ritardo può essere al massimo di %2 secondi</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: deve seguire un tipo (png, jpeg, tiff o gif)</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: tipo sconosciuto; usare png, jpeg, tiff o gif</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: deve seguire un nome di file</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: deve seguire un rettangolo x,y,l,a</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: atteso x,y,l,a con larghezza e altezza maggiori di 0</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: opzione sconosciuta (vedere --help)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: -i indica già il file</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: non può essere combinato con -i</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>nessun file indicato (usare -i FILE o FILE; vedere --help)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>il nome del file è vuoto</translation>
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
        <translation>Uso: floatcap-grab [-S] [-o] [-T secondi] [-r] [-x] -t TIPO -i FILE
     floatcap-grab [-T secondi] [-r] [-x] [-t TIPO] [-R x,y,l,a] FILE

Cattura lo schermo in FILE. Le opzioni possono comparire in qualsiasi ordine.

  -i FILE        interattivo: trascinare per scegliere un&apos;area, premere Spazio per la
                 modalità finestra e fare clic su una finestra, oppure fare clic per
                 catturare lo schermo sotto il puntatore; Esc o un clic destro annulla
  FILE           senza -i: cattura tutto il desktop in una volta
  -R x,y,l,a     senza -i: cattura questo rettangolo (pixel dello schermo)
  -t TIPO        png (predefinito), jpeg, tiff o gif
  -T secondi     attendi prima questo tempo, con un conto alla rovescia sullo schermo
  -x             nessun suono dell&apos;otturatore
  -r             non registrare la risoluzione (DPI) nel file
  -o             modalità finestra: nessuna ombra; altrimenti la finestra riceve
                 un&apos;ombra morbida in un margine trasparente (su bianco per jpeg e gif)
  -S             modalità finestra: cattura ciò che lo schermo mostra nel rettangolo
                 della finestra; altrimenti il contenuto proprio della finestra, che per
                 una finestra coperta viene dal compositore quando è in esecuzione e
                 altrimenti dallo schermo congelato
  -h, --help     mostra questo testo

Il file compare completo o non compare affatto; una cattura annullata non ne lascia.

Stato di uscita: 0 catturato, 1 annullato, 2 argomenti errati, 3 impossibile catturare
lo schermo (nessun display, cattura rifiutata), 4 impossibile scrivere il file.

Ambiente: FLOATCAP_GRAB_BACKEND=x11|portal|none sostituisce la scelta del motore, che
altrimenti è il portale del desktop in una sessione Wayland e X11 in una sessione X11.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: è una cartella</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: la cartella %2 non esiste</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: la cartella %2 non è scrivibile</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>impossibile aprire il display X «%1»</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>Il desktop non ha ancora dato un tasto alla cattura.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>Il desktop avvia una cattura con %1.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 da solo avvierebbe una cattura mentre scrivi: tieni premuto Ctrl, Alt o Super insieme.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>Una scorciatoia è una sola pressione di tasti tenuti insieme.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 non può essere una scorciatoia.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>Aggiorna la scorciatoia di GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Aggiungi alle scorciatoie da tastiera di GNOME</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>Scorciatoia da tastiera di GNOME</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap creerà una scorciatoia personalizzata nelle impostazioni della tastiera di GNOME: %1 esegue «%2». Potrai cambiarla o rimuoverla più tardi, lì o qui.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Cattura di Floatcap</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>Ora GNOME avvia una cattura con %1.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Non è stato possibile cambiare le impostazioni della tastiera di GNOME.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>La scorciatoia di Floatcap è stata tolta dalle impostazioni della tastiera di GNOME.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 da solo aprirebbe un ritaglio mentre scrivi: tieni premuto Ctrl, Alt o Super insieme.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 da solo cambierebbe un&apos;istantanea mentre scrivi: tieni premuto Ctrl, Alt o Super insieme.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>I ritagli non vengono conservati per il prossimo avvio: %1 è un collegamento a un altro posto, che Floatcap non segue.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>I ritagli non vengono conservati per il prossimo avvio: %1 non è una cartella.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>I ritagli non vengono conservati per il prossimo avvio: la cartella %1 appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>I ritagli non vengono conservati per il prossimo avvio: la cartella %1 non può essere usata.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>I ritagli non vengono conservati per il prossimo avvio: il disco di %1 è pieno.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>I ritagli non vengono conservati per il prossimo avvio: la tua quota disco per %1 è esaurita.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>I ritagli non vengono conservati per il prossimo avvio: %1 si trova su un disco di sola lettura.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>I ritagli non vengono conservati per il prossimo avvio: le loro immagini non possono essere scritte in %1.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>Sono stati riaperti solo %1 dei %2 ritagli ricordati, per risparmiare memoria; gli altri restano ricordati per un avvio successivo.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Schermate che fluttuano sopra le tue finestre.</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Cattura</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>Catture &amp;recenti</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>Premi Ctrl+Maiusc+5 ovunque per catturare.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>Nuo&amp;vo ritaglio dagli appunti</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>&amp;Nascondi tutti i ritagli</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>C&amp;hiudi tutti i ritagli</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>Interrompi clic &amp;passante</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>Cattura la &amp;stessa area</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>Premi %1 ovunque per catturare.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>Catture recenti</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Mostra Floatcap</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>Informazioni su Floatcap</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Esci da Floatcap</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Schermate che fluttuano sopra le tue finestre.&lt;/p&gt;&lt;p&gt;Copyright © 2026 gli sviluppatori di Floatcap.&lt;br&gt;Distribuito secondo la GNU General Public License, versione 3 o successiva.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Aiuto e supporto&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap non può salvare le sue impostazioni. Le modifiche fatte nelle Preferenze non saranno mantenute.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>Non è possibile usare la cartella delle catture, quindi l&apos;immagine degli appunti non è stata aperta.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>Gli appunti non contengono un&apos;immagine</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>Impossibile scrivere l&apos;immagine degli appunti nella cartella delle catture.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>Impossibile aprire la pagina di aiuto: non è stato trovato alcun browser web per mostrarla.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>Impossibile aprire la pagina di aiuto: manca in questa installazione.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>Una richiesta apre al massimo %1 istantanee: altre %2 immagini sono state tralasciate.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>Il programma che detiene gli appunti non risponde, quindi non è stato aperto nulla.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>L’immagine negli appunti è troppo grande perché Floatcap possa aprirla.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 non è una tua cartella privata, quindi Floatcap la lascia stare e ne usa una nella cartella temporanea.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>Impossibile leggere gli appunti.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>Cattura la stessa area</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>Riproduci il &amp;suono dell&apos;otturatore</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>Registra la &amp;risoluzione dello schermo (DPI) nel file</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>Cattura le finestre senza la loro o&amp;mbra</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>In modalità finestra, cattura ciò che mostra lo s&amp;chermo</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>Ri&amp;tarda di</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>Ritagli</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Opacità:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>&amp;Copia ogni nuovo ritaglio negli appunti</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>&amp;Esc chiude un ritaglio</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>I ritagli proiettano un&apos;om&amp;bra</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>Mostra l&apos;icona nell&apos;area di &amp;notifica</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Nascondi la finestra principale quando Floatcap non è att&amp;ivo</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>&amp;Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>Scorciatoia &amp;globale:</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>Premi i tasti che avviano una cattura da ovunque; Esc lascia la scorciatoia com’è.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>Cambia nelle impostazioni del desktop...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Aggiungi alle scorciatoie da tastiera di GNOME</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Togli da GNOME</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>Scorciatoia degli a&amp;ppunti:</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Premi i tasti che aprono un ritaglio dell’immagine negli appunti da ovunque; Esc lascia la scorciatoia com’è, Ripristina la lascia senza scorciatoia.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Premi i tasti che lasciano passare i clic attraverso l&apos;istantanea sotto il puntatore, o lo interrompono; Esc mantiene il tasto, Ripristina lo lascia vuoto.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>Cartella del salvataggio &amp;rapido:</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: anno, mese, giorno; %H %M %S: ora, minuto, secondo</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>Tasto del clic pa&amp;ssante:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>S&amp;foglia...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>Nome del &amp;file:</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>Salva lì &amp;anche ogni nuova cattura</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>Riapri i ritagli rimasti aperti all&apos;a&amp;vvio di Floatcap</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>Tasto della stessa are&amp;a:</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Premi i tasti che catturano di nuovo, da ovunque, l&apos;area dell&apos;ultima cattura; Esc mantiene il tasto, Ripristina lo lascia vuoto.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>Cartella del salvataggio rapido</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>Questo schema non dà alcun nome di file: non può contenere «/» né «..», né essere vuoto.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>Salvato come «%1»</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>Colore dell’annotazione</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>Non in primo piano</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>Chiudi gli altri ritagli</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>Per leggere il testo serve il pacchetto %1.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Ruota in senso orario</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Ruota in senso antiorario</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>Annota</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Ripristina l’originale</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>Clic passante</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Salvataggio rapido</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>Trascina l’immagine in un altro programma</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>Catturato e copiato</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Catturato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>Primo piano attivo</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>Primo piano disattivato</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Ombra attiva</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Ombra disattivata</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandito</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Ridotto</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>Impossibile trovare «%1».</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>«%1» non è un file immagine.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>«%1» è troppo grande perché Floatcap possa aprirlo.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>«%1» è vuoto.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>Impossibile leggere «%1».</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>«%1» non è un&apos;immagine che Floatcap può aprire.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>Opacità %1%</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Impossibile leggere il testo</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>Aperto e copiato</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>Clic passante attivo</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>Clic passante disattivo</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>Lo schema del nome file nelle Preferenze non dà alcun nome</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>Spazio esaurito sul disco: non salvato</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>Impossibile scrivere nella cartella del salvataggio rapido</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>Nuovo ritaglio dagli appunti</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>Nascondi tutti i ritagli</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>Chiudi tutti i ritagli</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>Mostra tutti i ritagli</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>&amp;Mostra tutti i ritagli</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>&amp;Nascondi tutti i ritagli</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>Interrompi clic passante</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>Lettura del testo…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Impossibile leggere il testo</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Nessun testo trovato</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>Testo copiato</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>La lettura ha richiesto troppo tempo</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>In una sessione Wayland %1 funziona solo mentre una finestra di Floatcap ha il focus. Per catturare da qualsiasi punto, assegna il comando «floatcap --capture» a un tasto nelle impostazioni della tastiera del desktop.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>Il selettore di GNOME mostra la sua finestra per le schermate e poi chiede di condividere l’immagine, a ogni cattura. Con floatcap_picker=1 in floatcap.conf sceglie invece Floatcap: GNOME chiede una volta se le applicazioni possono catturare schermate, con «Nega» preselezionato; scegli «Consenti» e ogni cattura richiede un solo passo.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>Cattura tra</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>Cattura tra 1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>Cattura tra %n secondo</numerusform>
            <numerusform>Cattura tra %n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Trascina per scegliere  ·  Spazio: finestra  ·  Clic: schermo  ·  Esc: annulla</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Trascina per scegliere  ·  Clic: schermo  ·  Esc: annulla</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>Fai clic su una finestra per catturarla  ·  Spazio: area  ·  Esc: annulla</translation>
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
        <translation>Floatcap tiene le schermate sospese sopra le tue finestre.
Premi Ctrl+Maiusc+5 per catturare; FILE apre un&apos;immagine come ritaglio sospeso.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>Avvia una cattura.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FILE…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>impossibile trovare %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 è una cartella</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 non è un file immagine</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>il floatcap in esecuzione è occupato; in attesa</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>il floatcap in esecuzione non risponde da un minuto</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>impossibile raggiungere il floatcap in esecuzione</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>nessun display su cui mostrare le immagini</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>impossibile aprire il display %1</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: il nome è troppo lungo</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>Apri l&apos;immagine degli appunti come ritaglio.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>impossibile leggere il testo: il pacchetto %1 non è installato</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>impossibile leggere il testo: il motore di riconoscimento non è partito</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>Stampa il testo dell’immagine FILE ed esce, senza aprirla.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>non tutte le immagini sono state aperte: il floatcap in esecuzione dice quali</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>lettura del testo di %1 abbandonata dopo %2 s (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>nulla negli appunti si è aperto come ritaglio: il floatcap in esecuzione dice perché</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>Immagini da aprire: %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>Cattura di nuovo l&apos;area dell&apos;ultima cattura, senza sceglierla.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Evidenziatore</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>Indicatore numerato</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>Strumenti di annotazione</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>Altro colore…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>Più sottile</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Più spesso</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
</TS>
