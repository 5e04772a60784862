<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>캡처 폴더를 사용할 수 없어 아무것도 캡처하지 않았습니다.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>캡처 도구를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>데스크톱 포털을 통해 화면을 캡처할 수 없습니다.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>화면을 캡처할 수 없습니다.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>캡처 설정을 사용할 수 없어 아무것도 캡처하지 않았습니다.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>캡처를 캡처 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>데스크톱의 스크린샷 대화 상자를 기다리는 캡처가 이미 있습니다.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>이미 캡처가 진행 중입니다.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>%1를 다른 프로그램이 사용하고 있습니다. 대신 Floatcap 메뉴에서 캡처하십시오.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>%1을(를) 다른 프로그램이 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>%1은(는) 이 키보드의 어떤 키에도 없습니다.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>%1은(는) 이 키보드의 어떤 키에도 없습니다. 대신 Floatcap 메뉴에서 캡처하십시오.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>%1는 이미 클립보드에서 스냅을 여는 키입니다.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>%1는 이미 캡처를 시작하는 키입니다.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1를 다른 프로그램이 사용하고 있습니다. 대신 Floatcap 메뉴에서 클립보드의 스냅을 여십시오.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1는 이 키보드의 어떤 키에도 없습니다. 대신 Floatcap 메뉴에서 클립보드의 스냅을 여십시오.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1은(는) 이미 포인터 아래 스냅으로 클릭을 통과시킵니다.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1은(는) 다른 프로그램이 사용 중입니다. 대신 Floatcap 메뉴에서 클릭 통과를 멈추세요.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1은(는) 이 키보드의 어떤 키에도 없습니다. 대신 Floatcap 메뉴에서 클릭 통과를 멈추세요.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1은(는) 이미 같은 영역을 다시 캡처합니다.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1은(는) 다른 프로그램이 사용 중입니다. 대신 Floatcap 메뉴에서 같은 영역을 다시 캡처하세요.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1은(는) 이 키보드의 어떤 키에도 없습니다. 대신 Floatcap 메뉴에서 같은 영역을 다시 캡처하세요.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>화면의 일부 캡처</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>클립보드 그림의 스냅 열기</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: 파일은 하나만 지정할 수 있습니다</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: 두 번 이상 지정되었습니다</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: 뒤에 지연 시간(초)이 와야 합니다</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: 지연 시간은 정수 초여야 합니다</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: 지연 시간은 최대 %2초입니다</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: 뒤에 형식(png, jpeg, tiff, gif)이 와야 합니다</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: 알 수 없는 형식입니다. png, jpeg, tiff, gif 중 하나를 사용하십시오</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: 뒤에 파일 이름이 와야 합니다</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: 뒤에 사각형 x,y,너비,높이가 와야 합니다</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: 너비와 높이가 0보다 큰 x,y,너비,높이가 필요합니다</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: 알 수 없는 옵션입니다(--help 참조)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: -i가 이미 파일을 지정했습니다</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: -i와 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>파일이 지정되지 않았습니다(-i 파일 또는 파일 사용, --help 참조)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>파일 이름이 비어 있습니다</translation>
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
        <translation>사용법: floatcap-grab [-S] [-o] [-T 초] [-r] [-x] -t 형식 -i 파일
        floatcap-grab [-T 초] [-r] [-x] [-t 형식] [-R x,y,너비,높이] 파일

화면을 파일로 캡처합니다. 옵션은 어떤 순서로든 쓸 수 있습니다.

  -i 파일        대화형: 끌어서 영역을 선택하고, Space를 눌러 창 모드로 바꿔 창을
                 클릭하거나, 클릭하여 포인터 아래의 화면을 캡처합니다. Esc나
                 오른쪽 클릭으로 취소합니다
  파일           -i 없이: 데스크톱 전체를 한 번에 캡처
  -R x,y,너비,높이 -i 없이: 이 사각형을 캡처(화면 픽셀 단위)
  -t 형식        png(기본값), jpeg, tiff, gif
  -T 초          먼저 이만큼 기다림(화면에 카운트다운 표시)
  -x             셔터 소리 없음
  -r             파일에 해상도(DPI)를 기록하지 않음
  -o             창 모드: 그림자 없음. 그렇지 않으면 창에 투명한 여백 속 부드러운
                 그림자가 붙음(jpeg와 gif는 흰색 위)
  -S             창 모드: 창의 사각형에 화면이 보여 주는 내용을 캡처. 그렇지 않으면
                 창 자체의 내용이며, 가려진 창은 컴포지터가 실행 중이면 컴포지터에서,
                 아니면 정지된 화면에서 가져옴
  -h, --help     이 도움말 표시

파일은 완전하게 만들어지거나 전혀 만들어지지 않습니다. 취소한 캡처는 파일을 남기지 않습니다.

종료 상태: 0 캡처함, 1 취소함, 2 잘못된 인수, 3 화면을 캡처할 수 없음(디스플레이 없음,
캡처 거부), 4 파일을 쓸 수 없음.

환경 변수: FLOATCAP_GRAB_BACKEND=x11|portal|none은 백엔드 선택을 덮어씁니다. 기본값은
Wayland 세션에서는 데스크톱 포털, X11 세션에서는 X11입니다.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: 폴더입니다</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: %2 폴더가 없습니다</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: %2 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>X 디스플레이 &quot;%1&quot;을(를) 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>데스크톱이 아직 캡처에 키를 지정하지 않았습니다.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>데스크톱은 %1(으)로 캡처를 시작합니다.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1만으로는 입력하는 동안 캡처가 시작됩니다. Ctrl, Alt 또는 Super를 함께 누르십시오.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>단축키는 함께 누른 키를 한 번 누르는 것입니다.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1은(는) 단축키가 될 수 없습니다.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>GNOME 키보드 단축키 업데이트</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>GNOME 키보드 단축키에 추가</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>GNOME 키보드 단축키</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap이 GNOME 키보드 설정에 사용자 지정 단축키를 추가합니다: %1(으)로 &quot;%2&quot;을(를) 실행합니다. 나중에 그곳이나 여기에서 바꾸거나 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Floatcap 캡처</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>이제 GNOME이 %1(으)로 캡처를 시작합니다.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>GNOME 키보드 설정을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>Floatcap 단축키를 GNOME 키보드 설정에서 제거했습니다.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1만으로는 입력하는 동안 스냅이 열립니다. Ctrl, Alt 또는 Super를 함께 누르십시오.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1만 누르면 입력 중에 스냅이 바뀝니다: Ctrl, Alt 또는 Super를 함께 누르세요.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>다음 시작을 위해 스냅을 보관하지 않습니다: %1은(는) 다른 곳을 가리키는 링크이며, Floatcap은 이를 따라가지 않습니다.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>다음 시작을 위해 스냅을 보관하지 않습니다: %1은(는) 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>다음 시작을 위해 스냅을 보관하지 않습니다: %1 폴더는 다른 사용자의 것입니다.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>다음 시작을 위해 스냅을 보관하지 않습니다: %1 폴더를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>다음 시작을 위해 스냅을 보관하지 않습니다: %1의 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>다음 시작을 위해 스냅을 보관하지 않습니다: %1에 대한 디스크 할당량을 모두 썼습니다.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>다음 시작을 위해 스냅을 보관하지 않습니다: %1은(는) 읽기 전용 디스크에 있습니다.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>다음 시작을 위해 스냅을 보관하지 않습니다: 그림을 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>메모리를 아끼기 위해 기억된 스냅 %2개 중 %1개만 다시 열었습니다. 나머지는 이후 시작을 위해 계속 기억됩니다.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;창 위에 떠 있는 스크린샷.</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>캡처(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>최근 캡처(&amp;R)</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>어디서든 Ctrl+Shift+5를 누르면 캡처합니다.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>환경설정(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>클립보드에서 새 스냅(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>모든 스냅 숨기기(&amp;H)</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>모든 스냅 닫기(&amp;L)</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>클릭 통과 멈추기(&amp;T)</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>같은 영역 캡처(&amp;M)</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>어디서든 %1를 누르면 캡처합니다.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>열기…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>최근 캡처</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Floatcap 보기</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>환경설정…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>Floatcap 정보</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Floatcap 끝내기</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>이미지 (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;창 위에 떠 있는 스크린샷.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Floatcap 개발자&lt;br&gt;GNU 일반 공중 사용 허가서 버전 3 이상에 따라 배포됩니다.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;도움말 및 지원&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap이 설정을 저장할 수 없습니다. 환경설정에서 바꾼 내용은 유지되지 않습니다.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>캡처 폴더를 사용할 수 없어 클립보드의 이미지를 열지 않았습니다.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>클립보드에 이미지가 없습니다</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>클립보드의 이미지를 캡처 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>도움말 페이지를 열 수 없습니다: 표시할 웹 브라우저를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>도움말 페이지를 열 수 없습니다: 이 설치에 없습니다.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>한 번의 요청으로 스냅을 최대 %1개까지 엽니다. 나머지 그림 %2개는 제외되었습니다.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>클립보드를 가진 프로그램이 응답하지 않아 아무것도 열지 않았습니다.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>클립보드의 그림이 너무 커서 Floatcap에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1은(는) 사용자 전용 폴더가 아니므로 Floatcap은 이를 건드리지 않고 대신 임시 폴더 안의 폴더를 사용합니다.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>클립보드를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>같은 영역 캡처</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>형식(&amp;F):</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>셔터 소리 재생(&amp;S)</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>화면 해상도(DPI)를 파일에 기록(&amp;R)</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>창을 그림자 없이 캡처(&amp;W)</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>창 모드에서 화면에 보이는 내용을 캡처(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>지연(&amp;D)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>스냅</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>불투명도(&amp;O):</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>새 스냅을 매번 클립보드에 복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>Esc로 스냅 닫기(&amp;E)</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>스냅에 그림자 표시(&amp;H)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>트레이 아이콘 표시(&amp;T)</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Floatcap이 활성 상태가 아닐 때 주 창 숨기기(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>로그인할 때 시작(&amp;L)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>단축키(&amp;K):</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>어디서든 캡처를 시작할 키를 누르십시오. Escape를 누르면 키가 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>데스크톱 설정에서 변경...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>GNOME 키보드 단축키에 추가</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>GNOME에서 제거</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>클립보드 단축키(&amp;P):</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>어디서든 클립보드 그림의 스냅을 열 키를 누르십시오. Escape를 누르면 키가 그대로 유지되고, 재설정하면 키가 없어집니다.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>포인터 아래 스냅으로 클릭을 통과시키거나 멈추는 키를 누르세요. Escape는 키를 그대로 두고, 초기화는 키를 비웁니다.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>빠른 저장 폴더(&amp;Q):</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: 연, 월, 일; %H %M %S: 시, 분, 초</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>클릭 통과 키(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>파일 이름(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>새 캡처도 모두 거기에 저장(&amp;A)</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>Floatcap이 시작될 때 열려 있던 스냅 다시 열기(&amp;N)</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>같은 영역 키(&amp;M):</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>어디서나 마지막 캡처의 영역을 다시 캡처하는 키를 누르세요. Escape는 키를 그대로 두고, 초기화는 키를 비웁니다.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>빠른 저장 폴더</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>이 패턴으로는 파일 이름이 만들어지지 않습니다: “/”나 “..”를 넣을 수 없고 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>“%1”(으)로 저장</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>표시 색상</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>원래 크기</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>항상 위</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>항상 위 해제</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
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
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>다른 스냅 닫기</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>텍스트를 읽으려면 %1 패키지가 필요합니다.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>시계 방향으로 회전</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>시계 반대 방향으로 회전</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>표시하기</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>원본으로 되돌리기</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>클릭 통과</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>빠른 저장</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>그림을 다른 프로그램으로 끌어 놓기</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>캡처하고 복사함</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처함</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사함</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장함</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>항상 위 켬</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>항상 위 끔</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>그림자 켬</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>그림자 끔</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>원래 크기</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대함</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소함</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>저장</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>&quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>&quot;%1&quot;은(는) 이미지 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>&quot;%1&quot;은(는) 너무 커서 Floatcap에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>&quot;%1&quot;이(가) 비어 있습니다.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>&quot;%1&quot;은(는) Floatcap에서 열 수 있는 이미지가 아닙니다.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>불투명도 %1%</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>텍스트를 읽을 수 없음</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>열고 복사함</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>열림</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>클릭 통과 켜짐</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>클릭 통과 꺼짐</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1”이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>환경설정의 파일 이름 패턴으로는 파일 이름이 만들어지지 않습니다</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>디스크 공간이 없습니다: 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>빠른 저장 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1에 저장했습니다</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>클립보드에서 새 스냅</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>모든 스냅 숨기기</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>모든 스냅 닫기</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>모든 스냅 보기</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>모든 스냅 보기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>모든 스냅 숨기기(&amp;H)</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>클릭 통과 멈추기</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>텍스트 읽는 중…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>텍스트를 읽을 수 없음</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>텍스트 없음</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>텍스트 복사함</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>읽는 데 시간이 너무 오래 걸렸습니다</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Wayland 세션에서는 Floatcap 창에 포커스가 있을 때만 %1가 작동합니다. 어디서든 캡처하려면 데스크톱 키보드 설정에서 &quot;floatcap --capture&quot; 명령을 키에 지정하십시오.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>GNOME 자체 선택 도구는 캡처할 때마다 스크린샷 대화 상자를 보여 준 다음 그림을 공유할지 묻습니다. floatcap.conf에 floatcap_picker=1을 넣으면 Floatcap이 대신 선택합니다. GNOME은 응용 프로그램이 스크린샷을 찍도록 허용할지 한 번 묻고, 거부가 미리 선택되어 있습니다. 허용을 고르면 캡처가 한 단계로 끝납니다.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>캡처까지</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>1초 후 캡처</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>%n초 후 캡처</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>끌어서 선택  ·  Space: 창  ·  클릭: 화면  ·  Esc: 취소</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>끌어서 선택  ·  클릭: 화면  ·  Esc: 취소</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>캡처할 창을 클릭  ·  Space: 영역  ·  Esc: 취소</translation>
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
        <translation>Floatcap은 스크린샷을 창 위에 띄워 둡니다.
Ctrl+Shift+5를 눌러 캡처하십시오. 파일을 지정하면 이미지를 떠 있는 스냅으로 엽니다.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>캡처를 시작합니다.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[파일…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1은(는) 폴더입니다</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1은(는) 이미지 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>실행 중인 floatcap이 바쁩니다. 기다리는 중</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>실행 중인 floatcap이 1분 동안 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>실행 중인 floatcap에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>이미지를 표시할 디스플레이가 없습니다</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>디스플레이 %1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>클립보드의 이미지를 스냅으로 엽니다.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>텍스트를 읽을 수 없습니다: %1 패키지가 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>텍스트를 읽을 수 없습니다: 문자 인식 엔진이 시작되지 않았습니다</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>그림 파일의 텍스트를 출력하고 끝냅니다(열지 않음).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>일부 그림을 열 수 없습니다: 실행 중인 floatcap이 어느 것인지 알려 줍니다</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>%2초 후 %1의 텍스트 읽기를 중단했습니다 (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>클립보드의 어떤 것도 스냅으로 열리지 않았습니다: 실행 중인 floatcap이 이유를 알려 줍니다</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>열 이미지: %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>마지막 캡처의 영역을 고르지 않고 다시 캡처합니다.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>번호 표시</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>표시 도구</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>다른 색상…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>가늘게</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
</TS>
