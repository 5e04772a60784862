<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>Yakalama klasörü kullanılamıyor, bu yüzden hiçbir şey yakalanmadı.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>Yakalama aracı başlatılamadı</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>Ekran, masaüstü portalı üzerinden yakalanamadı.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>Ekran yakalanamadı.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>Yakalama ayarları kullanılamıyor, bu yüzden hiçbir şey yakalanmadı.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>Yakalama, yakalama klasörüne yazılamadı.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>Bir yakalama zaten masaüstünün ekran görüntüsü penceresini bekliyor.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>Zaten bir yakalama sürüyor.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>%1 başka bir program tarafından kullanılıyor. Bunun yerine Floatcap menüsünden yakalayın.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>%1 başka bir program tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>%1 bu klavyenin hiçbir tuşunda yok.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>%1 bu klavyenin hiçbir tuşunda yok. Bunun yerine Floatcap menüsünden yakalayın.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>%1 zaten panodan bir iğne açıyor.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>%1 zaten bir yakalama başlatıyor.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 başka bir program tarafından kullanılıyor. Bunun yerine panodan iğneyi Floatcap menüsünden açın.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 bu klavyenin hiçbir tuşunda yok. Bunun yerine panodan iğneyi Floatcap menüsünden açın.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 zaten işaretçinin altındaki görüntüden tıklamaları geçiriyor.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 başka bir program tarafından kullanılıyor. Bunun yerine tıklama geçirmeyi Floatcap menüsünden durdurun.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 bu klavyenin hiçbir tuşunda yok. Bunun yerine tıklama geçirmeyi Floatcap menüsünden durdurun.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 zaten aynı alanı yeniden yakalıyor.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 başka bir program tarafından kullanılıyor. Bunun yerine aynı alanı Floatcap menüsünden yeniden yakalayın.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 bu klavyenin hiçbir tuşunda yok. Bunun yerine aynı alanı Floatcap menüsünden yeniden yakalayın.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>Ekranın bir bölümünü yakala</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>Panodaki resmin iğnesini aç</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: yalnızca bir dosya verilebilir</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: birden çok kez verildi</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: ardından saniye cinsinden gecikme gelmeli</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: gecikme tam sayı saniye olmalı</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: gecikme en fazla %2 saniye olabilir</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: ardından bir tür (png, jpeg, tiff veya gif) gelmeli</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: bilinmeyen tür; png, jpeg, tiff veya gif kullanın</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: ardından bir dosya adı gelmeli</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: ardından bir dikdörtgen x,y,g,y gelmeli</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: genişliği ve yüksekliği 0&apos;dan büyük x,y,g,y bekleniyordu</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: bilinmeyen seçenek (bkz. --help)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: -i dosyayı zaten belirtiyor</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: -i ile birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>dosya verilmedi (-i DOSYA veya DOSYA kullanın; bkz. --help)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>dosya adı boş</translation>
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
        <translation>Kullanım: floatcap-grab [-S] [-o] [-T saniye] [-r] [-x] -t TÜR -i DOSYA
          floatcap-grab [-T saniye] [-r] [-x] [-t TÜR] [-R x,y,g,y] DOSYA

Ekranı DOSYA&apos;ya yakalar. Seçenekler herhangi bir sırada verilebilir.

  -i DOSYA       etkileşimli: bir bölge seçmek için sürükleyin, pencere kipi için
                 Boşluk&apos;a basıp bir pencereye tıklayın ya da işaretçinin altındaki
                 ekranı yakalamak için tıklayın; Escape veya sağ tık iptal eder
  DOSYA          -i olmadan: tüm masaüstünü bir kerede yakala
  -R x,y,g,y     -i olmadan: bu dikdörtgeni yakala (ekran pikseli)
  -t TÜR         png (varsayılan), jpeg, tiff veya gif
  -T saniye      önce bu kadar bekle, ekranda geri sayımla
  -x             deklanşör sesi yok
  -r             dosyaya çözünürlük (DPI) yazma
  -o             pencere kipi: gölge yok; aksi halde pencere saydam bir kenar
                 boşluğunda yumuşak bir gölge alır (jpeg ve gif için beyaz üzerinde)
  -S             pencere kipi: ekranın pencerenin dikdörtgeninde gösterdiğini yakala;
                 aksi halde pencerenin kendi içeriğini, ki örtülü bir pencere için
                 çalışıyorsa birleştiriciden, çalışmıyorsa dondurulmuş ekrandan gelir
  -h, --help     bu metni göster

Dosya ya tam olarak oluşur ya hiç oluşmaz; iptal edilen yakalama dosya bırakmaz.

Çıkış durumu: 0 yakalandı, 1 iptal edildi, 2 hatalı argümanlar, 3 ekran yakalanamıyor
(ekran yok, yakalama reddedildi), 4 dosya yazılamıyor.

Ortam: FLOATCAP_GRAB_BACKEND=x11|portal|none arka uç seçimini geçersiz kılar; aksi
halde Wayland oturumunda masaüstü portalı, X11 oturumunda X11 kullanılır.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: bir klasör</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: %2 klasörü yok</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: %2 klasörüne yazılamıyor</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>X ekranı “%1” açılamıyor</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>Masaüstü yakalamaya henüz bir tuş vermedi.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>Masaüstü %1 ile bir yakalama başlatır.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>Tek başına %1, yazarken yakalama başlatırdı: yanında Ctrl, Alt veya Super basılı tutun.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>Kısayol, birlikte basılı tutulan tuşlara tek basıştır.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 kısayol olamaz.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>GNOME klavye kısayolunu güncelle</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>GNOME klavye kısayollarına ekle</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>GNOME klavye kısayolu</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap, GNOME klavye ayarlarına özel bir kısayol ekleyecek: %1 “%2” komutunu çalıştırır. Bunu daha sonra orada ya da burada değiştirebilir veya kaldırabilirsiniz.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Floatcap yakalama</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>GNOME artık %1 ile bir yakalama başlatıyor.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>GNOME klavye ayarları değiştirilemedi.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>Floatcap kısayolu GNOME klavye ayarlarından kaldırıldı.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>Tek başına %1, yazarken bir iğne açardı: yanında Ctrl, Alt veya Super basılı tutun.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 tek başına yazarken bir görüntüyü değiştirirdi: yanında Ctrl, Alt veya Super tutun.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>İğneler bir sonraki başlangıç için saklanmıyor: %1, Floatcap&apos;in izlemediği başka bir yere giden bir bağlantı.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>İğneler bir sonraki başlangıç için saklanmıyor: %1 bir klasör değil.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>İğneler bir sonraki başlangıç için saklanmıyor: %1 klasörü başka bir kullanıcıya ait.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>İğneler bir sonraki başlangıç için saklanmıyor: %1 klasörü kullanılamıyor.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>İğneler bir sonraki başlangıç için saklanmıyor: %1 klasörünün diski dolu.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>İğneler bir sonraki başlangıç için saklanmıyor: %1 için disk kotanız doldu.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>İğneler bir sonraki başlangıç için saklanmıyor: %1 salt okunur bir diskte.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>İğneler bir sonraki başlangıç için saklanmıyor: resimleri %1 içine yazılamıyor.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>Bellekten tasarruf için hatırlanan %2 iğneden yalnızca %1 tanesi yeniden açıldı; kalanlar daha sonraki bir başlangıç için hatırlanmaya devam ediyor.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Pencerelerinizin üzerinde süzülen ekran görüntüleri.</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Yakala</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç…</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>&amp;Son yakalamalar</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>Yakalamak için herhangi bir yerde Ctrl+Shift+5&apos;e basın.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Tercihler</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Çı&amp;k</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>Panodan &amp;yeni iğne</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>Tüm iğneleri &amp;gizle</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>Tüm iğneleri &amp;kapat</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>Tıklama geçirmeyi &amp;durdur</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>Aynı alanı ya&amp;kala</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>Yakalamak için herhangi bir yerde %1&apos;e basın.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakala</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>Son yakalamalar</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geçmişi temizle</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Floatcap&apos;i göster</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tercihler…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>Floatcap hakkında</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Floatcap&apos;ten çık</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Görüntüler (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Görüntü aç</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Pencerelerinizin üzerinde süzülen ekran görüntüleri.&lt;/p&gt;&lt;p&gt;Telif hakkı © 2026 Floatcap geliştiricileri.&lt;br&gt;GNU Genel Kamu Lisansı, sürüm 3 veya sonrası altında lisanslanmıştır.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Yardım ve destek&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap ayarlarını kaydedemiyor. Tercihlerde yapılan değişiklikler korunmayacak.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>Yakalama klasörü kullanılamıyor, bu yüzden panodaki görüntü açılmadı.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>Panoda görüntü yok</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>Panodaki görüntü yakalama klasörüne yazılamadı.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>Yardım sayfası açılamadı: onu gösterecek bir web tarayıcısı bulunamadı.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>Yardım sayfası açılamadı: bu kurulumda bulunmuyor.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>Bir istek en fazla %1 görüntü açar: %2 resim daha dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>Panoyu tutan program yanıt vermiyor, bu yüzden ondan hiçbir şey açılmadı.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>Panodaki resim, Floatcap&apos;in açamayacağı kadar büyük.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 size ait özel bir klasör değil; Floatcap ona dokunmuyor ve onun yerine geçici klasörde bir klasör kullanıyor.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>Pano okunamıyor.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>Aynı alanı yakala</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakalama</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Biçim:</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>Deklanşör &amp;sesi çal</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>Ekran çö&amp;zünürlüğünü (DPI) dosyaya kaydet</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>Pencereleri gölgeleri &amp;olmadan yakala</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>Pencere kipinde &amp;ekranın gösterdiğini yakala</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>&amp;Geciktir</translation>
    </message>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>İğneler</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Matlık:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>Her yeni iğneyi &amp;panoya kopyala</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>&amp;Escape bir iğneyi kapatır</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>İğneler gö&amp;lge düşürür</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>Sistem &amp;tepsisi simgesini göster</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Floatcap etkin değilken ana pencereyi g&amp;izle</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>Oturum açılınca &amp;başlat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>Kısa&amp;yol:</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>Her yerden yakalama başlatan tuşlara basın; Escape kısayolu olduğu gibi bırakır.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>Masaüstü ayarlarında değiştir...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>GNOME klavye kısayollarına ekle</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>GNOME&apos;dan kaldır</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>&amp;Pano kısayolu:</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Her yerden panodaki resmin iğnesini açan tuşlara basın; Escape kısayolu olduğu gibi bırakır, Sıfırla kısayolsuz bırakır.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>İşaretçinin altındaki görüntüden tıklamaları geçiren ya da bunu durduran tuşlara basın; Escape tuşu olduğu gibi bırakır, Sıfırla tuşsuz bırakır.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>Hızlı kayıt &amp;klasörü:</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: yıl, ay, gün; %H %M %S: saat, dakika, saniye</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>Tıklama geçirme &amp;tuşu:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Gözat...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>&amp;Dosya adı:</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>Her yeni yakalamayı oraya &amp;da kaydet</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>Floatcap başlarken açık kalan iğneleri &amp;yeniden aç</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>Aynı ala&amp;n tuşu:</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Son yakalamanın alanını her yerden yeniden yakalayan tuşlara basın; Escape tuşu olduğu gibi bırakır, Sıfırla tuşsuz bırakır.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>Hızlı kayıt klasörü</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>Bu kalıp bir dosya adı oluşturmuyor: “/” ya da “..” içeremez, boş olamaz.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>“%1” olarak kaydedildi</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>İşaretleme rengi</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Özgün boyut</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>Her zaman üstte</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>Her zaman üstte değil</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Gölge</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>%100</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Matlık</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>%90</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>%80</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>%50</translation>
    </message>
    <message>
        <source>30%</source>
        <translation>%30</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>Diğer iğneleri kapat</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Metni kopyala</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>Metin okumak için %1 paketi gerekir.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Saat yönünde döndür</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Saatin tersi yönünde döndür</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>İşaretle</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Özgün hâline döndür</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>Tıklamaları geçir</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Hızlı kaydet</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>Resmi başka bir programa sürükle</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>Yakalandı ve kopyalandı</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakalandı</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Kaydetme başarısız</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>Her zaman üstte açık</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>Her zaman üstte kapalı</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Gölge açık</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Gölge kapalı</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Özgün boyut</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştırıldı</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştırıldı</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>“%1” bulunamadı.</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>“%1” bir görüntü dosyası değil.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>“%1”, Floatcap&apos;in açması için çok büyük.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>“%1” boş.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>“%1” okunamıyor.</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>“%1”, Floatcap&apos;in açabileceği bir görüntü değil.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>Matlık %%1</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Metin okunamıyor</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>Açıldı ve kopyalandı</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>Açıldı</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>Tıklama geçirme açık</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>Tıklama geçirme kapalı</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>Tercihlerdeki dosya adı kalıbı bir dosya adı oluşturmuyor</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>Diskte yer kalmadı: kaydedilmedi</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>Hızlı kayıt klasörüne yazılamıyor</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 klasörüne kaydedildi</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>Panodan yeni iğne</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>Tüm iğneleri gizle</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>Tüm iğneleri kapat</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>Tüm iğneleri göster</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>Tüm iğneleri &amp;göster</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>Tüm iğneleri &amp;gizle</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>Tıklama geçirmeyi durdur</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>Metin okunuyor…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Metin okunamıyor</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Metin bulunamadı</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>Metin kopyalandı</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>Okuma çok uzun sürdü</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Wayland oturumunda %1 yalnızca bir Floatcap penceresi odaktayken çalışır. Her yerden yakalamak için “floatcap --capture” komutunu masaüstünüzün klavye ayarlarında bir tuşa atayın.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>GNOME’un kendi seçicisi her yakalamada ekran görüntüsü penceresini gösterir ve ardından resmi paylaşmayı sorar. floatcap.conf içinde floatcap_picker=1 ile seçimi Floatcap yapar: GNOME uygulamaların ekran görüntüsü almasına izin verilip verilmeyeceğini bir kez sorar, Reddet önceden seçilidir; İzin Ver’i seçin, her yakalama tek adım olur.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>Yakalamaya kalan</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>1 saniye içinde yakalama</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>%n saniye içinde yakalama</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Seçmek için sürükleyin  ·  Boşluk: pencere  ·  Tık: ekran  ·  Esc: iptal</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Seçmek için sürükleyin  ·  Tık: ekran  ·  Esc: iptal</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>Yakalamak için bir pencereye tıklayın  ·  Boşluk: bölge  ·  Esc: iptal</translation>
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
        <translation>Floatcap ekran görüntülerini pencerelerinizin üzerinde süzülür halde tutar.
Yakalamak için Ctrl+Shift+5&apos;e basın; DOSYA bir görüntüyü süzülen bir iğne olarak açar.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>Bir yakalama başlat.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DOSYA…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 bulunamadı</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 okunamıyor</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 bir klasör</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 bir görüntü dosyası değil</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>çalışan floatcap meşgul; bekleniyor</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>çalışan floatcap bir dakikadır yanıt vermiyor</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>çalışan floatcap&apos;e ulaşılamıyor</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>görüntüleri gösterecek ekran yok</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>%1 ekranı açılamıyor</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: ad çok uzun</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>Panodaki görüntüyü iğne olarak aç.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>metin okunamıyor: %1 paketi kurulu değil</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>metin okunamıyor: metin tanıma motoru başlamadı</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>DOSYA görüntüsündeki metni yazdır ve çık, açmadan.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DOSYA</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>her resim açılamadı: çalışan floatcap hangileri olduğunu söylüyor</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>%1 metnini okuma %2 sn sonra bırakıldı (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>panodaki hiçbir şey iğne olarak açılmadı: çalışan floatcap nedenini söylüyor</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>Açılacak resimler: %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>Son yakalamanın alanını seçmeden yeniden yakala.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Vurgulayıcı</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>Numaralı işaret</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mozaik</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>İşaretleme araçları</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>Başka renk…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>Daha ince</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Daha kalın</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
</TS>
