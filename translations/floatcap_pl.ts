<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>Nie można użyć katalogu zrzutów, więc nic nie zostało przechwycone.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>Nie można uruchomić narzędzia przechwytywania</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>Nie można przechwycić ekranu przez portal pulpitu.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>Nie można przechwycić ekranu.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>Ustawienia przechwytywania są nieużyteczne, więc nic nie zostało przechwycone.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>Nie można zapisać zrzutu w katalogu zrzutów.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>Jedno przechwytywanie już czeka na okno zrzutu ekranu środowiska.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>Przechwytywanie już trwa.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>Skrót %1 jest zajęty przez inny program. Przechwytuj z menu Floatcap.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>%1 jest zajęty przez inny program.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>%1 nie ma klawisza na tej klawiaturze.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>%1 nie ma klawisza na tej klawiaturze. Przechwytuj z menu Floatcap.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>Skrót %1 już otwiera zrzut ze schowka.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>Skrót %1 już rozpoczyna przechwytywanie.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>Skrót %1 jest zajęty przez inny program. Otwieraj zrzuty ze schowka z menu Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>Skrótu %1 nie ma na żadnym klawiszu tej klawiatury. Otwieraj zrzuty ze schowka z menu Floatcap.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 już przepuszcza kliknięcia przez zrzut pod wskaźnikiem.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 jest zajęty przez inny program. Zamiast tego wyłącz przepuszczanie kliknięć z menu Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 nie jest na żadnym klawiszu tej klawiatury. Zamiast tego wyłącz przepuszczanie kliknięć z menu Floatcap.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 już ponownie przechwytuje ten sam obszar.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 jest zajęty przez inny program. Zamiast tego przechwyć ten sam obszar z menu Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 nie jest na żadnym klawiszu tej klawiatury. Zamiast tego przechwyć ten sam obszar z menu Floatcap.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>Przechwyć część ekranu</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>Otwórz zrzut obrazu ze schowka</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: można podać tylko jeden plik</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: podano więcej niż raz</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: musi następować opóźnienie w sekundach</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: opóźnienie musi być całkowitą liczbą sekund</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: opóźnienie może wynosić najwyżej %2 s</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: musi następować typ (png, jpeg, tiff lub gif)</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: nieznany typ; użyj png, jpeg, tiff lub gif</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: musi następować nazwa pliku</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: musi następować prostokąt x,y,s,w</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: oczekiwano x,y,s,w z szerokością i wysokością większą od 0</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: nieznana opcja (zobacz --help)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: -i już wskazuje plik</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: nie można łączyć z -i</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>nie podano pliku (użyj -i PLIK lub PLIK; zobacz --help)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>nazwa pliku jest pusta</translation>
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
        <translation>Użycie: floatcap-grab [-S] [-o] [-T sekundy] [-r] [-x] -t TYP -i PLIK
        floatcap-grab [-T sekundy] [-r] [-x] [-t TYP] [-R x,y,s,w] PLIK

Przechwytuje ekran do PLIKU. Opcje mogą występować w dowolnej kolejności.

  -i PLIK        interaktywnie: przeciągnij, aby zaznaczyć obszar, naciśnij Spację,
                 aby przejść do trybu okna i kliknij okno, albo kliknij, aby
                 przechwycić ekran pod wskaźnikiem; Escape lub prawy przycisk anuluje
  PLIK           bez -i: przechwyć cały pulpit naraz
  -R x,y,s,w     bez -i: przechwyć ten prostokąt (piksele ekranu)
  -t TYP         png (domyślnie), jpeg, tiff lub gif
  -T sekundy     najpierw odczekaj tyle czasu, z odliczaniem na ekranie
  -x             bez dźwięku migawki
  -r             nie zapisuj rozdzielczości (DPI) w pliku
  -o             tryb okna: bez cienia; w przeciwnym razie okno dostaje miękki cień
                 w przezroczystym marginesie (na białym dla jpeg i gif)
  -S             tryb okna: przechwyć to, co ekran pokazuje w prostokącie okna;
                 w przeciwnym razie własną zawartość okna, która dla zasłoniętego
                 okna pochodzi od menedżera składania, gdy działa, a w przeciwnym
                 razie z zamrożonego ekranu
  -h, --help     pokaż ten tekst

Plik pojawia się w całości albo wcale; anulowane przechwytywanie nie zostawia żadnego.

Kod wyjścia: 0 przechwycono, 1 anulowano, 2 błędne argumenty, 3 nie można przechwycić
ekranu (brak ekranu, odmowa), 4 nie można zapisać pliku.

Środowisko: FLOATCAP_GRAB_BACKEND=x11|portal|none zastępuje wybór mechanizmu, którym
w przeciwnym razie jest portal pulpitu w sesji Wayland i X11 w sesji X11.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: jest katalogiem</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: katalog %2 nie istnieje</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: katalog %2 nie jest zapisywalny</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>nie można otworzyć ekranu X „%1”</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>Środowisko nie nadało jeszcze przechwytywaniu żadnego klawisza.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>Środowisko rozpoczyna przechwytywanie skrótem %1.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>Sam %1 uruchamiałby przechwytywanie podczas pisania: przytrzymaj z nim Ctrl, Alt lub Super.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>Skrót to jedno naciśnięcie przytrzymanych razem klawiszy.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 nie może być skrótem.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>Zaktualizuj skrót GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Dodaj do skrótów klawiszowych GNOME</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>Skrót klawiszowy GNOME</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>Floatcap doda własny skrót w ustawieniach klawiatury GNOME: %1 uruchamia „%2”. Możesz go później zmienić lub usunąć tam albo tutaj.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Przechwytywanie Floatcap</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>GNOME rozpoczyna teraz przechwytywanie skrótem %1.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Nie udało się zmienić ustawień klawiatury GNOME.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>Skrót Floatcap został usunięty z ustawień klawiatury GNOME.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>Sam %1 otwierałby zrzut podczas pisania: przytrzymaj z nim Ctrl, Alt lub Super.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>Sam %1 zmieniałby zrzut podczas pisania: przytrzymaj z nim Ctrl, Alt lub Super.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>Zrzuty nie są zachowywane na następne uruchomienie: %1 jest dowiązaniem do innego miejsca, za którym Floatcap nie podąża.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>Zrzuty nie są zachowywane na następne uruchomienie: %1 nie jest folderem.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>Zrzuty nie są zachowywane na następne uruchomienie: folder %1 należy do innego użytkownika.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>Zrzuty nie są zachowywane na następne uruchomienie: nie można użyć folderu %1.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>Zrzuty nie są zachowywane na następne uruchomienie: dysk folderu %1 jest pełny.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>Zrzuty nie są zachowywane na następne uruchomienie: Twój limit miejsca na dysku dla %1 został wyczerpany.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>Zrzuty nie są zachowywane na następne uruchomienie: %1 znajduje się na dysku tylko do odczytu.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>Zrzuty nie są zachowywane na następne uruchomienie: ich obrazów nie można zapisać w %1.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>Ponownie otwarto tylko %1 z %2 zapamiętanych zrzutów, aby oszczędzić pamięć; pozostałe zostają zapamiętane na późniejsze uruchomienie.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Zrzuty ekranu unoszące się nad oknami.</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Przechwyć</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>&amp;Recent Captures</source>
        <translation>&amp;Ostatnie zrzuty</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>Naciśnij Ctrl+Shift+5 w dowolnym miejscu, aby przechwycić.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencje</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O &amp;programie</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>No&amp;wy zrzut ze schowka</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>&amp;Ukryj wszystkie zrzuty</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>Za&amp;mknij wszystkie zrzuty</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>Wyłącz &amp;przepuszczanie kliknięć</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>Przechwyć ten sa&amp;m obszar</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>Naciśnij %1 w dowolnym miejscu, aby przechwycić.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwyć</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>Recent Captures</source>
        <translation>Ostatnie zrzuty</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Pokaż Floatcap</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>O programie Floatcap</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Zakończ Floatcap</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Obrazy (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Zrzuty ekranu unoszące się nad oknami.&lt;/p&gt;&lt;p&gt;Copyright © 2026 twórcy Floatcap.&lt;br&gt;Na licencji GNU General Public License w wersji 3 lub późniejszej.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Pomoc i wsparcie&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>Floatcap nie może zapisać ustawień. Zmiany wprowadzone w Preferencjach nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>Nie można użyć katalogu zrzutów, więc obraz ze schowka nie został otwarty.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>Schowek nie zawiera obrazu</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>Nie można zapisać obrazu ze schowka w katalogu zrzutów.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>Nie można otworzyć strony pomocy: nie znaleziono przeglądarki, która by ją wyświetliła.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>Nie można otworzyć strony pomocy: brak jej w tej instalacji.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>Jedno żądanie otwiera najwyżej %1 zrzutów: pominięto %2 kolejnych obrazów.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>Program, który trzyma schowek, nie odpowiada, więc nic z niego nie otwarto.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>Obraz ze schowka jest zbyt duży, by Floatcap mógł go otworzyć.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 nie jest Twoim prywatnym folderem, więc Floatcap go nie rusza i zamiast niego używa folderu w folderze tymczasowym.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>Nie można odczytać schowka.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>Przechwyć ten sam obszar</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwytywanie</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Play a shutter &amp;sound</source>
        <translation>Odtwarzaj dźwięk &amp;migawki</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>Zapisuj &amp;rozdzielczość ekranu (DPI) w pliku</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>Przechwytuj okna &amp;bez ich cienia</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>W trybie okna przechwytuj to, co pokazuje &amp;ekran</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>&amp;Opóźnij o</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>Przypięte zrzuty</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Nieprzezroczystość:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>&amp;Kopiuj każdy nowy zrzut do schowka</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>&amp;Escape zamyka przypięty zrzut</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>Przypięte zrzuty rzucają &amp;cień</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>Pokazuj ikonę w &amp;zasobniku systemowym</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Ukrywaj główne okno, gdy Floatcap n&amp;ie jest aktywny</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>&amp;Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>&amp;Skrót:</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>Naciśnij klawisze, które rozpoczynają przechwytywanie z dowolnego miejsca; Escape zostawia skrót bez zmian.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>Zmień w ustawieniach środowiska...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Dodaj do skrótów klawiszowych GNOME</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Usuń z GNOME</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>Skrót &amp;zrzutu ze schowka:</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Naciśnij klawisze, które otwierają zrzut obrazu ze schowka z dowolnego miejsca; Escape zostawia skrót bez zmian, Resetuj zostawia go bez skrótu.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Naciśnij klawisze, które przepuszczają kliknięcia przez zrzut pod wskaźnikiem lub to wyłączają; Escape zostawia klawisz bez zmian, Resetuj zostawia go pustym.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>Folder szybkiego &amp;zapisu:</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: rok, miesiąc, dzień; %H %M %S: godzina, minuta, sekunda</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>Klawisz przepuszczania &amp;kliknięć:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>Nazwa &amp;pliku:</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>&amp;Zapisuj tam też każdy nowy zrzut</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>Otwieraj ponownie przypięte zrzuty pozostawione otwarte przy &amp;starcie Floatcap</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>Klawisz tego sa&amp;mego obszaru:</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Naciśnij klawisze, które z dowolnego miejsca ponownie przechwytują obszar ostatniego zrzutu; Escape zostawia klawisz bez zmian, Resetuj zostawia go pustym.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>Folder szybkiego zapisu</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>Ten wzorzec nie tworzy nazwy pliku: nie może zawierać „/” ani „..” ani być pusty.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>Zapisano jako „%1”</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>Kolor adnotacji</translation>
    </message>
</context>
<context>
    <name>SnapMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Oryginalny rozmiar</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>Nie zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Cień</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Nieprzezroczystość</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>Zamknij pozostałe zrzuty</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Kopiuj tekst</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>Odczytywanie tekstu wymaga pakietu %1.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>Dodaj adnotacje</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Przywróć oryginał</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>Przepuszczaj kliknięcia</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Szybki zapis</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>Przeciągnij obraz do innego programu</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>Przechwycono i skopiowano</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwycono</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Zapisanie nie powiodło się</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>Na wierzchu: włączone</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>Na wierzchu: wyłączone</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Cień: włączony</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Cień: wyłączony</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Oryginalny rozmiar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększono</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejszono</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>Nie znaleziono „%1”.</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>„%1” nie jest plikiem obrazu.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>„%1” jest za duży, by Floatcap mógł go otworzyć.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>„%1” jest pusty.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>Nie można odczytać „%1”.</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>„%1” nie jest obrazem, który Floatcap może otworzyć.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>Nieprzezroczystość %1%</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Nie można odczytać tekstu</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>Otwarto i skopiowano</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>Otwarto</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>Przepuszczanie kliknięć włączone</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>Przepuszczanie kliknięć wyłączone</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1” już istnieje. Czy zastąpić?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>Wzorzec nazwy pliku w Preferencjach nie tworzy nazwy pliku</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>Brak miejsca na dysku: nie zapisano</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>Nie można zapisywać w folderze szybkiego zapisu</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano w %1</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>Nowy zrzut ze schowka</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>Ukryj wszystkie zrzuty</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>Zamknij wszystkie zrzuty</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>Pokaż wszystkie zrzuty</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>Po&amp;każ wszystkie zrzuty</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>&amp;Ukryj wszystkie zrzuty</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>Wyłącz przepuszczanie kliknięć</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>Odczytywanie tekstu…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Nie można odczytać tekstu</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Nie znaleziono tekstu</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>Skopiowano tekst</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>Odczyt trwał zbyt długo</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>W sesji Wayland %1 działa tylko wtedy, gdy okno Floatcap jest aktywne. Aby przechwytywać z dowolnego miejsca, przypisz polecenie „floatcap --capture” do klawisza w ustawieniach klawiatury pulpitu.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>Własny wybierak GNOME przy każdym przechwytywaniu pokazuje okno zrzutu ekranu, a potem pyta o udostępnienie obrazu. Z floatcap_picker=1 w floatcap.conf wybiera Floatcap: GNOME pyta raz, czy programy mogą wykonywać zrzuty ekranu, z domyślnie zaznaczonym „Odmów”; wybierz „Zezwól”, a każde przechwytywanie zajmie jeden krok.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>Przechwycenie za</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>Przechwycenie za 1 sekundę</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>Przechwycenie za %n sekundę</numerusform>
            <numerusform>Przechwycenie za %n sekundy</numerusform>
            <numerusform>Przechwycenie za %n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Przeciągnij, aby zaznaczyć  ·  Spacja: okno  ·  Kliknięcie: ekran  ·  Esc: anuluj</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Przeciągnij, aby zaznaczyć  ·  Kliknięcie: ekran  ·  Esc: anuluj</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>Kliknij okno, aby je przechwycić  ·  Spacja: obszar  ·  Esc: anuluj</translation>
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
        <translation>Floatcap utrzymuje zrzuty ekranu nad oknami.
Naciśnij Ctrl+Shift+5, aby przechwycić; PLIK otwiera obraz jako unoszący się zrzut.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>Rozpocznij przechwytywanie.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[PLIK…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>nie znaleziono %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 jest katalogiem</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 nie jest plikiem obrazu</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>działający floatcap jest zajęty; czekam</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>działający floatcap nie odpowiada od minuty</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>nie można połączyć się z działającym floatcap</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>brak ekranu do wyświetlania obrazów</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>nie można otworzyć ekranu %1</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: nazwa jest za długa</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>Otwórz obraz ze schowka jako zrzut.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>nie można odczytać tekstu: pakiet %1 nie jest zainstalowany</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>nie można odczytać tekstu: silnik rozpoznawania tekstu się nie uruchomił</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>Wypisz tekst z obrazu PLIK i zakończ, bez otwierania go.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>nie wszystkie obrazy udało się otworzyć: działający floatcap podaje które</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>przerwano odczyt tekstu z %1 po %2 s (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>nic ze schowka nie otworzyło się jako przypięty zrzut: działający floatcap podaje powód</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>Obrazy do otwarcia: %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>Przechwyć ponownie obszar ostatniego zrzutu, bez wybierania.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Numbered Marker</source>
        <translation>Znacznik numerowany</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mozaika</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>Narzędzia adnotacji</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>Inny kolor…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>Cieńsza</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Grubsza</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
</TS>
