<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+5 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture &amp; Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session Ctrl+Shift+5 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Floatcap keeps screenshots floating above your windows.
Press Ctrl+Shift+5 to capture; FILE opens an image as a floating snap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG, JPEG, TIFF or GIF images to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
