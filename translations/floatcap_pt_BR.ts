<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CaptureCommand</name>
    <message>
        <source>The capture folder cannot be used, so nothing was captured.</source>
        <translation>Não é possível usar a pasta de capturas, então nada foi capturado.</translation>
    </message>
    <message>
        <source>Capture tool could not be started</source>
        <translation>Não foi possível iniciar a ferramenta de captura</translation>
    </message>
    <message>
        <source>The screen could not be captured through the desktop portal.</source>
        <translation>Não foi possível capturar a tela pelo portal da área de trabalho.</translation>
    </message>
    <message>
        <source>The screen could not be captured.</source>
        <translation>Não foi possível capturar a tela.</translation>
    </message>
    <message>
        <source>The capture settings are not usable, so nothing was captured.</source>
        <translation>As configurações de captura não podem ser usadas, então nada foi capturado.</translation>
    </message>
    <message>
        <source>The capture could not be written to the capture folder.</source>
        <translation>Não foi possível gravar a captura na pasta de capturas.</translation>
    </message>
    <message>
        <source>A capture is already waiting for the desktop&apos;s screenshot dialog.</source>
        <translation>Uma captura já está aguardando a janela de captura de tela da área de trabalho.</translation>
    </message>
    <message>
        <source>A capture is already in progress.</source>
        <translation>Já há uma captura em andamento.</translation>
    </message>
</context>
<context>
    <name>CaptureHotKey</name>
    <message>
        <source>%1 is taken by another program. Capture from the Floatcap menu instead.</source>
        <translation>%1 está sendo usado por outro programa. Capture pelo menu do Floatcap.</translation>
    </message>
    <message>
        <source>%1 is taken by another program.</source>
        <translation>%1 está sendo usado por outro programa.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard.</source>
        <translation>%1 não está em nenhuma tecla deste teclado.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture from the Floatcap menu instead.</source>
        <translation>%1 não está em nenhuma tecla deste teclado. Capture pelo menu do Floatcap.</translation>
    </message>
    <message>
        <source>%1 already opens a snap from the clipboard.</source>
        <translation>%1 já abre um recorte da área de transferência.</translation>
    </message>
    <message>
        <source>%1 already starts a capture.</source>
        <translation>%1 já inicia uma captura.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 está sendo usado por outro programa. Abra um recorte da área de transferência pelo menu do Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Open a snap from the clipboard through the Floatcap menu instead.</source>
        <translation>%1 não está em nenhuma tecla deste teclado. Abra um recorte da área de transferência pelo menu do Floatcap.</translation>
    </message>
    <message>
        <source>%1 already lets clicks through the snap under the pointer.</source>
        <translation>%1 já deixa os cliques passarem pela captura sob o ponteiro.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 está em uso por outro programa. Pare o clique através de uma captura pelo menu do Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Stop a snap&apos;s click-through from the Floatcap menu instead.</source>
        <translation>%1 não está em nenhuma tecla deste teclado. Pare o clique através de uma captura pelo menu do Floatcap.</translation>
    </message>
    <message>
        <source>%1 already captures the same area again.</source>
        <translation>%1 já captura a mesma área de novo.</translation>
    </message>
    <message>
        <source>%1 is taken by another program. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 está em uso por outro programa. Capture a mesma área de novo pelo menu do Floatcap.</translation>
    </message>
    <message>
        <source>%1 is on no key of this keyboard. Capture the same area again from the Floatcap menu instead.</source>
        <translation>%1 não está em nenhuma tecla deste teclado. Capture a mesma área de novo pelo menu do Floatcap.</translation>
    </message>
</context>
<context>
    <name>GlobalShortcutsPortal</name>
    <message>
        <source>Capture a part of the screen</source>
        <translation>Capturar uma parte da tela</translation>
    </message>
    <message>
        <source>Open a snap of the clipboard&apos;s picture</source>
        <translation>Abrir um recorte da imagem da área de transferência</translation>
    </message>
</context>
<context>
    <name>GrabTexts</name>
    <message>
        <source>%1: only one file may be given</source>
        <translation>%1: só um arquivo pode ser indicado</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: indicado mais de uma vez</translation>
    </message>
    <message>
        <source>-T: the delay in seconds must follow</source>
        <translation>-T: o atraso em segundos deve vir a seguir</translation>
    </message>
    <message>
        <source>-T %1: the delay must be a whole number of seconds</source>
        <translation>-T %1: o atraso deve ser um número inteiro de segundos</translation>
    </message>
    <message>
        <source>-T %1: the delay must be at most %2 seconds</source>
        <translation>-T %1: o atraso deve ser de no máximo %2 segundos</translation>
    </message>
    <message>
        <source>-t: a type (png, jpeg, tiff or gif) must follow</source>
        <translation>-t: um tipo (png, jpeg, tiff ou gif) deve vir a seguir</translation>
    </message>
    <message>
        <source>-t %1: unknown type; use png, jpeg, tiff or gif</source>
        <translation>-t %1: tipo desconhecido; use png, jpeg, tiff ou gif</translation>
    </message>
    <message>
        <source>-i: a file name must follow</source>
        <translation>-i: um nome de arquivo deve vir a seguir</translation>
    </message>
    <message>
        <source>-R: a rectangle x,y,w,h must follow</source>
        <translation>-R: um retângulo x,y,l,a deve vir a seguir</translation>
    </message>
    <message>
        <source>-R %1: expected x,y,w,h with a width and height above 0</source>
        <translation>-R %1: esperado x,y,l,a com largura e altura maiores que 0</translation>
    </message>
    <message>
        <source>%1: unknown option (see --help)</source>
        <translation>%1: opção desconhecida (veja --help)</translation>
    </message>
    <message>
        <source>%1: -i names the file already</source>
        <translation>%1: -i já indica o arquivo</translation>
    </message>
    <message>
        <source>-R: cannot be combined with -i</source>
        <translation>-R: não pode ser combinado com -i</translation>
    </message>
    <message>
        <source>no file given (use -i FILE or FILE; see --help)</source>
        <translation>nenhum arquivo indicado (use -i ARQUIVO ou ARQUIVO; veja --help)</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>o nome do arquivo está vazio</translation>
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
        <translation>Uso: floatcap-grab [-S] [-o] [-T segundos] [-r] [-x] -t TIPO -i ARQUIVO
     floatcap-grab [-T segundos] [-r] [-x] [-t TIPO] [-R x,y,l,a] ARQUIVO

Captura a tela em ARQUIVO. As opções podem vir em qualquer ordem.

  -i ARQUIVO     interativo: arraste para escolher uma região, pressione Espaço para o
                 modo janela e clique em uma janela, ou clique para capturar a tela sob
                 o ponteiro; Esc ou um clique com o botão direito cancela
  ARQUIVO        sem -i: capturar toda a área de trabalho de uma vez
  -R x,y,l,a     sem -i: capturar este retângulo (pixels da tela)
  -t TIPO        png (o padrão), jpeg, tiff ou gif
  -T segundos    esperar antes esse tempo, com uma contagem regressiva na tela
  -x             sem som do obturador
  -r             não gravar a resolução (DPI) no arquivo
  -o             modo janela: sem sombra; caso contrário a janela recebe uma sombra
                 suave em uma margem transparente (sobre branco para jpeg e gif)
  -S             modo janela: capturar o que a tela mostra no retângulo da janela;
                 caso contrário o conteúdo da própria janela, que para uma janela
                 coberta vem do compositor quando há um e, se não, da tela congelada
  -h, --help     mostrar este texto

O arquivo aparece completo ou não aparece; uma captura cancelada não deixa nenhum.

Status de saída: 0 capturado, 1 cancelado, 2 argumentos inválidos, 3 a tela não pode
ser capturada (sem tela, captura recusada), 4 o arquivo não pode ser gravado.

Ambiente: FLOATCAP_GRAB_BACKEND=x11|portal|none substitui a escolha do backend, que
caso contrário é o portal da área de trabalho numa sessão Wayland e X11 numa sessão X11.
</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: é uma pasta</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: a pasta %2 não existe</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: a pasta %2 não permite gravação</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>não é possível abrir a tela X “%1”</translation>
    </message>
</context>
<context>
    <name>HotKeyPreferences</name>
    <message>
        <source>The desktop has given the capture no key yet.</source>
        <translation>A área de trabalho ainda não deu uma tecla à captura.</translation>
    </message>
    <message>
        <source>The desktop starts a capture with %1.</source>
        <translation>A área de trabalho inicia uma captura com %1.</translation>
    </message>
    <message>
        <source>%1 alone would start a capture while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 sozinha iniciaria uma captura enquanto você digita: segure Ctrl, Alt ou Super junto.</translation>
    </message>
    <message>
        <source>A hot key is one press of keys held together.</source>
        <translation>Um atalho é um só toque de teclas pressionadas juntas.</translation>
    </message>
    <message>
        <source>%1 cannot be a hot key.</source>
        <translation>%1 não pode ser um atalho.</translation>
    </message>
    <message>
        <source>Update the GNOME keyboard shortcut</source>
        <translation>Atualizar o atalho de teclado do GNOME</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Adicionar aos atalhos de teclado do GNOME</translation>
    </message>
    <message>
        <source>GNOME keyboard shortcut</source>
        <translation>Atalho de teclado do GNOME</translation>
    </message>
    <message>
        <source>Floatcap will set a custom shortcut in GNOME&apos;s keyboard settings: %1 runs &quot;%2&quot;. You can change or remove it there later, or here.</source>
        <translation>O Floatcap vai criar um atalho personalizado nas configurações de teclado do GNOME: %1 executa “%2”. Você pode alterá-lo ou removê-lo depois, lá ou aqui.</translation>
    </message>
    <message>
        <source>Floatcap capture</source>
        <translation>Captura do Floatcap</translation>
    </message>
    <message>
        <source>GNOME now starts a capture with %1.</source>
        <translation>O GNOME agora inicia uma captura com %1.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Não foi possível alterar as configurações de teclado do GNOME.</translation>
    </message>
    <message>
        <source>Floatcap&apos;s shortcut is gone from GNOME&apos;s keyboard settings.</source>
        <translation>O atalho do Floatcap saiu das configurações de teclado do GNOME.</translation>
    </message>
    <message>
        <source>%1 alone would open a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 sozinha abriria um recorte enquanto você digita: segure Ctrl, Alt ou Super junto.</translation>
    </message>
    <message>
        <source>%1 alone would change a snap while you type: hold Ctrl, Alt or Super with it.</source>
        <translation>%1 sozinho mudaria uma captura enquanto você digita: segure Ctrl, Alt ou Super junto.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message>
        <source>Snaps are not being kept for the next start: %1 is a link to another place, which Floatcap does not follow.</source>
        <translation>Os recortes não estão sendo guardados para a próxima inicialização: %1 é um link para outro lugar, que o Floatcap não segue.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is not a folder.</source>
        <translation>Os recortes não estão sendo guardados para a próxima inicialização: %1 não é uma pasta.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 belongs to another user.</source>
        <translation>Os recortes não estão sendo guardados para a próxima inicialização: a pasta %1 pertence a outro usuário.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the folder %1 cannot be used.</source>
        <translation>Os recortes não estão sendo guardados para a próxima inicialização: a pasta %1 não pode ser usada.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: the disk of %1 is full.</source>
        <translation>Os recortes não estão sendo guardados para a próxima inicialização: o disco de %1 está cheio.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: your disk quota for %1 is used up.</source>
        <translation>Os recortes não estão sendo guardados para a próxima inicialização: sua cota de disco para %1 se esgotou.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: %1 is on a read-only disk.</source>
        <translation>Os recortes não estão sendo guardados para a próxima inicialização: %1 está em um disco somente leitura.</translation>
    </message>
    <message>
        <source>Snaps are not being kept for the next start: their pictures cannot be written to %1.</source>
        <translation>Os recortes não estão sendo guardados para a próxima inicialização: suas imagens não podem ser gravadas em %1.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 remembered snaps were reopened, to spare memory; the rest stay remembered for a later start.</source>
        <translation>Apenas %1 dos %2 recortes lembrados foram reabertos, para poupar memória; os demais continuam lembrados para uma inicialização posterior.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Screenshots that float above your windows.</source>
        <translation>&lt;b&gt;Floatcap&lt;/b&gt;&lt;br&gt;Capturas de tela que flutuam sobre suas janelas.</translation>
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
        <translation>Capturas &amp;recentes</translation>
    </message>
    <message>
        <source>Press Ctrl+Shift+5 anywhere to capture.</source>
        <translation>Pressione Ctrl+Shift+5 em qualquer lugar para capturar.</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>New Snap from Clip&amp;board</source>
        <translation>No&amp;vo recorte da área de transferência</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>Oc&amp;ultar todos os recortes</translation>
    </message>
    <message>
        <source>C&amp;lose All Snaps</source>
        <translation>F&amp;echar todos os recortes</translation>
    </message>
    <message>
        <source>Stop Click-&amp;Through</source>
        <translation>Parar clique a&amp;través</translation>
    </message>
    <message>
        <source>Capture Sa&amp;me Area</source>
        <translation>Capturar a &amp;mesma área</translation>
    </message>
</context>
<context>
    <name>MyController</name>
    <message>
        <source>Press %1 anywhere to capture.</source>
        <translation>Pressione %1 em qualquer lugar para capturar.</translation>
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
        <translation>Capturas recentes</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Show Floatcap</source>
        <translation>Mostrar o Floatcap</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About Floatcap</source>
        <translation>Sobre o Floatcap</translation>
    </message>
    <message>
        <source>Quit Floatcap</source>
        <translation>Sair do Floatcap</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Screenshots that float above your windows.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Floatcap developers.&lt;br&gt;Licensed under the GNU General Public License, version 3 or later.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Help and support&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Floatcap %1&lt;/h3&gt;&lt;p&gt;Capturas de tela que flutuam sobre suas janelas.&lt;/p&gt;&lt;p&gt;Copyright © 2026 os desenvolvedores do Floatcap.&lt;br&gt;Licenciado sob a Licença Pública Geral GNU, versão 3 ou posterior.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;Ajuda e suporte&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Floatcap cannot save its settings. Changes made in Preferences will not be kept.</source>
        <translation>O Floatcap não consegue salvar suas configurações. As alterações feitas em Preferências não serão mantidas.</translation>
    </message>
    <message>
        <source>The capture folder cannot be used, so the clipboard&apos;s picture was not opened.</source>
        <translation>Não é possível usar a pasta de capturas, então a imagem da área de transferência não foi aberta.</translation>
    </message>
    <message>
        <source>The clipboard holds no picture</source>
        <translation>A área de transferência não contém imagem</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture could not be written to the capture folder.</source>
        <translation>Não foi possível gravar a imagem da área de transferência na pasta de capturas.</translation>
    </message>
    <message>
        <source>The help page could not be opened: no web browser was found to show it.</source>
        <translation>Não foi possível abrir a página de ajuda: nenhum navegador foi encontrado para exibi-la.</translation>
    </message>
    <message>
        <source>The help page could not be opened: it is missing from this installation.</source>
        <translation>Não foi possível abrir a página de ajuda: ela não está nesta instalação.</translation>
    </message>
    <message>
        <source>One request opens at most %1 snaps: %2 more pictures were left out.</source>
        <translation>Uma solicitação abre no máximo %1 capturas: outras %2 imagens foram deixadas de fora.</translation>
    </message>
    <message>
        <source>The program holding the clipboard does not answer, so nothing was opened from it.</source>
        <translation>O programa que detém a área de transferência não responde, então nada foi aberto dela.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture is too large for Floatcap to open.</source>
        <translation>A imagem da área de transferência é grande demais para o Floatcap abrir.</translation>
    </message>
    <message>
        <source>%1 is not a private folder of yours, so Floatcap leaves it alone and uses one in the temporary folder instead.</source>
        <translation>%1 não é uma pasta privada sua, então o Floatcap a deixa como está e usa uma na pasta temporária em seu lugar.</translation>
    </message>
    <message>
        <source>The clipboard cannot be read.</source>
        <translation>Não é possível ler a área de transferência.</translation>
    </message>
    <message>
        <source>Capture Same Area</source>
        <translation>Capturar a mesma área</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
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
        <translation>Tocar o &amp;som do obturador</translation>
    </message>
    <message>
        <source>Record the screen &amp;resolution (DPI) in the file</source>
        <translation>Gravar a &amp;resolução da tela (DPI) no arquivo</translation>
    </message>
    <message>
        <source>Capture windows &amp;without their shadow</source>
        <translation>Capturar janelas &amp;sem a sombra</translation>
    </message>
    <message>
        <source>In window mode, capture what the &amp;screen shows</source>
        <translation>No modo janela, capturar o que a &amp;tela mostra</translation>
    </message>
    <message>
        <source>&amp;Delay by</source>
        <translation>A&amp;trasar em</translation>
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
        <translation>&amp;Opacidade:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Copy every new snap to the clipboard</source>
        <translation>&amp;Copiar cada novo recorte para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Escape closes a snap</source>
        <translation>&amp;Esc fecha um recorte</translation>
    </message>
    <message>
        <source>Snaps cast a s&amp;hadow</source>
        <translation>Os recortes projetam uma so&amp;mbra</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>Mostrar o ícone na &amp;bandeja do sistema</translation>
    </message>
    <message>
        <source>H&amp;ide the main window when Floatcap is not active</source>
        <translation>Ocultar a janela principal quando o Floatcap não estiver at&amp;ivo</translation>
    </message>
    <message>
        <source>&amp;Launch at login</source>
        <translation>&amp;Iniciar ao entrar na sessão</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Hot &amp;key:</source>
        <translation>&amp;Atalho:</translation>
    </message>
    <message>
        <source>Press the keys that start a capture from anywhere; Escape keeps the key as it is.</source>
        <translation>Pressione as teclas que iniciam uma captura de qualquer lugar; Esc mantém o atalho como está.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Change in the desktop&apos;s settings...</source>
        <translation>Alterar nas configurações da área de trabalho...</translation>
    </message>
    <message>
        <source>Add to GNOME keyboard shortcuts</source>
        <translation>Adicionar aos atalhos de teclado do GNOME</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Remover do GNOME</translation>
    </message>
    <message>
        <source>Cli&amp;pboard snap key:</source>
        <translation>Atalho da á&amp;rea de transferência:</translation>
    </message>
    <message>
        <source>Press the keys that open a snap of the clipboard&apos;s picture from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Pressione as teclas que abrem um recorte da imagem da área de transferência de qualquer lugar; Esc mantém o atalho como está, Redefinir o deixa sem atalho.</translation>
    </message>
    <message>
        <source>Press the keys that let clicks through the snap under the pointer, or stop it; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Pressione as teclas que deixam os cliques passarem pela captura sob o ponteiro, ou param isso; Esc mantém a tecla, Redefinir a deixa sem nenhuma.</translation>
    </message>
    <message>
        <source>&amp;Quick save folder:</source>
        <translation>Pasta do salvamento &amp;rápido:</translation>
    </message>
    <message>
        <source>%Y %m %d: year, month, day; %H %M %S: hour, minute, second</source>
        <translation>%Y %m %d: ano, mês, dia; %H %M %S: hora, minuto, segundo</translation>
    </message>
    <message>
        <source>Click-thro&amp;ugh key:</source>
        <translation>Tecla de clique atra&amp;vés:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>Nome do &amp;arquivo:</translation>
    </message>
    <message>
        <source>&amp;Also save every new capture there</source>
        <translation>Salvar &amp;também ali cada nova captura</translation>
    </message>
    <message>
        <source>Reopen the s&amp;naps left open when Floatcap starts</source>
        <translation>Reabrir os recortes deixados abertos ao i&amp;niciar o Floatcap</translation>
    </message>
    <message>
        <source>Sa&amp;me area key:</source>
        <translation>Tecla da &amp;mesma área:</translation>
    </message>
    <message>
        <source>Press the keys that capture the area of the last capture again from anywhere; Escape keeps the key as it is, Reset leaves it without one.</source>
        <translation>Pressione as teclas que capturam de novo, de qualquer lugar, a área da última captura; Esc mantém a tecla, Redefinir a deixa sem nenhuma.</translation>
    </message>
</context>
<context>
    <name>QuickSavePreferences</name>
    <message>
        <source>Quick Save Folder</source>
        <translation>Pasta do salvamento rápido</translation>
    </message>
    <message>
        <source>This pattern makes no file name: it may not hold “/” or “..”, nor be empty.</source>
        <translation>Este padrão não gera nome de arquivo: não pode conter “/” nem “..”, nem ficar vazio.</translation>
    </message>
    <message>
        <source>Saved as “%1”</source>
        <translation>Salvo como “%1”</translation>
    </message>
</context>
<context>
    <name>SnapMarkup</name>
    <message>
        <source>Markup Colour</source>
        <translation>Cor da anotação</translation>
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
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>Afloat</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Not Afloat</source>
        <translation>Não sempre visível</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close Other Snaps</source>
        <translation>Fechar os outros recortes</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Reading text needs the package %1.</source>
        <translation>Ler texto requer o pacote %1.</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar no sentido horário</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Girar no sentido anti-horário</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Encolher</translation>
    </message>
    <message>
        <source>Mark Up</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Reverter ao original</translation>
    </message>
    <message>
        <source>Click Through</source>
        <translation>Clique através</translation>
    </message>
    <message>
        <source>Quick Save</source>
        <translation>Salvamento rápido</translation>
    </message>
</context>
<context>
    <name>SnapView</name>
    <message>
        <source>Drag the picture into another program</source>
        <translation>Arraste a imagem para outro programa</translation>
    </message>
</context>
<context>
    <name>SnapWindow</name>
    <message>
        <source>Capture &amp; Copy</source>
        <translation>Capturado e copiado</translation>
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
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>Afloat on</source>
        <translation>Sempre visível ativado</translation>
    </message>
    <message>
        <source>Afloat off</source>
        <translation>Sempre visível desativado</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Sombra ativada</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Sombra desativada</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliado</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzido</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the Save dialog&apos;s title</comment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>“%1” cannot be found.</source>
        <translation>“%1” não foi encontrado.</translation>
    </message>
    <message>
        <source>“%1” is not a picture file.</source>
        <translation>“%1” não é um arquivo de imagem.</translation>
    </message>
    <message>
        <source>“%1” is too large for Floatcap to open.</source>
        <translation>“%1” é grande demais para o Floatcap abrir.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>“%1” está vazio.</translation>
    </message>
    <message>
        <source>“%1” cannot be read.</source>
        <translation>Não é possível ler “%1”.</translation>
    </message>
    <message>
        <source>“%1” is not a picture Floatcap can open.</source>
        <translation>“%1” não é uma imagem que o Floatcap possa abrir.</translation>
    </message>
    <message>
        <source>Opacity %1 %</source>
        <translation>Opacidade %1%</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Não é possível ler o texto</translation>
    </message>
    <message>
        <source>Open &amp; Copy</source>
        <translation>Aberto e copiado</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a snap&apos;s message: opened from a file</comment>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Click Through on</source>
        <translation>Clique através ativado</translation>
    </message>
    <message>
        <source>Click Through off</source>
        <translation>Clique através desativado</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The file name pattern in Preferences makes no file name</source>
        <translation>O padrão de nome de arquivo das Preferências não gera nenhum nome</translation>
    </message>
    <message>
        <source>No room left on the disk: not saved</source>
        <translation>Sem espaço no disco: não salvo</translation>
    </message>
    <message>
        <source>The quick save folder cannot be written</source>
        <translation>Não é possível gravar na pasta do salvamento rápido</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
</context>
<context>
    <name>SnapsCommands</name>
    <message>
        <source>New Snap from Clipboard</source>
        <translation>Novo recorte da área de transferência</translation>
    </message>
    <message>
        <source>Hide All Snaps</source>
        <translation>Ocultar todos os recortes</translation>
    </message>
    <message>
        <source>Close All Snaps</source>
        <translation>Fechar todos os recortes</translation>
    </message>
    <message>
        <source>Show All Snaps</source>
        <translation>Mostrar todos os recortes</translation>
    </message>
    <message>
        <source>&amp;Show All Snaps</source>
        <translation>&amp;Mostrar todos os recortes</translation>
    </message>
    <message>
        <source>&amp;Hide All Snaps</source>
        <translation>Oc&amp;ultar todos os recortes</translation>
    </message>
    <message>
        <source>Stop Click-Through</source>
        <translation>Parar clique através</translation>
    </message>
</context>
<context>
    <name>TextCopy</name>
    <message>
        <source>Reading Text…</source>
        <translation>Lendo o texto…</translation>
    </message>
    <message>
        <source>Cannot Read Text</source>
        <translation>Não é possível ler o texto</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Nenhum texto encontrado</translation>
    </message>
    <message>
        <source>Text Copied</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Reading Took Too Long</source>
        <translation>A leitura demorou demais</translation>
    </message>
</context>
<context>
    <name>WaylandHotKeyHint</name>
    <message>
        <source>In a Wayland session %1 only works while a Floatcap window has focus. To capture from anywhere, bind the command &quot;floatcap --capture&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Numa sessão Wayland, %1 só funciona enquanto uma janela do Floatcap tem o foco. Para capturar de qualquer lugar, associe o comando “floatcap --capture” a uma tecla nas configurações de teclado da sua área de trabalho.</translation>
    </message>
    <message>
        <source>GNOME&apos;s own picker shows its Screenshot dialog and then asks to share the picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap picks instead: GNOME asks once &quot;Allow Applications to Take Screenshots?&quot;, with Deny preselected; choose Allow and each capture is one step.</source>
        <translation>O seletor do próprio GNOME mostra sua janela de captura de tela e depois pede para compartilhar a imagem, a cada captura. Com floatcap_picker=1 no floatcap.conf, o Floatcap escolhe: o GNOME pergunta uma vez se os aplicativos podem fazer capturas de tela, com “Negar” pré-selecionado; escolha “Permitir” e cada captura terá um só passo.</translation>
    </message>
</context>
<context>
    <name>grab::Countdown</name>
    <message>
        <source>Capturing in</source>
        <translation>Captura em</translation>
    </message>
</context>
<context>
    <name>grab::NotifiedWait</name>
    <message>
        <source>Capture in 1 second</source>
        <translation>Captura em 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>Capture in %n seconds</source>
        <translation>
            <numerusform>Captura em %n segundo</numerusform>
            <numerusform>Captura em %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>grab::Overlay</name>
    <message>
        <source>Drag to select  ·  Space: window  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Arraste para escolher  ·  Espaço: janela  ·  Clique: tela  ·  Esc: cancelar</translation>
    </message>
    <message>
        <source>Drag to select  ·  Click: screen  ·  Esc: cancel</source>
        <translation>Arraste para escolher  ·  Clique: tela  ·  Esc: cancelar</translation>
    </message>
    <message>
        <source>Click a window to capture it  ·  Space: region  ·  Esc: cancel</source>
        <translation>Clique em uma janela para capturá-la  ·  Espaço: região  ·  Esc: cancelar</translation>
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
        <translation>O Floatcap mantém capturas de tela flutuando sobre suas janelas.
Pressione Ctrl+Shift+5 para capturar; ARQUIVO abre uma imagem como recorte flutuante.</translation>
    </message>
    <message>
        <source>Start a capture.</source>
        <translation>Iniciar uma captura.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ARQUIVO…]</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 não foi encontrado</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 é uma pasta</translation>
    </message>
    <message>
        <source>%1 is not a picture file</source>
        <translation>%1 não é um arquivo de imagem</translation>
    </message>
    <message>
        <source>the running floatcap is busy; waiting</source>
        <translation>o floatcap em execução está ocupado; aguardando</translation>
    </message>
    <message>
        <source>the running floatcap has not answered for a minute</source>
        <translation>o floatcap em execução não responde há um minuto</translation>
    </message>
    <message>
        <source>cannot reach the running floatcap</source>
        <translation>não é possível contatar o floatcap em execução</translation>
    </message>
    <message>
        <source>no display to show pictures on</source>
        <translation>nenhuma tela para mostrar imagens</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>não é possível abrir a tela %1</translation>
    </message>
    <message>
        <source>%1...: the name is too long</source>
        <translation>%1...: o nome é longo demais</translation>
    </message>
    <message>
        <source>Open the clipboard&apos;s picture as a snap.</source>
        <translation>Abrir a imagem da área de transferência como recorte.</translation>
    </message>
    <message>
        <source>cannot read text: the package %1 is not installed</source>
        <translation>não é possível ler o texto: o pacote %1 não está instalado</translation>
    </message>
    <message>
        <source>cannot read text: the text engine did not start</source>
        <translation>não é possível ler o texto: o mecanismo de reconhecimento não iniciou</translation>
    </message>
    <message>
        <source>Print the text of the picture FILE and exit, without opening it.</source>
        <translation>Mostrar o texto da imagem ARQUIVO e sair, sem abri-la.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>not every picture could be opened: the running floatcap says which</source>
        <translation>nem todas as imagens puderam ser abertas: o floatcap em execução diz quais</translation>
    </message>
    <message>
        <source>gave up reading the text of %1 after %2 s (ocr_time_limit)</source>
        <translation>a leitura do texto de %1 foi abandonada após %2 s (ocr_time_limit)</translation>
    </message>
    <message>
        <source>nothing on the clipboard opened as a snap: the running floatcap says why</source>
        <translation>nada da área de transferência abriu como recorte: o floatcap em execução diz por quê</translation>
    </message>
    <message>
        <source>Images to open: %1.</source>
        <translation>Imagens a abrir: %1.</translation>
    </message>
    <message>
        <source>Capture the area of the last capture again, without picking.</source>
        <translation>Capturar de novo a área da última captura, sem escolher.</translation>
    </message>
</context>
<context>
    <name>markup::Toolbar</name>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Marca-texto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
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
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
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
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tool tip: the tool&apos;s name and its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Markup tools</source>
        <translation>Ferramentas de anotação</translation>
    </message>
    <message>
        <source>Other Colour…</source>
        <translation>Outra cor…</translation>
    </message>
    <message>
        <source>Thinner</source>
        <translation>Mais fino</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Mais grosso</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
</TS>
