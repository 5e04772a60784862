<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>无法使用截图文件夹，因此没有截取任何内容。</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>无法启动截图工具</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>无法通过桌面门户截取屏幕。</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>无法截取屏幕。</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>截图设置不可用，因此没有截取任何内容。</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>无法将截图写入截图文件夹。</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>已有一次截图正在等待桌面的截图对话框。</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>已有一次截图正在进行。</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>%1 已被其他程序占用。请改用 Floatcap 菜单截图。</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>%1 已被其他程序占用。</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>此键盘上没有 %1 的按键。</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>此键盘上没有 %1 的按键。请改用 Floatcap 菜单截图。</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>%1 已用于从剪贴板新建贴图。</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>%1 已用于开始截图。</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 已被其他程序占用。请改用 Floatcap 菜单从剪贴板新建贴图。</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 不在此键盘的任何按键上。请改用 Floatcap 菜单从剪贴板新建贴图。</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 已用于让点击穿过指针下的快照。</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 已被其他程序占用。请改为从 Floatcap 菜单停止快照的点击穿透。</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 不在此键盘的任何按键上。请改为从 Floatcap 菜单停止快照的点击穿透。</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 已用于再次截取同一区域。</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 已被其他程序占用。请改为从 Floatcap 菜单再次截取同一区域。</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 不在此键盘的任何按键上。请改为从 Floatcap 菜单再次截取同一区域。</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>截取屏幕的一部分</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>用剪贴板中的图片新建贴图</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1：只能指定一个文件</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1：指定了多次</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T：后面必须跟以秒为单位的延迟</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1：延迟必须是整数秒</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1：延迟最多为 %2 秒</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t：后面必须跟类型（png、jpeg、tiff 或 gif）</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1：未知类型；请使用 png、jpeg、tiff 或 gif</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i：后面必须跟文件名</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R：后面必须跟矩形 x,y,宽,高</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1：需要宽度和高度都大于 0 的 x,y,宽,高</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1：未知选项（参见 --help）</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1：-i 已经指定了文件</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R：不能与 -i 同时使用</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>未指定文件（请使用 -i 文件 或 文件；参见 --help）</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>文件名为空</translation>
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
        <translation>用法：floatcap-grab [-S] [-o] [-T 秒数] [-r] [-x] -t 类型 -i 文件
      floatcap-grab [-T 秒数] [-r] [-x] [-t 类型] [-R x,y,宽,高] 文件

将屏幕截取到文件。选项可以按任意顺序给出。

  -i 文件        交互式：拖动选择区域，按空格键进入窗口模式并单击窗口，
                 或单击以截取指针下的屏幕；按 Esc 或右键单击取消
  文件           不带 -i：一次截取整个桌面
  -R x,y,宽,高   不带 -i：截取此矩形（屏幕像素）
  -t 类型        png（默认）、jpeg、tiff 或 gif
  -T 秒数        先等待这么久，屏幕上显示倒计时
  -x             不播放快门声
  -r             不在文件中记录分辨率（DPI）
  -o             窗口模式：不加阴影；否则窗口在透明边距中带柔和阴影
                 （jpeg 和 gif 为白色背景）
  -S             窗口模式：截取屏幕在窗口矩形内显示的内容；否则截取窗口自身的
                 内容，被遮挡的窗口在有合成器运行时取自合成器，否则取自冻结的屏幕
  -h, --help     显示此文本

文件要么完整出现，要么完全不出现；取消的截图不会留下文件。

退出状态：0 已截取，1 已取消，2 参数错误，3 无法截取屏幕（无显示、截取被拒绝），
4 无法写入文件。

环境变量：FLOATCAP_GRAB_BACKEND=x11|portal|none 覆盖后端的选择；默认情况下，
Wayland 会话使用桌面门户，X11 会话使用 X11。
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1：是一个文件夹</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1：文件夹 %2 不存在</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1：文件夹 %2 不可写</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>无法打开 X 显示“%1”</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>桌面尚未为截图分配按键。</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>桌面用 %1 开始截图。</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>单独的 %1 会在打字时开始截图：请同时按住 Ctrl、Alt 或 Super。</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>快捷键是一次同时按下的一组按键。</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 不能作为快捷键。</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>更新 GNOME 键盘快捷键</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>添加到 GNOME 键盘快捷键</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>GNOME 键盘快捷键</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap 将在 GNOME 的键盘设置中添加一个自定义快捷键：%1 运行“%2”。以后可以在那里或这里更改或删除它。</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Floatcap 截图</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>GNOME 现在用 %1 开始截图。</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>无法更改 GNOME 的键盘设置。</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>Floatcap 的快捷键已从 GNOME 的键盘设置中删除。</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>单独的 %1 会在打字时新建贴图：请同时按住 Ctrl、Alt 或 Super。</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>单独的 %1 会在您打字时更改快照：请同时按住 Ctrl、Alt 或 Super。</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>贴图不会保留到下次启动：%1 是指向别处的链接，Floatcap 不会跟随它。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>贴图不会保留到下次启动：%1 不是文件夹。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>贴图不会保留到下次启动：文件夹 %1 属于另一个用户。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>贴图不会保留到下次启动：无法使用文件夹 %1。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>贴图不会保留到下次启动：%1 所在的磁盘已满。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>贴图不会保留到下次启动：您在 %1 的磁盘配额已用完。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>贴图不会保留到下次启动：%1 位于只读磁盘上。</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>贴图不会保留到下次启动：无法将其图片写入 %1。</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>为节省内存，记住的 %2 个贴图中只重新打开了 %1 个；其余的仍会记住，留待以后启动时打开。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;浮在窗口上方的截图。</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>截图(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>最近的截图(&amp;R)</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>在任意位置按 Ctrl+Shift+5 即可截图。</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>首选项(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>从剪贴板新建贴图(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>隐藏所有贴图(&amp;H)</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>关闭所有贴图(&amp;L)</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>停止点击穿透(&amp;T)</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>截取同一区域(&amp;M)</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>在任意位置按 %1 即可截图。</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>最近的截图</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>显示 Floatcap</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>关于 Floatcap</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>退出 Floatcap</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>图像 (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;浮在窗口上方的截图。&lt;/p&gt;&lt;p&gt;版权所有 © 2026 Floatcap 开发者。&lt;br&gt;依据 GNU 通用公共许可证第 3 版或更高版本授权。&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;帮助和支持&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap 无法保存其设置。在首选项中所做的更改将不会保留。</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>无法使用截图文件夹，因此没有打开剪贴板中的图像。</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>剪贴板中没有图像</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>无法将剪贴板中的图像写入截图文件夹。</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>无法打开帮助页面：找不到可显示它的网页浏览器。</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>无法打开帮助页面：此安装中缺少该页面。</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>一次请求最多打开 %1 个快照：另有 %2 张图片未打开。</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>持有剪贴板的程序没有响应，因此没有从中打开任何内容。</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>剪贴板中的图片太大，Floatcap 无法打开。</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 不是您的私有文件夹，因此 Floatcap 不会动它，而是改用临时文件夹中的一个文件夹。</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>无法读取剪贴板。</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>截取同一区域</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>格式(&amp;F)：</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>播放快门声(&amp;S)</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>在文件中记录屏幕分辨率（DPI）(&amp;R)</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>截取窗口时不带阴影(&amp;W)</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>窗口模式下截取屏幕显示的内容(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>延迟(&amp;D)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>贴图</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>不透明度(&amp;O)：</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>将每个新贴图复制到剪贴板(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>按 Esc 关闭贴图(&amp;E)</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>贴图带阴影(&amp;H)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>显示托盘图标(&amp;T)</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Floatcap 不活动时隐藏主窗口(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>登录时启动(&amp;L)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>快捷键(&amp;K):</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>按下可在任意位置开始截图的按键；按 Escape 保持原按键不变。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>在桌面设置中更改...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>添加到 GNOME 键盘快捷键</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>从 GNOME 中删除</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>剪贴板贴图快捷键(&amp;P):</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>按下可在任意位置用剪贴板中的图片新建贴图的按键；按 Escape 保持原按键不变，重置则不设按键。</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>按下让点击穿过指针下快照或停止穿透的按键；Esc 保持按键不变，重置则不设按键。</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>快速保存文件夹(&amp;Q)：</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d：年、月、日；%H %M %S：时、分、秒</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>点击穿透快捷键(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>文件名(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>每次新截图也保存到那里(&amp;A)</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>Floatcap 启动时重新打开仍打开着的贴图(&amp;N)</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>同一区域快捷键(&amp;M)：</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>按下可在任何地方再次截取上次截图区域的按键；Esc 保持按键不变，重置则不设按键。</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>快速保存文件夹</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>此模式无法生成文件名：不能包含“/”或“..”，也不能为空。</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>保存为“%1”</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>标注颜色</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>取消置顶</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>关闭其他贴图</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>复制文字</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>读取文字需要软件包 %1。</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>顺时针旋转</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>逆时针旋转</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>恢复原图</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>点击穿透</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>快速保存</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>将图片拖到其他程序中</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>已截图并复制</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>已截图</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>置顶已开启</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>置顶已关闭</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>阴影已开启</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>阴影已关闭</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>已放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>已缩小</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>“%1”不是图像文件。</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>“%1”太大，Floatcap 无法打开。</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>“%1”为空。</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>无法读取“%1”。</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>“%1”不是 Floatcap 能打开的图像。</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>不透明度 %1%</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>无法读取文字</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>已打开并复制</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>已打开</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>点击穿透已开启</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>点击穿透已关闭</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。要替换它吗?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>首选项中的文件名模式无法生成文件名</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>磁盘空间不足：未保存</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>无法写入快速保存文件夹</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>从剪贴板新建贴图</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>隐藏所有贴图</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>关闭所有贴图</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>显示所有贴图</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>显示所有贴图(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>隐藏所有贴图(&amp;H)</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>停止点击穿透</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>正在读取文字…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>无法读取文字</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>未找到文字</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>已复制文字</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>读取耗时过长</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>在 Wayland 会话中，只有当 Floatcap 窗口获得焦点时 %1 才有效。要在任意位置截图，请在桌面的键盘设置中把命令“floatcap --capture”绑定到一个按键。</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>GNOME 自带的选择器每次截图都会显示其截图对话框，然后询问是否分享图片。在 floatcap.conf 中设置 floatcap_picker=1 后改由 Floatcap 选择：GNOME 只询问一次是否允许应用程序截图，默认选中“拒绝”；选择“允许”后，每次截图只需一步。</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>截图倒计时</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>1 秒后截图</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>%n 秒后截图</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>拖动以选择  ·  空格：窗口  ·  单击：屏幕  ·  Esc：取消</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>拖动以选择  ·  单击：屏幕  ·  Esc：取消</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>单击窗口以截取  ·  空格：区域  ·  Esc：取消</translation>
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
        <translation>Floatcap 让截图浮在您的窗口上方。
按 Ctrl+Shift+5 截图；“文件”参数将图像作为浮动贴图打开。</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>开始截图。</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[文件…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>找不到 %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是一个文件夹</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 不是图像文件</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>正在运行的 floatcap 正忙；正在等待</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>正在运行的 floatcap 已一分钟没有响应</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>无法连接正在运行的 floatcap</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>没有可显示图像的显示器</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>无法打开显示 %1</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...：名称太长</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>将剪贴板中的图像作为贴图打开。</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>无法读取文字：未安装软件包 %1</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>无法读取文字：文字识别引擎未能启动</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>输出图片 文件 中的文字后退出，不打开它。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>并非所有图片都能打开：正在运行的 floatcap 会说明是哪些</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>%2 秒后放弃读取 %1 的文字 (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>剪贴板中没有内容作为贴图打开:正在运行的 floatcap 会说明原因</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>要打开的图像：%1。</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>不经选择，再次截取上次截图的区域。</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>编号标记</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>标注工具</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>其他颜色…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>变细</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>变粗</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
</TS>
