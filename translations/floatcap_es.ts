<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>No se puede usar la carpeta de capturas, así que no se capturó nada.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>No se pudo iniciar la herramienta de captura</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>No se pudo capturar la pantalla a través del portal del escritorio.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>No se pudo capturar la pantalla.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>La configuración de captura no se puede usar, así que no se capturó nada.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>No se pudo escribir la captura en la carpeta de capturas.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>Ya hay una captura esperando al diálogo de captura de pantalla del escritorio.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>Ya hay una captura en curso.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>Otro programa está usando %1. Capture desde el menú de Floatcap.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>Otro programa está usando %1.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>%1 no está en ninguna tecla de este teclado.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>%1 no está en ninguna tecla de este teclado. Capture desde el menú de Floatcap.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>%1 ya abre un recorte desde el portapapeles.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>%1 ya inicia una captura.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>Otro programa está usando %1. Abra un recorte desde el portapapeles con el menú de Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 no está en ninguna tecla de este teclado. Abra un recorte desde el portapapeles con el menú de Floatcap.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 ya deja pasar los clics a través de la captura bajo el puntero.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 lo usa otro programa. Detén el clic a través de una captura desde el menú de Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 no está en ninguna tecla de este teclado. Detén el clic a través de una captura desde el menú de Floatcap.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 ya vuelve a capturar la misma zona.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 lo usa otro programa. Captura la misma zona desde el menú de Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 no está en ninguna tecla de este teclado. Captura la misma zona desde el menú de Floatcap.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>Capturar una parte de la pantalla</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>Abrir un recorte de la imagen del portapapeles</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: solo se puede indicar un archivo</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: indicado más de una vez</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: debe seguir el retardo en segundos</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: el retardo debe ser un número entero de segundos</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: el retardo debe ser de %2 segundos como máximo</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: debe seguir un tipo (png, jpeg, tiff o gif)</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: tipo desconocido; use png, jpeg, tiff o gif</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: debe seguir un nombre de archivo</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: debe seguir un rectángulo x,y,an,al</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: se esperaba x,y,an,al con una anchura y una altura mayores que 0</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: opción desconocida (vea --help)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: -i ya indica el archivo</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: no se puede combinar con -i</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>no se indicó ningún archivo (use -i ARCHIVO o ARCHIVO; vea --help)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>el nombre del archivo está vacío</translation>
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
        <translation>Uso: floatcap-grab [-S] [-o] [-T segundos] [-r] [-x] -t TIPO -i ARCHIVO
     floatcap-grab [-T segundos] [-r] [-x] [-t TIPO] [-R x,y,an,al] ARCHIVO

Captura la pantalla en ARCHIVO. Las opciones pueden ir en cualquier orden.

  -i ARCHIVO     interactivo: arrastre para elegir una región, pulse Espacio para el
                 modo ventana y haga clic en una ventana, o haga clic para capturar la
                 pantalla bajo el puntero; Escape o un clic derecho cancela
  ARCHIVO        sin -i: capturar todo el escritorio de una vez
  -R x,y,an,al   sin -i: capturar este rectángulo (píxeles de pantalla)
  -t TIPO        png (predeterminado), jpeg, tiff o gif
  -T segundos    esperar antes este tiempo, con una cuenta atrás en la pantalla
  -x             sin sonido de obturador
  -r             no guardar la resolución (PPP) en el archivo
  -o             modo ventana: sin sombra; si no, la ventana recibe una sombra suave
                 en un margen transparente (sobre blanco para jpeg y gif)
  -S             modo ventana: capturar lo que la pantalla muestra en el rectángulo de
                 la ventana; si no, el contenido propio de la ventana, que para una
                 ventana tapada viene del compositor cuando hay uno y, si no, de la
                 pantalla congelada
  -h, --help     mostrar este texto

El archivo aparece completo o no aparece; una captura cancelada no deja ninguno.

Estado de salida: 0 capturado, 1 cancelado, 2 argumentos incorrectos, 3 no se puede
capturar la pantalla (sin pantalla, captura rechazada), 4 no se puede escribir el archivo.

Entorno: FLOATCAP_GRAB_BACKEND=x11|portal|none sustituye la elección del motor, que
si no es el portal del escritorio en una sesión Wayland y X11 en una sesión X11.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: es una carpeta</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: la carpeta %2 no existe</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: no se puede escribir en la carpeta %2</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>no se puede abrir la pantalla X «%1»</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>El escritorio aún no ha dado ninguna tecla a la captura.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>El escritorio inicia una captura con %1.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 sola iniciaría una captura mientras escribe: mantenga Ctrl, Alt o Super con ella.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>Un atajo es una sola pulsación de teclas mantenidas juntas.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 no puede ser un atajo.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>Actualizar el atajo de teclado de GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Añadir a los atajos de teclado de GNOME</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>Atajo de teclado de GNOME</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap creará un atajo personalizado en la configuración del teclado de GNOME: %1 ejecuta «%2». Puede cambiarlo o quitarlo más tarde allí o aquí.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Captura de Floatcap</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>GNOME inicia ahora una captura con %1.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>No se pudo cambiar la configuración del teclado de GNOME.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>El atajo de Floatcap ya no está en la configuración del teclado de GNOME.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 sola abriría un recorte mientras escribe: mantenga Ctrl, Alt o Super con ella.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 solo cambiaría una captura mientras escribes: mantén Ctrl, Alt o Súper con ella.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>Los recortes no se guardan para el próximo inicio: %1 es un enlace a otro lugar, que Floatcap no sigue.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>Los recortes no se guardan para el próximo inicio: %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>Los recortes no se guardan para el próximo inicio: la carpeta %1 pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>Los recortes no se guardan para el próximo inicio: no se puede usar la carpeta %1.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>Los recortes no se guardan para el próximo inicio: el disco de %1 está lleno.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>Los recortes no se guardan para el próximo inicio: se ha agotado su cuota de disco para %1.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>Los recortes no se guardan para el próximo inicio: %1 está en un disco de solo lectura.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>Los recortes no se guardan para el próximo inicio: sus imágenes no se pueden escribir en %1.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>Solo se volvieron a abrir %1 de los %2 recortes recordados, para ahorrar memoria; los demás siguen recordados para un inicio posterior.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Capturas de pantalla que flotan sobre sus ventanas.</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Capturar</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>Capturas &amp;recientes</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>Pulse Ctrl+Mayús+5 en cualquier lugar para capturar.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>Nue&amp;vo recorte desde el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>Oc&amp;ultar todos los recortes</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>C&amp;errar todos los recortes</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>Detener clic a &amp;través</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>Capturar la &amp;misma zona</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>Pulse %1 en cualquier lugar para capturar.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>Capturas recientes</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar el historial</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Mostrar Floatcap</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>Acerca de Floatcap</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Salir de Floatcap</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Capturas de pantalla que flotan sobre sus ventanas.&lt;/p&gt;&lt;p&gt;Copyright © 2026 los desarrolladores de Floatcap.&lt;br&gt;Publicado bajo la Licencia Pública General de GNU, versión 3 o posterior.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Ayuda y soporte&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap no puede guardar su configuración. Los cambios hechos en Preferencias no se conservarán.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>No se puede usar la carpeta de capturas, así que no se abrió la imagen del portapapeles.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>El portapapeles no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>No se pudo escribir la imagen del portapapeles en la carpeta de capturas.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>No se pudo abrir la página de ayuda: no se encontró ningún navegador web para mostrarla.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>No se pudo abrir la página de ayuda: falta en esta instalación.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>Una solicitud abre como máximo %1 capturas: se omitieron %2 imágenes más.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>El programa que tiene el portapapeles no responde, así que no se abrió nada de él.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>La imagen del portapapeles es demasiado grande para que Floatcap la abra.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 no es una carpeta privada suya, así que Floatcap no la toca y usa una en la carpeta temporal en su lugar.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>No se puede leer el portapapeles.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>Capturar la misma zona</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>Reproducir un &amp;sonido de obturador</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>Guardar la &amp;resolución de la pantalla (PPP) en el archivo</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>Capturar las ventanas &amp;sin su sombra</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>En modo ventana, capturar lo que muestra la &amp;pantalla</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>Re&amp;trasar</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>Recortes</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Opacidad:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>&amp;Copiar cada recorte nuevo al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>&amp;Escape cierra un recorte</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>Los recortes proyectan una so&amp;mbra</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>Mostrar el icono en la &amp;bandeja del sistema</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Ocultar la ventana principal cuando Floatcap no está act&amp;ivo</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>&amp;Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>&amp;Atajo:</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>Pulse las teclas que inician una captura desde cualquier lugar; Escape deja el atajo como está.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>Cambiar en la configuración del escritorio...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Añadir a los atajos de teclado de GNOME</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Quitar de GNOME</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>Atajo del &amp;portapapeles:</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Pulse las teclas que abren un recorte de la imagen del portapapeles desde cualquier lugar; Escape deja el atajo como está, Restablecer lo deja sin atajo.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Pulsa las teclas que dejan pasar los clics a través de la captura bajo el puntero, o lo detienen; Escape mantiene la tecla, Restablecer la deja sin ninguna.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>Carpeta de guardado &amp;rápido:</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: año, mes, día; %H %M %S: hora, minuto, segundo</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>Tecla de clic a tra&amp;vés:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>Nombre de &amp;archivo:</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>Guardar allí &amp;también cada captura nueva</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>Reabrir los recortes que quedaron abiertos al i&amp;niciar Floatcap</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>Tecla de la &amp;misma zona:</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Pulsa las teclas que vuelven a capturar desde cualquier sitio la zona de la última captura; Escape mantiene la tecla, Restablecer la deja sin ninguna.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>Carpeta de guardado rápido</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>Este patrón no da ningún nombre de archivo: no puede contener «/» ni «..», ni estar vacío.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>Guardado como «%1»</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>Color de anotación</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>No siempre encima</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>Cerrar los demás recortes</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>Leer texto requiere el paquete %1.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar en sentido horario</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Girar en sentido antihorario</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Encoger</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Volver al original</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>Clic a través</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Guardado rápido</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>Arrastrar la imagen a otro programa</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>Capturado y copiado</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>Siempre encima activado</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>Siempre encima desactivado</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Sombra activada</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Sombra desactivada</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliado</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducido</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>No se encuentra «%1».</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>«%1» no es un archivo de imagen.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>«%1» es demasiado grande para que Floatcap lo abra.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>«%1» está vacío.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>No se puede leer «%1».</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>«%1» no es una imagen que Floatcap pueda abrir.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>Opacidad %1 %</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>No se puede leer el texto</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>Abierto y copiado</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>Clic a través activado</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>Clic a través desactivado</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>El patrón de nombre de archivo de Preferencias no da ningún nombre</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>No queda espacio en el disco: no se ha guardado</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>No se puede escribir en la carpeta de guardado rápido</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>Nuevo recorte desde el portapapeles</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>Ocultar todos los recortes</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>Cerrar todos los recortes</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>Mostrar todos los recortes</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>&amp;Mostrar todos los recortes</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>Oc&amp;ultar todos los recortes</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>Detener clic a través</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>Leyendo el texto…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>No se puede leer el texto</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>No se encontró texto</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>La lectura tardó demasiado</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>En una sesión Wayland, %1 solo funciona mientras una ventana de Floatcap tiene el foco. Para capturar desde cualquier lugar, asigne la orden «floatcap --capture» a una tecla en la configuración del teclado de su escritorio.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>El selector propio de GNOME muestra su diálogo de captura de pantalla y luego pide compartir la imagen, en cada captura. Con floatcap_picker=1 en floatcap.conf elige Floatcap: GNOME pregunta una vez si las aplicaciones pueden tomar capturas de pantalla, con «Denegar» preseleccionado; elija «Permitir» y cada captura será un solo paso.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>Captura en</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>Captura en 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>Captura en %n segundo</numerusform>
            <numerusform>Captura en %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Arrastre para elegir  ·  Espacio: ventana  ·  Clic: pantalla  ·  Esc: cancelar</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Arrastre para elegir  ·  Clic: pantalla  ·  Esc: cancelar</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>Haga clic en una ventana para capturarla  ·  Espacio: región  ·  Esc: cancelar</translation>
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
        <translation>Floatcap mantiene las capturas de pantalla flotando sobre sus ventanas.
Pulse Ctrl+Mayús+5 para capturar; ARCHIVO abre una imagen como recorte flotante.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>Iniciar una captura.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ARCHIVO…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>no se encuentra %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 no es un archivo de imagen</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>el floatcap en ejecución está ocupado; esperando</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>el floatcap en ejecución no ha respondido en un minuto</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>no se puede contactar con el floatcap en ejecución</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>no hay pantalla en la que mostrar imágenes</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>Abrir la imagen del portapapeles como recorte.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>no se puede leer el texto: el paquete %1 no está instalado</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>no se puede leer el texto: el motor de reconocimiento no se inició</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>Mostrar el texto de la imagen ARCHIVO y salir, sin abrirla.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>no se pudieron abrir todas las imágenes: el floatcap en ejecución indica cuáles</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>se abandonó la lectura del texto de %1 tras %2 s (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>nada del portapapeles se abrió como recorte: el floatcap en ejecución dice por qué</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>Imágenes que abrir: %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>Capturar de nuevo la zona de la última captura, sin elegirla.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Resaltador</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>Marcador numerado</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>Herramientas de anotación</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>Otro color…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>Más fino</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Más grueso</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
</TS>
