<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>キャプチャ用フォルダーを使用できないため、何もキャプチャされませんでした。</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>キャプチャツールを起動できませんでした</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>デスクトップポータル経由で画面をキャプチャできませんでした。</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>画面をキャプチャできませんでした。</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>キャプチャの設定が使用できないため、何もキャプチャされませんでした。</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>キャプチャをキャプチャ用フォルダーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>すでにデスクトップのスクリーンショットダイアログを待っているキャプチャがあります。</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>すでにキャプチャ中です。</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>%1 は他のプログラムが使用しています。Floatcap のメニューからキャプチャしてください。</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>%1 は他のプログラムが使用しています。</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>%1 はこのキーボードのどのキーにもありません。</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>%1 はこのキーボードのどのキーにもありません。Floatcap のメニューからキャプチャしてください。</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>%1 はすでにクリップボードからスナップを開くキーです。</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>%1 はすでにキャプチャを始めるキーです。</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 は他のプログラムが使用しています。Floatcap のメニューからクリップボードのスナップを開いてください。</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 はこのキーボードのどのキーにもありません。Floatcap のメニューからクリップボードのスナップを開いてください。</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 はすでにポインターの下のスナップにクリックを通します。</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 は別のプログラムが使っています。代わりに Floatcap のメニューからクリック透過を止めてください。</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 はこのキーボードのどのキーにもありません。代わりに Floatcap のメニューからクリック透過を止めてください。</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 はすでに同じ範囲を再キャプチャーします。</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 は別のプログラムが使っています。代わりに Floatcap のメニューから同じ範囲を再キャプチャーしてください。</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 はこのキーボードのどのキーにもありません。代わりに Floatcap のメニューから同じ範囲を再キャプチャーしてください。</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>画面の一部をキャプチャ</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>クリップボードの画像のスナップを開く</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: 指定できるファイルは 1 つだけです</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: 複数回指定されています</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: 続けて遅延秒数を指定してください</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: 遅延は整数の秒数で指定してください</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: 遅延は最大 %2 秒です</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: 続けて形式 (png、jpeg、tiff、gif) を指定してください</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: 不明な形式です。png、jpeg、tiff、gif のいずれかを使用してください</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: 続けてファイル名を指定してください</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: 続けて矩形 x,y,幅,高さ を指定してください</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: 幅と高さが 0 より大きい x,y,幅,高さ が必要です</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: 不明なオプションです (--help を参照)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: ファイルは -i で指定済みです</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: -i と同時には使えません</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>ファイルが指定されていません (-i ファイル または ファイル を指定。--help を参照)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>ファイル名が空です</translation>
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
        <translation>使い方: floatcap-grab [-S] [-o] [-T 秒] [-r] [-x] -t 形式 -i ファイル
        floatcap-grab [-T 秒] [-r] [-x] [-t 形式] [-R x,y,幅,高さ] ファイル

画面をファイルにキャプチャします。オプションの順序は自由です。

  -i ファイル    対話モード: ドラッグで範囲を選択、Space でウィンドウモードにして
                 ウィンドウをクリック、またはクリックでポインター下の画面を
                 キャプチャします。Esc または右クリックで取り消します
  ファイル       -i なし: デスクトップ全体を一度にキャプチャ
  -R x,y,幅,高さ -i なし: この矩形をキャプチャ (画面のピクセル単位)
  -t 形式        png (既定)、jpeg、tiff、gif
  -T 秒          最初にこの秒数だけ待つ (画面にカウントダウンを表示)
  -x             シャッター音を鳴らさない
  -r             ファイルに解像度 (DPI) を記録しない
  -o             ウィンドウモード: 影を付けない。付ける場合は透明な余白に柔らかい
                 影が付きます (jpeg と gif では白地の上)
  -S             ウィンドウモード: ウィンドウの矩形に画面が表示している内容を
                 キャプチャ。指定しない場合はウィンドウ自身の内容で、隠れた
                 ウィンドウではコンポジターが動いていればそこから、いなければ
                 静止した画面から取得します
  -h, --help     このテキストを表示

ファイルは完全な形で作られるか、まったく作られません。取り消したキャプチャは何も残しません。

終了ステータス: 0 キャプチャ済み、1 取り消し、2 引数が不正、3 画面をキャプチャできない
(ディスプレイなし、取得拒否)、4 ファイルに書き込めない。

環境変数: FLOATCAP_GRAB_BACKEND=x11|portal|none でバックエンドの選択を上書きします。
既定では Wayland セッションではデスクトップポータル、X11 セッションでは X11 です。
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: フォルダーです</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: フォルダー %2 が存在しません</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: フォルダー %2 に書き込めません</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>X ディスプレイ「%1」を開けません</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>デスクトップはまだキャプチャにキーを割り当てていません。</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>デスクトップは %1 でキャプチャを始めます。</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 だけでは入力中にキャプチャが始まってしまいます。Ctrl、Alt、Super のいずれかと一緒に押してください。</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>ホットキーは同時に押すキーの一回の組み合わせです。</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 はホットキーにできません。</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>GNOME のキーボードショートカットを更新</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>GNOME のキーボードショートカットに追加</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>GNOME のキーボードショートカット</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap は GNOME のキーボード設定にカスタムショートカットを追加します: %1 で「%2」を実行します。後でそこかここで変更・削除できます。</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Floatcap キャプチャ</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>GNOME は %1 でキャプチャを始めるようになりました。</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>GNOME のキーボード設定を変更できませんでした。</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>Floatcap のショートカットを GNOME のキーボード設定から削除しました。</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 だけでは入力中にスナップが開いてしまいます。Ctrl、Alt、Super のいずれかと一緒に押してください。</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 だけでは入力中にスナップを変えてしまいます。Ctrl、Alt または Super と一緒に押してください。</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>次回の起動に向けてスナップを保存していません: %1 は別の場所へのリンクで、Floatcap はそれをたどりません。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>次回の起動に向けてスナップを保存していません: %1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>次回の起動に向けてスナップを保存していません: フォルダー %1 は別のユーザーのものです。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>次回の起動に向けてスナップを保存していません: フォルダー %1 を使用できません。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>次回の起動に向けてスナップを保存していません: %1 のディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>次回の起動に向けてスナップを保存していません: %1 のディスク割り当てを使い切りました。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>次回の起動に向けてスナップを保存していません: %1 は読み取り専用のディスク上にあります。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>次回の起動に向けてスナップを保存していません: 画像を %1 に書き込めません。</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>メモリを節約するため、記憶している %2 個のスナップのうち %1 個だけを開き直しました。残りは後の起動のために記憶したままです。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;ウィンドウの上に浮かぶスクリーンショット。</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>キャプチャ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>最近のキャプチャ(&amp;R)</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>どこでも Ctrl+Shift+5 を押すとキャプチャできます。</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>設定(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>クリップボードから新しいスナップ(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>すべてのスナップを隠す(&amp;H)</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>すべてのスナップを閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>クリック透過を停止(&amp;T)</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>同じ範囲をキャプチャー(&amp;M)</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>どこでも %1 を押すとキャプチャできます。</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>最近のキャプチャ</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Floatcap を表示</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>Floatcap について</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Floatcap を終了</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;ウィンドウの上に浮かぶスクリーンショット。&lt;/p&gt;&lt;p&gt;Copyright © 2026 Floatcap 開発者&lt;br&gt;GNU 一般公衆利用許諾書バージョン 3 以降の下で配布されます。&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;ヘルプとサポート&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap は設定を保存できません。設定で行った変更は保持されません。</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>キャプチャ用フォルダーを使用できないため、クリップボードの画像を開けませんでした。</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>クリップボードに画像がありません</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>クリップボードの画像をキャプチャ用フォルダーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>ヘルプページを開けませんでした: 表示できるウェブブラウザーが見つかりません。</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>ヘルプページを開けませんでした: このインストールに含まれていません。</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>1 回の要求で開けるスナップは最大 %1 個です。残りの %2 枚の画像は開きませんでした。</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>クリップボードを保持しているプログラムが応答しないため、何も開きませんでした。</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>クリップボードの画像は大きすぎて Floatcap では開けません。</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 はあなた専用のフォルダーではないため、Floatcap は手を付けず、代わりに一時フォルダー内のフォルダーを使います。</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>クリップボードを読み取れません。</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>同じ範囲をキャプチャー</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>形式(&amp;F):</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>シャッター音を鳴らす(&amp;S)</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>画面の解像度 (DPI) をファイルに記録する(&amp;R)</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>ウィンドウを影なしでキャプチャする(&amp;W)</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>ウィンドウモードで画面の表示内容をキャプチャする(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>遅延(&amp;D)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>スナップ</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>不透明度(&amp;O):</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>新しいスナップを毎回クリップボードにコピーする(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>Esc でスナップを閉じる(&amp;E)</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>スナップに影を付ける(&amp;H)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>トレイアイコンを表示する(&amp;T)</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Floatcap が非アクティブのときメインウィンドウを隠す(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>ログイン時に起動する(&amp;L)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>ホットキー(&amp;K):</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>どこからでもキャプチャを始めるキーを押してください。Escape でキーはそのままです。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>デスクトップの設定で変更...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>GNOME のキーボードショートカットに追加</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>GNOME から削除</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>クリップボードのキー(&amp;P):</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>どこからでもクリップボードの画像のスナップを開くキーを押してください。Escape でキーはそのまま、リセットでキーなしになります。</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>ポインターの下のスナップにクリックを通す、またはそれを止めるキーを押してください。Escape でキーはそのまま、リセットでキーなしになります。</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>クイック保存のフォルダー(&amp;Q):</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: 年、月、日、%H %M %S: 時、分、秒</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>クリック透過のキー(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>ファイル名(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>新しいキャプチャーもすべてそこに保存する(&amp;A)</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>Floatcap の起動時に開いたままだったスナップを開き直す(&amp;N)</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>同じ範囲のキー(&amp;M):</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>どこからでも前回のキャプチャーの範囲を再キャプチャーするキーを押してください。Escape でキーはそのまま、リセットでキーなしになります。</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>クイック保存のフォルダー</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>このパターンではファイル名になりません。「/」や「..」を含めず、空にしないでください。</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>「%1」として保存</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>書き込みの色</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>最前面に表示</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>最前面に表示しない</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>他のスナップを閉じる</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>文字の読み取りにはパッケージ %1 が必要です。</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>元に戻す（オリジナル）</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>クリック透過</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>クイック保存</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>画像を別のプログラムへドラッグ</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>キャプチャしてコピーしました</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>最前面表示オン</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>最前面表示オフ</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>影オン</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>影オフ</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>「%1」は画像ファイルではありません。</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>「%1」は大きすぎて Floatcap では開けません。</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>「%1」は空です。</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>「%1」は Floatcap で開ける画像ではありません。</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>不透明度 %1%</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>文字を読み取れません</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>開いてコピーしました</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>開きました</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>クリック透過オン</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>クリック透過オフ</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>「%1」はすでに存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>設定のファイル名パターンではファイル名になりません</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>ディスクの空きがありません: 保存されませんでした</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>クイック保存のフォルダーに書き込めません</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>クリップボードから新しいスナップ</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>すべてのスナップを隠す</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>すべてのスナップを閉じる</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>すべてのスナップを表示</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>すべてのスナップを表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>すべてのスナップを隠す(&amp;H)</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>クリック透過を停止</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>文字を読み取り中…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>文字を読み取れません</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>文字が見つかりません</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>テキストをコピーしました</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>読み取りに時間がかかりすぎました</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Wayland セッションでは、%1 は Floatcap のウィンドウにフォーカスがあるときだけ働きます。どこからでもキャプチャするには、デスクトップのキーボード設定でコマンド「floatcap --capture」をキーに割り当ててください。</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>GNOME 自身の選択ツールは、キャプチャのたびにスクリーンショットダイアログを表示し、その後画像の共有を確認します。floatcap.conf に floatcap_picker=1 を指定すると Floatcap が選択します。GNOME はアプリケーションにスクリーンショットの撮影を許可するかを一度だけ尋ね、「拒否」が選択済みです。「許可」を選ぶと、以後のキャプチャは 1 ステップになります。</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>キャプチャまで</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>1 秒後にキャプチャ</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>%n 秒後にキャプチャ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>ドラッグで選択  ·  Space: ウィンドウ  ·  クリック: 画面  ·  Esc: 取り消し</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>ドラッグで選択  ·  クリック: 画面  ·  Esc: 取り消し</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>ウィンドウをクリックしてキャプチャ  ·  Space: 範囲  ·  Esc: 取り消し</translation>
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
        <translation>Floatcap はスクリーンショットをウィンドウの上に浮かべておきます。
Ctrl+Shift+5 でキャプチャします。ファイルを指定すると画像を浮かぶスナップとして開きます。</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>キャプチャを開始します。</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ファイル…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 はフォルダーです</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 は画像ファイルではありません</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>実行中の floatcap は処理中です。待機しています</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>実行中の floatcap が 1 分間応答していません</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>実行中の floatcap に接続できません</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>画像を表示するディスプレイがありません</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: 名前が長すぎます</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>クリップボードの画像をスナップとして開きます。</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>文字を読み取れません: パッケージ %1 がインストールされていません</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>文字を読み取れません: 文字認識エンジンが起動しませんでした</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>画像 ファイル の文字を出力して終了します（開きません）。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>一部の画像を開けませんでした: 実行中の floatcap がどれかを知らせます</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>%2 秒後に %1 のテキストの読み取りを中止しました (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>クリップボードの内容はスナップとして開けませんでした: 実行中の floatcap が理由を示します</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>開く画像: %1。</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>前回のキャプチャーの範囲を、選ばずにもう一度キャプチャーします。</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>番号マーカー</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>書き込みツール</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>その他の色…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>細く</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>太く</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
</TS>
