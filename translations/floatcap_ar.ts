<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>لا يمكن استخدام مجلد الالتقاطات، لذا لم يُلتقط شيء.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>تعذّر تشغيل أداة الالتقاط</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>تعذّر التقاط الشاشة عبر بوابة سطح المكتب.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>تعذّر التقاط الشاشة.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>إعدادات الالتقاط غير صالحة، لذا لم يُلتقط شيء.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>تعذّرت كتابة الالتقاط في مجلد الالتقاطات.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>هناك التقاط ينتظر بالفعل نافذة لقطة الشاشة الخاصة بسطح المكتب.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>هناك التقاط جارٍ بالفعل.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>الاختصار %1 يستخدمه برنامج آخر. التقط من قائمة Floatcap بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>يستخدم برنامج آخر الاختصار %1.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>لا يوجد %1 على أي مفتاح في لوحة المفاتيح هذه.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>لا يوجد %1 على أي مفتاح في لوحة المفاتيح هذه. التقط من قائمة Floatcap بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>الاختصار %1 يفتح بالفعل لقطة من الحافظة.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>الاختصار %1 يبدأ الالتقاط بالفعل.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>الاختصار %1 يستخدمه برنامج آخر. افتح لقطة من الحافظة من قائمة Floatcap بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>الاختصار %1 ليس على أي مفتاح في لوحة المفاتيح هذه. افتح لقطة من الحافظة من قائمة Floatcap بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 يمرّر النقرات بالفعل عبر اللقطة التي تحت المؤشر.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 يستخدمه برنامج آخر. أوقف تمرير النقرات عبر اللقطة من قائمة Floatcap بدلاً من ذلك.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 ليس على أي مفتاح في لوحة المفاتيح هذه. أوقف تمرير النقرات عبر اللقطة من قائمة Floatcap بدلاً من ذلك.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 يلتقط المنطقة نفسها مجددًا بالفعل.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 يستخدمه برنامج آخر. التقط المنطقة نفسها مجددًا من قائمة Floatcap بدلاً من ذلك.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 ليس على أي مفتاح في لوحة المفاتيح هذه. التقط المنطقة نفسها مجددًا من قائمة Floatcap بدلاً من ذلك.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>التقاط جزء من الشاشة</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>فتح لقطة من صورة الحافظة</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: يمكن تحديد ملف واحد فقط</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: حُدّد أكثر من مرة</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: يجب أن يتبعه التأخير بالثواني</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: يجب أن يكون التأخير عددًا صحيحًا من الثواني</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: يجب ألا يتجاوز التأخير %2 ثانية</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: يجب أن يتبعه نوع (png أو jpeg أو tiff أو gif)</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: نوع غير معروف؛ استخدم png أو jpeg أو tiff أو gif</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: يجب أن يتبعه اسم ملف</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: يجب أن يتبعه مستطيل x,y,w,h</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: المتوقع x,y,w,h بعرض وارتفاع أكبر من 0</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: خيار غير معروف (انظر --help)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: الخيار -i يحدد الملف بالفعل</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: لا يمكن دمجه مع -i</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>لم يُحدَّد ملف (استخدم -i ملف أو ملف؛ انظر --help)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>اسم الملف فارغ</translation>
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
        <translation>الاستخدام: floatcap-grab [-S] [-o] [-T ثوانٍ] [-r] [-x] -t النوع -i ملف
           floatcap-grab [-T ثوانٍ] [-r] [-x] [-t النوع] [-R x,y,w,h] ملف

يلتقط الشاشة إلى ملف. يمكن أن تأتي الخيارات بأي ترتيب.

  -i ملف         تفاعلي: اسحب لتحديد منطقة، أو اضغط مسافة لوضع النافذة ثم انقر
                 نافذة، أو انقر لالتقاط الشاشة تحت المؤشر؛ يلغي Escape أو النقر
                 بالزر الأيمن
  ملف            بدون -i: التقاط سطح المكتب كله مرة واحدة
  -R x,y,w,h     بدون -i: التقاط هذا المستطيل (بكسلات الشاشة)
  -t النوع       png (الافتراضي) أو jpeg أو tiff أو gif
  -T ثوانٍ       الانتظار هذه المدة أولًا مع عدّ تنازلي على الشاشة
  -x             بلا صوت الغالق
  -r             عدم تسجيل الدقة (DPI) في الملف
  -o             وضع النافذة: بلا ظل؛ وإلا تحصل النافذة على ظل ناعم في هامش شفاف
                 (على خلفية بيضاء في jpeg وgif)
  -S             وضع النافذة: التقاط ما تعرضه الشاشة في مستطيل النافذة؛ وإلا محتوى
                 النافذة نفسها، الذي يأتي للنافذة المغطاة من المركِّب إن كان يعمل،
                 وإلا من الشاشة المجمّدة
  -h, --help     عرض هذا النص

يظهر الملف كاملًا أو لا يظهر أبدًا؛ الالتقاط الملغى لا يترك ملفًا.

حالة الخروج: 0 تم الالتقاط، 1 أُلغي، 2 معاملات خاطئة، 3 لا يمكن التقاط الشاشة (لا شاشة،
رُفض الالتقاط)، 4 لا يمكن كتابة الملف.

البيئة: FLOATCAP_GRAB_BACKEND=x11|portal|none يتجاوز اختيار الواجهة الخلفية، وهي
في غير ذلك بوابة سطح المكتب في جلسة Wayland وX11 في جلسة X11.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: مجلد</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: المجلد %2 غير موجود</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: لا يمكن الكتابة في المجلد %2</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>تعذّر فتح شاشة X ‏«%1»</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>لم تمنح بيئة سطح المكتب الالتقاط مفتاحًا بعد.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>تبدأ بيئة سطح المكتب الالتقاط بالاختصار %1.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>المفتاح %1 وحده سيبدأ الالتقاط أثناء الكتابة: اضغط معه Ctrl أو Alt أو Super.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>الاختصار ضغطة واحدة لمفاتيح مضغوطة معًا.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>لا يمكن أن يكون %1 اختصارًا.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>تحديث اختصار GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>إضافة إلى اختصارات لوحة المفاتيح في GNOME</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>اختصار لوحة المفاتيح في GNOME</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>سيضيف Floatcap اختصارًا مخصصًا في إعدادات لوحة المفاتيح في GNOME: يشغّل %1 الأمر &quot;%2&quot;. يمكنك تغييره أو إزالته لاحقًا هناك أو هنا.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>التقاط Floatcap</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>يبدأ GNOME الآن الالتقاط بالاختصار %1.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>تعذّر تغيير إعدادات لوحة المفاتيح في GNOME.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>أُزيل اختصار Floatcap من إعدادات لوحة المفاتيح في GNOME.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>المفتاح %1 وحده سيفتح لقطة أثناء الكتابة: اضغط معه Ctrl أو Alt أو Super.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 وحده سيغيّر لقطة أثناء الكتابة: اضغط معه Ctrl أو Alt أو Super.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>لا تُحفظ اللقطات للتشغيل القادم: %1 رابط إلى مكان آخر لا يتبعه Floatcap.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>لا تُحفظ اللقطات للتشغيل القادم: %1 ليس مجلدًا.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>لا تُحفظ اللقطات للتشغيل القادم: المجلد %1 يخص مستخدمًا آخر.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>لا تُحفظ اللقطات للتشغيل القادم: لا يمكن استخدام المجلد %1.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>لا تُحفظ اللقطات للتشغيل القادم: القرص الذي يحوي %1 ممتلئ.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>لا تُحفظ اللقطات للتشغيل القادم: نفدت حصتك من القرص لـ %1.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>لا تُحفظ اللقطات للتشغيل القادم: %1 على قرص للقراءة فقط.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>لا تُحفظ اللقطات للتشغيل القادم: لا يمكن كتابة صورها في %1.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>أُعيد فتح %1 فقط من %2 لقطة محفوظة، توفيرًا للذاكرة؛ وتبقى البقية محفوظة لتشغيل لاحق.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;لقطات شاشة تطفو فوق نوافذك.</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>التقاط (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>فتح… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>الالتقاطات الحديثة (&amp;R)</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>اضغط Ctrl+Shift+5 في أي مكان للالتقاط.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>التفضيلات (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>حول (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>إنهاء (&amp;Q)</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>لقطة جديدة من الحافظة (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>إخفاء كل اللقطات (&amp;H)</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>إغلاق كل اللقطات (&amp;L)</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>إيقاف تمرير النقرات (&amp;T)</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>التقاط المنطقة نفسها (&amp;M)</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>اضغط %1 في أي مكان للالتقاط.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>فتح…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>الالتقاطات الحديثة</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>إظهار Floatcap</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>التفضيلات…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>حول Floatcap</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>إنهاء Floatcap</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>الصور (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>فتح صورة</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;لقطات شاشة تطفو فوق نوافذك.&lt;/p&gt;&lt;p&gt;حقوق النشر © 2026 مطورو Floatcap.&lt;br&gt;مرخّص بموجب رخصة جنو العمومية العامة، الإصدار 3 أو أحدث.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;المساعدة والدعم&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>لا يستطيع Floatcap حفظ إعداداته. لن تُحفظ التغييرات التي تُجرى في التفضيلات.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>لا يمكن استخدام مجلد الالتقاطات، لذا لم تُفتح صورة الحافظة.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>لا تحتوي الحافظة على صورة</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>تعذّرت كتابة صورة الحافظة في مجلد الالتقاطات.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>تعذّر فتح صفحة المساعدة: لم يُعثر على متصفح ويب لعرضها.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>تعذّر فتح صفحة المساعدة: إنها مفقودة من هذا التثبيت.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>يفتح الطلب الواحد %1 لقطة على الأكثر: تُركت %2 صورة أخرى.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>البرنامج الذي يحتفظ بالحافظة لا يستجيب، لذا لم يُفتح منها شيء.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>صورة الحافظة أكبر من أن يفتحها Floatcap.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 ليس مجلدًا خاصًا بك، لذا يتركه Floatcap كما هو ويستخدم بدلًا منه مجلدًا في المجلد المؤقت.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>تتعذّر قراءة الحافظة.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>التقاط المنطقة نفسها</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>الالتقاط</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>الصيغة (&amp;F):</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>تشغيل صوت الغالق (&amp;S)</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>تسجيل دقة الشاشة (DPI) في الملف (&amp;R)</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>التقاط النوافذ بدون ظلها (&amp;W)</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>في وضع النافذة، التقاط ما تعرضه الشاشة (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>التأخير (&amp;D)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>اللقطات المثبّتة</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>العتامة (&amp;O):</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>نسخ كل لقطة جديدة إلى الحافظة (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>مفتاح Escape يغلق اللقطة (&amp;E)</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>اللقطات تُلقي ظلًا (&amp;H)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>إظهار أيقونة صينية النظام (&amp;T)</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>إخفاء النافذة الرئيسية عندما لا يكون Floatcap نشطًا (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>التشغيل عند الولوج (&amp;L)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>الاختصار (&amp;K):</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>اضغط المفاتيح التي تبدأ الالتقاط من أي مكان؛ يُبقي Escape الاختصار كما هو.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>تغيير في إعدادات سطح المكتب...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>إضافة إلى اختصارات لوحة المفاتيح في GNOME</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>إزالة من GNOME</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>اختصار لقطة الحافظة (&amp;P):</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>اضغط المفاتيح التي تفتح لقطة من صورة الحافظة من أي مكان؛ يُبقي Escape الاختصار كما هو، وتتركه إعادة الضبط بلا اختصار.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>اضغط المفاتيح التي تمرّر النقرات عبر اللقطة التي تحت المؤشر أو توقف ذلك؛ Escape يُبقي المفتاح كما هو، وإعادة التعيين تتركه بلا مفتاح.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>مجلد الحفظ السريع (&amp;Q):</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: السنة والشهر واليوم؛ %H %M %S: الساعة والدقيقة والثانية</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>مفتاح تمرير النقرات (&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>استعراض (&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>اسم الملف (&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>احفظ هناك أيضًا كل لقطة جديدة (&amp;A)</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>إعادة فتح اللقطات التي بقيت مفتوحة عند بدء Floatcap (&amp;N)</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>مفتاح المنطقة نفسها (&amp;M):</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>اضغط المفاتيح التي تلتقط مجددًا، من أي مكان، منطقة آخر لقطة؛ Escape يُبقي المفتاح كما هو، وإعادة التعيين تتركه بلا مفتاح.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>مجلد الحفظ السريع</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>هذا النمط لا يكوّن اسم ملف: لا يجوز أن يحتوي على «/» أو «..» ولا أن يكون فارغًا.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>حُفظ باسم «%1»</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>لون التعليق</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>الحجم الأصلي</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>فوق الكل</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>ليس فوق الكل</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>ظل</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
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
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>إغلاق اللقطات الأخرى</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>نسخ النص</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>تتطلب قراءة النص الحزمة %1.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>تدوير باتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>تدوير عكس اتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>تعليق توضيحي</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>العودة إلى الأصل</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>تمرير النقرات</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>حفظ سريع</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>اسحب الصورة إلى برنامج آخر</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>التُقطت ونُسخت</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التُقطت</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نُسخت</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حُفظت</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>فوق الكل: مفعّل</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>فوق الكل: معطّل</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>الظل: مفعّل</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>الظل: معطّل</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>الحجم الأصلي</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>تعذّر العثور على «%1».</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>«%1» ليس ملف صورة.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>«%1» أكبر من أن يفتحه Floatcap.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>«%1» فارغ.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>تعذّرت قراءة «%1».</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>«%1» ليس صورة يستطيع Floatcap فتحها.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>العتامة %1%</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>تعذّرت قراءة النص</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>فُتحت ونُسخت</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>فُتحت</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>تمرير النقرات مفعّل</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>تمرير النقرات معطّل</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>نمط اسم الملف في التفضيلات لا يكوّن اسم ملف</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>لا توجد مساحة متبقية على القرص: لم يُحفظ</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>لا يمكن الكتابة في مجلد الحفظ السريع</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>حُفظ في %1</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>لقطة جديدة من الحافظة</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>إخفاء كل اللقطات</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>إغلاق كل اللقطات</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>إظهار كل اللقطات</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>إظهار كل اللقطات (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>إخفاء كل اللقطات (&amp;H)</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>إيقاف تمرير النقرات</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>جارٍ قراءة النص…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>تعذّرت قراءة النص</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>لم يُعثر على نص</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>نُسخ النص</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>استغرقت القراءة وقتًا طويلًا</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>في جلسة Wayland لا يعمل %1 إلا عندما تكون نافذة Floatcap في التركيز. للالتقاط من أي مكان، اربط الأمر «floatcap --capture» بمفتاح في إعدادات لوحة المفاتيح في سطح مكتبك.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>تعرض أداة الاختيار الخاصة بـ GNOME نافذة لقطة الشاشة ثم تطلب مشاركة الصورة، في كل التقاط. مع floatcap_picker=1 في floatcap.conf يختار Floatcap بدلًا منها: يسأل GNOME مرة واحدة إن كان يُسمح للتطبيقات بالتقاط لقطات الشاشة، والرفض محدد مسبقًا؛ اختر السماح وسيصبح كل التقاط خطوة واحدة.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>الالتقاط بعد</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>الالتقاط بعد ثانية واحدة</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>الالتقاط بعد %n ثانية</numerusform>
            <numerusform>الالتقاط بعد ثانية واحدة (%n)</numerusform>
            <numerusform>الالتقاط بعد ثانيتين (%n)</numerusform>
            <numerusform>الالتقاط بعد %n ثوانٍ</numerusform>
            <numerusform>الالتقاط بعد %n ثانية</numerusform>
            <numerusform>الالتقاط بعد %n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>اسحب للتحديد  ·  مسافة: نافذة  ·  نقرة: الشاشة  ·  Esc: إلغاء</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>اسحب للتحديد  ·  نقرة: الشاشة  ·  Esc: إلغاء</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>انقر نافذة لالتقاطها  ·  مسافة: منطقة  ·  Esc: إلغاء</translation>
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
        <translation>يُبقي Floatcap لقطات الشاشة طافية فوق نوافذك.
اضغط Ctrl+Shift+5 للالتقاط؛ ملف يفتح صورة كلقطة طافية.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>بدء التقاط.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ملف…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>تعذّر العثور على %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>تعذّرت قراءة %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 مجلد</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 ليس ملف صورة</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>floatcap العامل مشغول؛ جارٍ الانتظار</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>لم يستجب floatcap العامل منذ دقيقة</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>تعذّر الوصول إلى floatcap العامل</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>لا شاشة لعرض الصور عليها</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>تعذّر فتح الشاشة %1</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>فتح صورة الحافظة كلقطة.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>تعذّرت قراءة النص: الحزمة %1 غير مثبّتة</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>تعذّرت قراءة النص: لم يبدأ محرك التعرّف على النص</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>اطبع نص الصورة ملف واخرج دون فتحها.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>تعذّر فتح بعض الصور: يخبرك floatcap العامل بأيها</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>تم التخلي عن قراءة نص %1 بعد %2 ث (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>لم يُفتح شيء من الحافظة كلقطة: يوضح floatcap العامل السبب</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>صور للفتح: %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>التقاط منطقة آخر لقطة مجددًا، دون اختيار.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>قلم تمييز</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>سهم</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>قطع ناقص</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>علامة مرقّمة</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>فسيفساء</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>أدوات التعليق</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>لون آخر…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>أرفع</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>أعرض</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
</TS>
