<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>Папку для снимков нельзя использовать, поэтому ничего не снято.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>Не удалось запустить инструмент снимка</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>Не удалось снять экран через портал рабочего стола.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>Не удалось снять экран.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>Параметры снимка непригодны, поэтому ничего не снято.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>Не удалось записать снимок в папку для снимков.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>Снимок уже ожидает окна снимка экрана рабочего стола.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>Снимок уже выполняется.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>Сочетание %1 занято другой программой. Делайте снимки через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>Сочетание %1 занято другой программой.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>Сочетания %1 нет на этой клавиатуре.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>Сочетания %1 нет на этой клавиатуре. Делайте снимки через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>Сочетание %1 уже открывает снимок из буфера обмена.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>Сочетание %1 уже делает снимок экрана.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>Сочетание %1 занято другой программой. Открывайте снимки из буфера обмена через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>Сочетания %1 нет ни на одной клавише этой клавиатуры. Открывайте снимки из буфера обмена через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 уже пропускает щелчки сквозь снимок под указателем.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 занято другой программой. Отключите пропуск щелчков через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 нет ни на одной клавише этой клавиатуры. Отключите пропуск щелчков через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 уже снимает ту же область повторно.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 занято другой программой. Снимите ту же область повторно через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 нет ни на одной клавише этой клавиатуры. Снимите ту же область повторно через меню Floatcap.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>Снять часть экрана</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>Открыть снимок изображения из буфера обмена</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: можно указать только один файл</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: указано больше одного раза</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: далее должна идти задержка в секундах</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: задержка должна быть целым числом секунд</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: задержка не может превышать %2 с</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: далее должен идти тип (png, jpeg, tiff или gif)</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: неизвестный тип; используйте png, jpeg, tiff или gif</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: далее должно идти имя файла</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: далее должен идти прямоугольник x,y,ш,в</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: ожидается x,y,ш,в с шириной и высотой больше 0</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: неизвестный параметр (см. --help)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: файл уже указан через -i</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: нельзя сочетать с -i</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>файл не указан (используйте -i ФАЙЛ или ФАЙЛ; см. --help)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>имя файла пустое</translation>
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
        <translation>Использование: floatcap-grab [-S] [-o] [-T секунды] [-r] [-x] -t ТИП -i ФАЙЛ
               floatcap-grab [-T секунды] [-r] [-x] [-t ТИП] [-R x,y,ш,в] ФАЙЛ

Снимает экран в ФАЙЛ. Параметры можно указывать в любом порядке.

  -i ФАЙЛ        интерактивно: перетащите, чтобы выделить область, нажмите Пробел
                 для режима окна и щёлкните окно или щёлкните, чтобы снять экран
                 под указателем; Escape или правый щелчок отменяет
  ФАЙЛ           без -i: снять весь рабочий стол сразу
  -R x,y,ш,в     без -i: снять этот прямоугольник (в пикселях экрана)
  -t ТИП         png (по умолчанию), jpeg, tiff или gif
  -T секунды     сначала подождать столько, с обратным отсчётом на экране
  -x             без звука затвора
  -r             не записывать разрешение (DPI) в файл
  -o             режим окна: без тени; иначе окно получает мягкую тень в прозрачном
                 поле (на белом для jpeg и gif)
  -S             режим окна: снять то, что экран показывает в прямоугольнике окна;
                 иначе собственное содержимое окна, которое для перекрытого окна
                 берётся у композитора, если он запущен, а иначе с застывшего экрана
  -h, --help     показать этот текст

Файл появляется целиком или не появляется вовсе; отменённый снимок не оставляет файла.

Код выхода: 0 снято, 1 отменено, 2 неверные аргументы, 3 экран нельзя снять (нет
дисплея, захват запрещён), 4 файл нельзя записать.

Окружение: FLOATCAP_GRAB_BACKEND=x11|portal|none переопределяет выбор механизма,
которым иначе служит портал рабочего стола в сеансе Wayland и X11 в сеансе X11.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: это папка</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: папка %2 не существует</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: папка %2 недоступна для записи</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>не удаётся открыть дисплей X «%1»</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>Окружение ещё не назначило снимку клавиш.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>Окружение делает снимок по сочетанию %1.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>Одна клавиша %1 делала бы снимок во время набора текста: держите вместе с ней Ctrl, Alt или Super.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>Сочетание клавиш — это одно нажатие удерживаемых вместе клавиш.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 не может быть сочетанием клавиш.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>Обновить сочетание клавиш GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Добавить в сочетания клавиш GNOME</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>Сочетание клавиш GNOME</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap добавит своё сочетание в настройки клавиатуры GNOME: %1 запускает «%2». Позже его можно изменить или удалить там или здесь.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Снимок Floatcap</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>Теперь GNOME делает снимок по сочетанию %1.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Не удалось изменить настройки клавиатуры GNOME.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>Сочетание Floatcap удалено из настроек клавиатуры GNOME.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>Одна клавиша %1 открывала бы снимок во время набора текста: держите вместе с ней Ctrl, Alt или Super.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>Одна клавиша %1 меняла бы снимок во время набора текста: удерживайте вместе с ней Ctrl, Alt или Super.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>Снимки не сохраняются до следующего запуска: %1 — ссылка на другое место, по которой Floatcap не переходит.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>Снимки не сохраняются до следующего запуска: %1 не является папкой.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>Снимки не сохраняются до следующего запуска: папка %1 принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>Снимки не сохраняются до следующего запуска: папку %1 невозможно использовать.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>Снимки не сохраняются до следующего запуска: диск с папкой %1 заполнен.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>Снимки не сохраняются до следующего запуска: ваша дисковая квота для %1 исчерпана.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>Снимки не сохраняются до следующего запуска: %1 находится на диске только для чтения.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>Снимки не сохраняются до следующего запуска: их изображения невозможно записать в %1.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>Вновь открыто только %1 из %2 запомненных снимков, чтобы сберечь память; остальные остаются запомненными для одного из следующих запусков.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Снимки экрана, парящие над вашими окнами.</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Снять</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>&amp;Недавние снимки</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>Нажмите Ctrl+Shift+5 где угодно, чтобы сделать снимок.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>Новый снимок из &amp;буфера обмена</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>С&amp;крыть все снимки</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>&amp;Закрыть все снимки</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>Отключить &amp;пропуск щелчков</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>Снять ту же &amp;область</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>Нажмите %1 где угодно, чтобы сделать снимок.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>Недавние снимки</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Показать Floatcap</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>О Floatcap</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Выйти из Floatcap</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Изображения (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Снимки экрана, парящие над вашими окнами.&lt;/p&gt;&lt;p&gt;© 2026 разработчики Floatcap.&lt;br&gt;Распространяется на условиях GNU General Public License версии 3 или более поздней.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Справка и поддержка&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap не может сохранить свои настройки. Изменения в параметрах не сохранятся.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>Папку для снимков нельзя использовать, поэтому изображение из буфера обмена не открыто.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>В буфере обмена нет изображения</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>Не удалось записать изображение из буфера обмена в папку для снимков.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>Не удалось открыть страницу справки: не найден веб-браузер, чтобы её показать.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>Не удалось открыть страницу справки: её нет в этой установке.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>Один запрос открывает не более %1 снимков: ещё %2 изображений пропущено.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>Программа, владеющая буфером обмена, не отвечает, поэтому из него ничего не открыто.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>Изображение в буфере обмена слишком велико, чтобы Floatcap мог его открыть.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 не является вашей личной папкой, поэтому Floatcap её не трогает и вместо неё использует папку во временной папке.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>Не удаётся прочитать буфер обмена.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>Снять ту же область</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>Воспроизводить &amp;звук затвора</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>Записывать &amp;разрешение экрана (DPI) в файл</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>Снимать окна &amp;без тени</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>В режиме окна снимать то, что показывает &amp;экран</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>&amp;Задержка</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>Закреплённые снимки</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Непрозрачность:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>&amp;Копировать каждый новый снимок в буфер обмена</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>&amp;Escape закрывает снимок</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>Снимки отбрасывают т&amp;ень</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>Показывать значок в &amp;системном лотке</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Скрывать главное окно, когда Floatcap &amp;неактивен</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>&amp;Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>Соче&amp;тание:</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>Нажмите клавиши, которые делают снимок откуда угодно; Escape оставляет сочетание как есть.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>Изменить в настройках окружения...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Добавить в сочетания клавиш GNOME</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Удалить из GNOME</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>Сочетание для &amp;буфера обмена:</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Нажмите клавиши, которые откуда угодно открывают снимок изображения из буфера обмена; Escape оставляет сочетание как есть, Сброс оставляет его без сочетания.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Нажмите клавиши, которые пропускают щелчки сквозь снимок под указателем или отключают это; Escape оставляет клавишу как есть, «Сбросить» оставляет её пустой.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>Папка быстрого &amp;сохранения:</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: год, месяц, день; %H %M %S: час, минута, секунда</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>Клавиша пропуска &amp;щелчков:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>Имя &amp;файла:</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>&amp;Также сохранять туда каждый новый снимок</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>&amp;Открывать заново снимки, оставшиеся открытыми, при запуске Floatcap</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>Клавиша той же об&amp;ласти:</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Нажмите клавиши, которые откуда угодно повторно снимают область последнего снимка; Escape оставляет клавишу как есть, «Сбросить» оставляет её пустой.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>Папка быстрого сохранения</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>По этому шаблону не получается имя файла: в нём не может быть «/» или «..», и он не может быть пустым.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>Сохранено как «%1»</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>Цвет пометок</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>Не поверх всех окон</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>Закрыть остальные снимки</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Копировать текст</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>Для распознавания текста нужен пакет %1.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>Пометки</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Вернуть исходный</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>Пропускать щелчки</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Быстрое сохранение</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>Перетащить изображение в другую программу</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>Снято и скопировано</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снято</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>Поверх всех: вкл.</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>Поверх всех: выкл.</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Тень: вкл.</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Тень: выкл.</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличено</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшено</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>«%1» не найден.</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>«%1» не является файлом изображения.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>«%1» слишком велик, Floatcap не может его открыть.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>«%1» пуст.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>Не удаётся прочитать «%1».</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>«%1» — не изображение, которое Floatcap может открыть.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>Непрозрачность %1 %</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Не удаётся прочитать текст</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>Открыто и скопировано</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>Открыто</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>Пропуск щелчков включён</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>Пропуск щелчков выключен</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>По шаблону имени файла из настроек не получается имя</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>На диске не осталось места: не сохранено</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>В папку быстрого сохранения нельзя записать</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>Новый снимок из буфера обмена</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>Скрыть все снимки</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>Закрыть все снимки</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>Показать все снимки</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>По&amp;казать все снимки</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>С&amp;крыть все снимки</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>Отключить пропуск щелчков</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>Чтение текста…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Не удаётся прочитать текст</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Текст не найден</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>Текст скопирован</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>Распознавание заняло слишком много времени</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>В сеансе Wayland сочетание %1 работает, только пока окно Floatcap в фокусе. Чтобы делать снимки откуда угодно, назначьте команду «floatcap --capture» клавише в настройках клавиатуры рабочего стола.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>Собственный выбор GNOME при каждом снимке показывает окно снимка экрана, а затем просит поделиться изображением. С floatcap_picker=1 в floatcap.conf выбирает Floatcap: GNOME один раз спрашивает, можно ли приложениям делать снимки экрана, с предвыбранным «Запретить»; выберите «Разрешить», и каждый снимок займёт один шаг.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>Снимок через</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>Снимок через 1 секунду</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>Снимок через %n секунду</numerusform>
            <numerusform>Снимок через %n секунды</numerusform>
            <numerusform>Снимок через %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Перетащите для выбора  ·  Пробел: окно  ·  Щелчок: экран  ·  Esc: отмена</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Перетащите для выбора  ·  Щелчок: экран  ·  Esc: отмена</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>Щёлкните окно, чтобы снять его  ·  Пробел: область  ·  Esc: отмена</translation>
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
        <translation>Floatcap держит снимки экрана поверх ваших окон.
Нажмите Ctrl+Shift+5 для снимка; ФАЙЛ открывает изображение как закреплённый снимок.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>Сделать снимок.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ФАЙЛ…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 не найден</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — это папка</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 не является файлом изображения</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>запущенный floatcap занят; ожидание</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>запущенный floatcap не отвечает уже минуту</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>не удаётся связаться с запущенным floatcap</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>нет дисплея для показа изображений</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>не удаётся открыть дисплей %1</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: слишком длинное имя</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>Открыть изображение из буфера обмена как снимок.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>не удаётся прочитать текст: пакет %1 не установлен</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>не удаётся прочитать текст: модуль распознавания не запустился</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>Вывести текст изображения ФАЙЛ и выйти, не открывая его.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>не все изображения удалось открыть: запущенный floatcap сообщит, какие</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>распознавание текста %1 прервано через %2 с (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>ничего из буфера обмена не открылось как снимок: запущенный floatcap сообщает почему</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>Открываемые изображения: %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>Снять область последнего снимка ещё раз, без выбора.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>Нумерованная метка</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Мозаика</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>Инструменты пометок</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>Другой цвет…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>Тоньше</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Толще</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
</TS>
