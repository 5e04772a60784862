<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>Теку для знімків не можна використати, тому нічого не знято.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>Не вдалося запустити інструмент знімання</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>Не вдалося зняти екран через портал стільниці.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>Не вдалося зняти екран.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>Параметри знімання непридатні, тому нічого не знято.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>Не вдалося записати знімок до теки для знімків.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>Знімок уже очікує на вікно знімка екрана стільниці.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>Знімок уже виконується.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>Поєднання %1 зайняте іншою програмою. Робіть знімки через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>Поєднання %1 зайняте іншою програмою.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>Поєднання %1 немає на цій клавіатурі.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>Поєднання %1 немає на цій клавіатурі. Робіть знімки через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>Поєднання %1 вже відкриває знімок із буфера обміну.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>Поєднання %1 вже робить знімок екрана.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>Поєднання %1 зайняте іншою програмою. Відкривайте знімки з буфера обміну через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>Поєднання %1 немає на жодній клавіші цієї клавіатури. Відкривайте знімки з буфера обміну через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 уже пропускає клацання крізь знімок під вказівником.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 зайнято іншою програмою. Вимкніть пропуск клацань через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 немає на жодній клавіші цієї клавіатури. Вимкніть пропуск клацань через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 уже знімає ту саму область повторно.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 зайнято іншою програмою. Зніміть ту саму область повторно через меню Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 немає на жодній клавіші цієї клавіатури. Зніміть ту саму область повторно через меню Floatcap.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>Зняти частину екрана</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>Відкрити знімок зображення з буфера обміну</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: можна вказати лише один файл</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: вказано більше одного разу</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: далі має йти затримка в секундах</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: затримка має бути цілим числом секунд</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: затримка не може перевищувати %2 с</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: далі має йти тип (png, jpeg, tiff або gif)</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: невідомий тип; використовуйте png, jpeg, tiff або gif</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: далі має йти назва файлу</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: далі має йти прямокутник x,y,ш,в</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: очікується x,y,ш,в із шириною і висотою більше 0</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: невідомий параметр (див. --help)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: файл уже вказано через -i</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: не можна поєднувати з -i</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>файл не вказано (використовуйте -i ФАЙЛ або ФАЙЛ; див. --help)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>назва файлу порожня</translation>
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
        <translation>Використання: floatcap-grab [-S] [-o] [-T секунди] [-r] [-x] -t ТИП -i ФАЙЛ
              floatcap-grab [-T секунди] [-r] [-x] [-t ТИП] [-R x,y,ш,в] ФАЙЛ

Знімає екран у ФАЙЛ. Параметри можна вказувати в будь-якому порядку.

  -i ФАЙЛ        інтерактивно: перетягніть, щоб виділити область, натисніть Пробіл
                 для режиму вікна і клацніть вікно або клацніть, щоб зняти екран
                 під вказівником; Escape або клацання правою кнопкою скасовує
  ФАЙЛ           без -i: зняти всю стільницю одразу
  -R x,y,ш,в     без -i: зняти цей прямокутник (у пікселях екрана)
  -t ТИП         png (типово), jpeg, tiff або gif
  -T секунди     спершу зачекати стільки, зі зворотним відліком на екрані
  -x             без звуку затвора
  -r             не записувати роздільність (DPI) у файл
  -o             режим вікна: без тіні; інакше вікно отримує м&apos;яку тінь у прозорому
                 полі (на білому для jpeg і gif)
  -S             режим вікна: зняти те, що екран показує в прямокутнику вікна;
                 інакше власний вміст вікна, який для перекритого вікна береться
                 в композитора, якщо той працює, а інакше із застиглого екрана
  -h, --help     показати цей текст

Файл з&apos;являється цілим або не з&apos;являється зовсім; скасоване знімання не лишає файлу.

Код виходу: 0 знято, 1 скасовано, 2 неправильні аргументи, 3 екран не можна зняти (немає
дисплея, захоплення заборонено), 4 файл не можна записати.

Середовище: FLOATCAP_GRAB_BACKEND=x11|portal|none перевизначає вибір механізму, яким
інакше є портал стільниці в сеансі Wayland і X11 у сеансі X11.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: це тека</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: теки %2 не існує</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: до теки %2 не можна писати</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>не вдається відкрити дисплей X «%1»</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>Середовище ще не призначило знімку клавіш.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>Середовище робить знімок поєднанням %1.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>Сама клавіша %1 робила б знімок під час набору тексту: тримайте разом з нею Ctrl, Alt або Super.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>Поєднання клавіш — це одне натискання клавіш, утримуваних разом.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 не може бути поєднанням клавіш.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>Оновити поєднання клавіш GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Додати до поєднань клавіш GNOME</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>Поєднання клавіш GNOME</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap додасть власне поєднання до налаштувань клавіатури GNOME: %1 запускає «%2». Пізніше його можна змінити або вилучити там або тут.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Знімок Floatcap</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>Тепер GNOME робить знімок поєднанням %1.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Не вдалося змінити налаштування клавіатури GNOME.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>Поєднання Floatcap вилучено з налаштувань клавіатури GNOME.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>Сама клавіша %1 відкривала б знімок під час набору тексту: тримайте разом з нею Ctrl, Alt або Super.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>Сама клавіша %1 змінювала б знімок під час набору: утримуйте з нею Ctrl, Alt або Super.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>Знімки не зберігаються до наступного запуску: %1 — посилання на інше місце, яким Floatcap не переходить.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>Знімки не зберігаються до наступного запуску: %1 не є текою.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>Знімки не зберігаються до наступного запуску: тека %1 належить іншому користувачеві.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>Знімки не зберігаються до наступного запуску: теку %1 неможливо використати.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>Знімки не зберігаються до наступного запуску: диск із текою %1 заповнено.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>Знімки не зберігаються до наступного запуску: вашу дискову квоту для %1 вичерпано.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>Знімки не зберігаються до наступного запуску: %1 розташовано на диску лише для читання.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>Знімки не зберігаються до наступного запуску: їхні зображення неможливо записати до %1.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>Знову відкрито лише %1 із %2 запам’ятованих знімків, щоб заощадити пам’ять; решта лишається запам’ятованою для одного з наступних запусків.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Знімки екрана, що ширяють над вашими вікнами.</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Зняти</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Відкрити…</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>&amp;Недавні знімки</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>Натисніть Ctrl+Shift+5 будь-де, щоб зробити знімок.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>Новий знімок із &amp;буфера обміну</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>С&amp;ховати всі знімки</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>&amp;Закрити всі знімки</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>Вимкнути &amp;пропуск клацань</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>Зняти ту саму &amp;область</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>Натисніть %1 будь-де, щоб зробити знімок.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Зняти</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Відкрити…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>Недавні знімки</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Показати Floatcap</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>Про Floatcap</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Вийти з Floatcap</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Зображення (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Відкрити зображення</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Знімки екрана, що ширяють над вашими вікнами.&lt;/p&gt;&lt;p&gt;© 2026 розробники Floatcap.&lt;br&gt;Поширюється на умовах GNU General Public License версії 3 або новішої.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Довідка і підтримка&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap не може зберегти свої налаштування. Зміни в налаштуваннях не збережуться.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>Теку для знімків не можна використати, тому зображення з буфера обміну не відкрито.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>У буфері обміну немає зображення</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>Не вдалося записати зображення з буфера обміну до теки для знімків.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>Не вдалося відкрити сторінку довідки: не знайдено веббраузера, щоб її показати.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>Не вдалося відкрити сторінку довідки: її немає в цьому встановленні.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>Один запит відкриває щонайбільше %1 знімків: ще %2 зображень пропущено.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>Програма, що тримає буфер обміну, не відповідає, тож із нього нічого не відкрито.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>Зображення в буфері обміну завелике, щоб Floatcap міг його відкрити.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 не є вашою особистою текою, тож Floatcap її не чіпає і натомість використовує теку в тимчасовій теці.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>Не вдається прочитати буфер обміну.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>Зняти ту саму область</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Знімання</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>Відтворювати &amp;звук затвора</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>Записувати &amp;роздільність екрана (DPI) у файл</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>Знімати вікна &amp;без тіні</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>У режимі вікна знімати те, що показує &amp;екран</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>&amp;Затримка</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>Закріплені знімки</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Непрозорість:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>&amp;Копіювати кожен новий знімок до буфера обміну</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>&amp;Escape закриває знімок</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>Знімки відкидають т&amp;інь</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>Показувати піктограму в &amp;системному лотку</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Ховати головне вікно, коли Floatcap &amp;неактивний</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>&amp;Запускати під час входу</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>&amp;Поєднання:</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>Натисніть клавіші, які роблять знімок звідусіль; Escape залишає поєднання як є.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>Змінити в налаштуваннях середовища...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Додати до поєднань клавіш GNOME</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Вилучити з GNOME</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>Поєднання для &amp;буфера обміну:</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Натисніть клавіші, які звідусіль відкривають знімок зображення з буфера обміну; Escape залишає поєднання як є, Скинути залишає його без поєднання.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Натисніть клавіші, що пропускають клацання крізь знімок під вказівником або вимикають це; Escape залишає клавішу як є, «Скинути» залишає її порожньою.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>Тека швидкого &amp;збереження:</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: рік, місяць, день; %H %M %S: година, хвилина, секунда</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>Клавіша пропуску &amp;клацань:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Огляд...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>Назва &amp;файлу:</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>&amp;Також зберігати туди кожен новий знімок</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>&amp;Відкривати знову знімки, що лишилися відкритими, під час запуску Floatcap</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>Клавіша тієї самої об&amp;ласті:</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Натисніть клавіші, що звідусіль повторно знімають область останнього знімка; Escape залишає клавішу як є, «Скинути» залишає її порожньою.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>Тека швидкого збереження</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>За цим шаблоном не виходить назва файлу: у ньому не може бути «/» чи «..», і він не може бути порожнім.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>Збережено як «%1»</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>Колір позначок</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Зберегти як…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Початковий розмір</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>Над усіма вікнами</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>Не над усіма вікнами</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тінь</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозорість</translation>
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
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>Закрити інші знімки</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Копіювати текст</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>Для розпізнавання тексту потрібен пакунок %1.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Повернути за годинниковою стрілкою</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Повернути проти годинникової стрілки</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Віддзеркалити горизонтально</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Віддзеркалити вертикально</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>Позначки</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Повернути оригінал</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>Пропускати клацання</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Швидке збереження</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>Перетягнути зображення до іншої програми</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>Знято і скопійовано</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Знято</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Не вдалося зберегти</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>Над усіма: увімк.</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>Над усіма: вимк.</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Тінь: увімк.</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Тінь: вимк.</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Початковий розмір</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Збільшено</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Зменшено</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>«%1» не знайдено.</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>«%1» не є файлом зображення.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>«%1» завеликий, Floatcap не може його відкрити.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>«%1» порожній.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>Не вдається прочитати «%1».</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>«%1» — не зображення, яке Floatcap може відкрити.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>Непрозорість %1%</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Не вдається прочитати текст</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>Відкрито і скопійовано</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>Відкрито</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>Пропуск клацань увімкнено</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>Пропуск клацань вимкнено</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» вже існує. Замінити?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>За шаблоном назви файлу з налаштувань не виходить назва</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>На диску не лишилося місця: не збережено</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>До теки швидкого збереження не можна записати</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Збережено в %1</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>Новий знімок із буфера обміну</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>Сховати всі знімки</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>Закрити всі знімки</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>Показати всі знімки</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>По&amp;казати всі знімки</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>С&amp;ховати всі знімки</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>Вимкнути пропуск клацань</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>Читання тексту…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Не вдається прочитати текст</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Текст не знайдено</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>Текст скопійовано</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>Розпізнавання тривало надто довго</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>У сеансі Wayland поєднання %1 працює, лише поки вікно Floatcap у фокусі. Щоб робити знімки будь-звідки, призначте команду «floatcap --capture» клавіші в налаштуваннях клавіатури стільниці.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>Власний вибір GNOME під час кожного знімка показує вікно знімка екрана, а потім просить поділитися зображенням. З floatcap_picker=1 у floatcap.conf вибирає Floatcap: GNOME один раз питає, чи можна програмам робити знімки екрана, із попередньо вибраним «Заборонити»; виберіть «Дозволити», і кожен знімок займатиме один крок.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>Знімок за</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>Знімок за 1 секунду</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>Знімок за %n секунду</numerusform>
            <numerusform>Знімок за %n секунди</numerusform>
            <numerusform>Знімок за %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Перетягніть для вибору  ·  Пробіл: вікно  ·  Клацання: екран  ·  Esc: скасувати</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Перетягніть для вибору  ·  Клацання: екран  ·  Esc: скасувати</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>Клацніть вікно, щоб зняти його  ·  Пробіл: область  ·  Esc: скасувати</translation>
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
        <translation>Floatcap тримає знімки екрана над вашими вікнами.
Натисніть Ctrl+Shift+5 для знімка; ФАЙЛ відкриває зображення як закріплений знімок.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>Зробити знімок.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ФАЙЛ…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 не знайдено</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>не вдається прочитати %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — це тека</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 не є файлом зображення</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>запущений floatcap зайнятий; очікування</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>запущений floatcap не відповідає вже хвилину</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>не вдається зв&apos;язатися із запущеним floatcap</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>немає дисплея для показу зображень</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>не вдається відкрити дисплей %1</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: задовга назва</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>Відкрити зображення з буфера обміну як знімок.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>не вдається прочитати текст: пакунок %1 не встановлено</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>не вдається прочитати текст: рушій розпізнавання не запустився</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>Вивести текст зображення ФАЙЛ і вийти, не відкриваючи його.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>не всі зображення вдалося відкрити: запущений floatcap скаже, які</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>розпізнавання тексту %1 перервано через %2 с (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>нічого з буфера обміну не відкрилося як знімок: запущений floatcap повідомляє чому</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>Зображення для відкриття: %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>Зняти область останнього знімка ще раз, без вибору.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>Вибір</translation>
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
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрілка</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Еліпс</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>Нумерована мітка</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Мозаїка</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>Інструменти позначок</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>Інший колір…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>Тонше</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Товще</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
</TS>
