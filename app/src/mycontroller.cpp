// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mycontroller.h"

#include "app/singleinstance.h"
#include "frontwindow.h"
#include "keptplace.h"
#include "log.h"
#include "outoftheway.h"
#include "preferenceswindow.h"
#include "requestbudget.h"
#include "snapfromclipboard.h"
#include "snapscommands.h"
#include "ui_mainwindow.h"
#include "xwaylandclipboard.h"

#include <capture/capturecommand.h>
#include <history/historymenu.h>
#include <imaging/imagecodec.h>
#include <keep/keeper.h>
#include <login/loginitem.h>
#include <platform/clipboard.h>
#include <platform/picturefile.h>
#include <platform/privatetempdir.h>
#include <platform/session.h>
#include <resources/namedimage.h>
#include <settings/settings.h>
#include <settings/userdefaults.h>
#include <snap/allsnaps.h>
#include <snap/snaps.h>
#include <snap/snapwindow.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>

#include <hotkey/hotkeys.h>
#include <malloc.h>

namespace {

// A check box or a checkable action: on (1), off (0) or mixed (-1).
int senderValue(QObject *sender)
{
    // A QCheckBox is also a QAbstractButton, so it has to be tested first: the general branch
    // below knows only on and off and would report a partly checked box as one of these instead of
    // -1.
    if (auto *box = qobject_cast<QCheckBox *>(sender)) {
        switch (box->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return -1;
        case Qt::Unchecked:
            return 0;
        }
    }
    if (auto *button = qobject_cast<QAbstractButton *>(sender))
        return button->isChecked() ? 1 : 0;
    if (auto *action = qobject_cast<QAction *>(sender))
        return action->isChecked() ? 1 : 0;
    // A null sender, or one of another kind, fails all three casts and counts as off.
    return 0;
}

// Found at each use, never a shared folder instead: another user may have taken the name
// of the private one at start and given it up since, or the other way round.
std::optional<QString> captureDirectory()
{
    QString error;
    const std::optional<QString> folder = privateTempDirectory(&error);
    // The reason goes to the log only. A caller that needs to tell the user does so itself, as
    // snapFromClipboard() does.
    if (!folder)
        qCWarning(lcApp).noquote() << "no private capture folder:" << error;
    return folder;
}

// The help page that ships with Floatcap: share/floatcap/help.html beside the program.
QUrl defaultSupportUrl()
{
    // For a program in /usr/bin this looks at /usr/bin/../share/floatcap/help.html. The canonical
    // path returned for it no longer holds the "..".
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/floatcap/help.html");
    if (QFileInfo::exists(beside))
        return QUrl::fromLocalFile(QFileInfo(beside).canonicalFilePath());
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("floatcap/help.html"));
    // With no page in either place the path beside the program is still returned.
    // openSupportPage() then finds that the file does not exist and can log where it was expected.
    return QUrl::fromLocalFile(installed.isEmpty() ? beside : installed);
}

} // namespace

MyController::MyController(QObject *parent) : QObject(parent)
{
    // Only builds the objects and connects them. Settings, tray icon, hot keys and restored snaps
    // wait for applicationDidFinishLaunching().
    loadMainInterface();
}

MyController::~MyController() = default;

// The order matters: the menus come before the main window, which hangs the history menu on one of
// its buttons and binds buttons to the snap commands. The hot keys come before the Preferences
// window, which is handed them, and the history needs the finished menu to fill.
void MyController::loadMainInterface()
{
    hotKeys_ = new HotKeys(this);
    buildMenus();
    buildMainWindow();
    buildPreferencesWindow();
    history_ = new HistoryMenu(historiesMenu_.get(), &captureDirectory, this);
    // A missing file is written back from the entry by the history, so not told as missing.
    history_->setOpener(
        [this](const QString &path) { return QFileInfo::exists(path) && capture(path); });
    keeper_ = new Keeper(QString(), this);
    connect(keeper_, &Keeper::notice, this, &MyController::notify);
    // glibc keeps the pages of freed pictures (4K frames, encoded files, worker threads'
    // arenas) until told: without this an idle floatcap stays at its busiest size.
    trim_ = new QTimer(this);
    trim_->setSingleShot(true);
    // Each start() begins the second anew, so a burst ends in one trim: snaps closed at 0, 0.4 and
    // 0.8 s give a single malloc_trim at 1.8 s.
    trim_->setInterval(1000);
    connect(trim_, &QTimer::timeout, this, [] {
        malloc_trim(0);
        qCDebug(lcApp) << "freed memory given back";
    });
    connect(history_, &HistoryMenu::entriesChanged, this, &MyController::trimSoon);
    capture_ = new CaptureCommand(this);
    // One capture can report twice: pictureArrived while the picture is in memory, then captured
    // once its file is written. openPicture() makes the snap, and captureWritten() adds the
    // clipboard and history part that needs the file.
    connect(capture_, &CaptureCommand::pictureArrived, this, &MyController::openPicture);
    connect(capture_, &CaptureCommand::captured, this, &MyController::captureWritten);
    connect(capture_, &CaptureCommand::failed, this, &MyController::notify);
    outOfTheWay_ = std::make_unique<OutOfTheWay>();
    // The same signal tells of the dialog's coming and going. The windows are looked up at that
    // moment, and OutOfTheWay remembers which of them it really hid.
    connect(capture_, &CaptureCommand::desktopDialog, this, [this](bool shown) {
        if (shown)
            outOfTheWay_->stepAside({window_.get(), preferences_->window()});
        else
            outOfTheWay_->stepBack();
    });
    loginItems_ = std::make_unique<LoginItems>();
    clipboardReader_ = new ClipboardSnapReader(
        [this](const QString &folder) { return capture_->freeName(folder, QStringLiteral("png")); },
        this);
    connect(clipboardReader_, &ClipboardSnapReader::done, this, &MyController::clipboardRead);

    // Only the main window hides when Floatcap loses the focus; Preferences stays open. The flag
    // is read at each change of state, so toggling autohide works without connecting anew.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive && hidesOnDeactivate_ && window_)
            window_->hide();
    });
}

void MyController::buildMenus()
{
    // Made before the menu that takes its actions and before the main window whose buttons it is
    // bound to. The lambda calls snapFromClipboard() with neither budget nor answer, as nobody
    // waits for the result.
    snapsCommands_ = new SnapsCommands([this] { snapFromClipboard(); }, this);
    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName(QStringLiteral("trayMenu"));
    QAction *captureAction = menu_->addAction(tr("Capture"));
    captureAction->setShortcutVisibleInContextMenu(true);
    // Kept so that showHotKey() can write the current chord beside the entry.
    captureAction_ = captureAction;
    connect(captureAction, &QAction::triggered, this,
            [this, captureAction] { excuteSnap(captureAction); });
    QAction *again = menu_->addAction(tr("Capture Same Area"));
    again->setShortcutVisibleInContextMenu(true);
    captureAgainAction_ = again;
    connect(again, &QAction::triggered, this, &MyController::captureAgain);
    QAction *openAction = menu_->addAction(tr("Open..."));
    connect(openAction, &QAction::triggered, this,
            [this, openAction] { onSelectOpen(openAction); });

    // A menu of its own rather than a child of the tray menu, because the main window's history
    // button shows it too and must work without a tray icon.
    historiesMenu_ = std::make_unique<QMenu>(tr("Recent Captures"));
    historiesMenu_->setObjectName(QStringLiteral("historyMenu"));
    historiesMenu_->addSeparator();
    QAction *clear = historiesMenu_->addAction(tr("Clear History"));
    connect(clear, &QAction::triggered, this, [this, clear] { clearHistory(clear); });
    // A bare action for now: showStatusBar() attaches the history menu to it.
    histories_ = menu_->addAction(tr("Recent Captures"));
    menu_->addSeparator();
    snapsCommands_->addTo(menu_.get());

    menu_->addSeparator();
    QAction *show = menu_->addAction(tr("Show Floatcap"));
    connect(show, &QAction::triggered, this, [this] { openWindow(this); });
    QAction *prefs = menu_->addAction(tr("Preferences..."));
    connect(prefs, &QAction::triggered, this, [this] { openPereferecesWindow(nullptr); });
    QAction *help = menu_->addAction(tr("Help"));
    connect(help, &QAction::triggered, this, [this, help] { openSupportPage(help); });
    QAction *about = menu_->addAction(tr("About Floatcap"));
    connect(about, &QAction::triggered, this, [this] { openAboutPanel(this); });
    menu_->addSeparator();
    QAction *quit = menu_->addAction(tr("Quit Floatcap"));
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);

    // The tray icon shows its highlight while the menu is open.
    connect(menu_.get(), &QMenu::aboutToShow, this, [this] {
        if (statusItem_)
            statusItem_->setIcon(namedImage(QStringLiteral("cut2")));
    });
    connect(menu_.get(), &QMenu::aboutToHide, this, [this] {
        if (statusItem_)
            statusItem_->setIcon(namedImage(QStringLiteral("cut")));
    });
}

void MyController::buildMainWindow()
{
    window_ = std::make_unique<QWidget>();
    // The form object holds only pointers to widgets that window_ owns, so it may go out of scope
    // here. What is needed later is copied out: notice_ into a member, the buttons by value into
    // the lambdas. Capturing ui by reference would leave dangling references.
    Ui::MainWindow ui;
    ui.setupUi(window_.get());
    window_->setObjectName(QStringLiteral("mainWindow"));
    KeptPlace::keep(window_.get());
    notice_ = ui.notice;
    ui.icon->setPixmap(
        namedPixmap(QStringLiteral("cut"), QSize(48, 48), window_->devicePixelRatioF()));
    ui.historyButton->setMenu(historiesMenu_.get());
    connect(ui.captureButton, &QPushButton::clicked, this,
            [this, b = ui.captureButton] { excuteSnap(b); });
    connect(ui.captureAgainButton, &QPushButton::clicked, this, &MyController::captureAgain);
    connect(ui.openButton, &QPushButton::clicked, this,
            [this, b = ui.openButton] { onSelectOpen(b); });
    connect(ui.preferencesButton, &QPushButton::clicked, this,
            [this] { openPereferecesWindow(nullptr); });
    connect(ui.aboutButton, &QPushButton::clicked, this, [this] { openAboutPanel(this); });
    connect(ui.quitButton, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    snapsCommands_->bind(ui.clipboardButton, ui.hideSnapsButton, ui.closeSnapsButton,
                         ui.stopClickThroughButton);
}

void MyController::buildPreferencesWindow()
{
    preferences_ = new PreferencesWindow(hotKeys_, this);
    connect(preferences_, &PreferencesWindow::menuBarClicked, this, &MyController::toggleMenuBar);
    connect(preferences_, &PreferencesWindow::autohideClicked, this, &MyController::toggleAutohide);
    connect(preferences_, &PreferencesWindow::launchAtLoginClicked, this, &MyController::check);
    // After the setting is written: the keeper reads it afresh.
    connect(preferences_, &PreferencesWindow::restoreSnapsToggled, this,
            [this] { keeper_->settingChanged(); });
    connect(preferences_, &PreferencesWindow::helpClicked, this, &MyController::openSupportPage);
}

void MyController::applicationDidFinishLaunching()
{
    // Comes first because the steps below read settings. A failure is told only at the end, once
    // there is a tray icon or a main window for notify() to use.
    const bool settingsWritable = initUserDefaults();
    setStatusBar();
    history_->setHistoryMax(50);
    // Set before restore() starts, so that a request arriving in the meantime is held. The
    // connection is also made first, so that restored cannot be missed even if it is emitted
    // during the call.
    restoring_ = true;
    connect(keeper_, &Keeper::restored, this, &MyController::finishLaunching,
            Qt::SingleShotConnection);
    keeper_->restore(history_);
    // Either arms hiding on loss of focus or opens the main window at once.
    setAutohideMainWindow();
    connect(hotKeys_, &HotKeys::notice, this, &MyController::notify);
    connect(hotKeys_, &HotKeys::pressed, this, &MyController::hotKeyPressed);
    connect(hotKeys_, &HotKeys::chordChanged, this, &MyController::showHotKey);
    // Started after the three connections, so that a notice or a chord reported while starting
    // reaches the menus and the user.
    hotKeys_->start();
    // Needed only where the session is Wayland but Qt itself runs as an X11 client through
    // XWayland. The relay is owned by this controller.
    if (isWaylandSession() && QGuiApplication::platformName() == QLatin1String("xcb"))
        new XWaylandClipboardRelay(this);
    // Without a tray host the main window is the only way in, whatever autohide says.
    if (Settings::intValue(Settings::Key::IsMenubar) != 0 &&
        !QSystemTrayIcon::isSystemTrayAvailable()) {
        qCInfo(lcApp) << "no system tray: opening the main window";
        openWindow(this);
    }
    if (!settingsWritable) {
        qCWarning(lcApp).noquote() << "settings cannot be saved to" << Settings::store().fileName();
        notify(
            tr("Floatcap cannot save its settings. Changes made in Preferences will not be kept."));
    }
    if (const std::optional<QString> refused = SingleInstance::refusedRuntimeFolder())
        notify(tr("%1 is not a private folder of yours, so Floatcap leaves it alone and uses one "
                  "in the temporary folder instead.")
                   .arg(*refused));
}

void MyController::finishLaunching()
{
    // Cleared before the held requests run. Were it still set, handleRequest() and handleLaunch()
    // would put them straight back into the list.
    restoring_ = false;
    activateApplication();
    qCInfo(lcApp) << "started";
    // The list is moved out and left empty before the loop, so nothing a request does can change
    // the list being walked. Requests run in the order they came.
    for (const std::function<void()> &request : std::exchange(heldRequests_, {}))
        request();
}

void MyController::applicationWillTerminate()
{
    hotKeys_->stop();
}

void MyController::hotKeyPressed(HotKeyCommand command)
{
    switch (command) {
    case HotKeyCommand::Capture:
        excuteSnap(nullptr);
        return;
    case HotKeyCommand::SnapFromClipboard:
        snapFromClipboard();
        return;
    case HotKeyCommand::CaptureAgain:
        captureAgain();
        return;
    case HotKeyCommand::ClickThrough:
        // This key acts on the snap under the pointer, not on the one with the focus, since a snap
        // that lets clicks through cannot be picked by clicking it.
        if (SnapWindow *snap = allsnaps::at(QCursor::pos()))
            snap->doClickThrough();
        else
            qCInfo(lcApp) << "click-through key: no snap under the pointer";
        return;
    }
}

void MyController::showHotKey(HotKeyCommand command, std::optional<QKeyCombination> chord)
{
    switch (command) {
    case HotKeyCommand::Capture: {
        const QKeySequence keys = chord ? QKeySequence(*chord) : QKeySequence();
        // Without a chord the sequence is empty, which removes the shortcut from the entry.
        captureAction_->setShortcut(keys);
        if (auto *line = window_->findChild<QLabel *>(QStringLiteral("hotKeyLine")))
            line->setText(
                tr("Press %1 anywhere to capture.").arg(keys.toString(QKeySequence::NativeText)));
        return;
    }
    case HotKeyCommand::SnapFromClipboard:
        snapsCommands_->showShortcut(chord);
        return;
    case HotKeyCommand::CaptureAgain:
        captureAgainAction_->setShortcut(chord ? QKeySequence(*chord) : QKeySequence());
        return;
    // Click-through has no entry in these menus, so there is no shortcut text to update.
    case HotKeyCommand::ClickThrough:
        return;
    }
}

// Call it once for each budget, when the budget is made: a second call would connect again and
// tell the user twice about the same pictures.
void MyController::watchBudget(RequestBudget *budget)
{
    connect(budget, &RequestBudget::over, this, [this](int leftOut) {
        qCInfo(lcApp) << leftOut << "pictures of one request left out";
        notify(tr("One request opens at most %1 snaps: %2 more pictures were left out.")
                   .arg(RequestBudget::kMaxSnaps)
                   .arg(leftOut));
    });
}

// Opens the files at once, then starts captures, then reads the clipboard. The answer says whether
// every picture asked for was opened; it does not wait for a capture, nor does a capture change
// it.
void MyController::handleRequest(const InstanceRequest &request, QObject *connection,
                                 const Answer &answered)
{
    if (restoring_) {
        // The connection may close while the request is held. The QPointer then turns null, and
        // the replayed request is handled like one without a connection, with a budget of its own.
        heldRequests_.append([this, request, guard = QPointer(connection), answered] {
            handleRequest(request, guard.data(), answered);
        });
        return;
    }
    // A request spread over several frames of one connection has one bound; this start's own
    // is over once handled.
    RequestBudget own;
    // Three cases: no connection uses the local budget, a connection seen before brings its budget
    // along, and a new connection gives null and gets one made below. Only the first and last
    // still need watching.
    RequestBudget *budget = connection ? RequestBudget::of(connection) : &own;
    if (!budget) {
        budget = new RequestBudget(connection);
        watchBudget(budget);
    } else if (budget == &own) {
        watchBudget(budget);
    }
    bool opened = true;
    // Several files at once cascade instead of lying exactly on one another.
    int shown = 0;
    for (const QString &file : request.files) {
        // The loop goes on after a refusal, so take() is asked for every file and not just for the
        // first one over the bound.
        if (!budget->take()) {
            opened = false;
            continue;
        }
        const bool ok = openSnapOf(file, SnapOrigin::File, shown) != nullptr;
        // Only opened files move the cascade on. For a good file, a broken one and another good
        // one, the positions are 0, 1 and 1, so the failure leaves no gap, while opened ends up
        // false.
        shown += ok ? 1 : 0;
        opened &= ok;
    }
    if (request.capture)
        excuteSnap(nullptr);
    if (request.captureAgain)
        captureAgain();
    if (request.clipboard) {
        // The local budget ends with this call, but the clipboard's content may arrive later, so
        // only a connection's budget is passed on. The answer waits as well, and is true only if
        // both the files and the clipboard's pictures opened.
        snapFromClipboard(connection ? budget : nullptr, [opened, answered](bool fromClipboard) {
            if (answered)
                answered(opened && fromClipboard);
        });
    } else if (answered) {
        answered(opened);
    }
}

void MyController::snapFromClipboard(RequestBudget *budget, const Answer &answered)
{
    const std::optional<QString> folder = captureDirectory();
    // No read is started without a folder, so clipboardRead() will not run for this request and
    // the answer has to be given here.
    if (!folder) {
        notify(tr("The capture folder cannot be used, so the clipboard's picture was not opened."));
        if (answered)
            answered(false);
        return;
    }
    // Queued before the read starts, so that the waiter is in the list when the reader reports
    // back, however soon that is.
    clipboardWaiters_.append({budget, answered});
    clipboardReader_->read(*folder);
}

void MyController::clipboardRead(const ClipboardSnaps &snaps)
{
    // Takes all the waiters at once and leaves an empty list, so a request made from here on waits
    // for the next read instead of being answered with this one.
    const QList<ClipboardWaiter> waiters = std::exchange(clipboardWaiters_, {});
    bool opened = snaps.refusal.isEmpty();
    if (!opened)
        notify(snaps.refusal);
    RequestBudget own;
    // One result serves all waiters, so the first one's budget counts for it. If that waiter
    // brought none, or its budget has gone with its connection, a local one bounds this read.
    RequestBudget *budget =
        !waiters.isEmpty() && waiters.first().budget ? waiters.first().budget.data() : &own;
    if (budget == &own)
        watchBudget(budget);
    if (!snaps.capturePath.isEmpty() && budget->take()) {
        qCInfo(lcApp).noquote()
            << QStringLiteral("clipboard picture kept as '%1'").arg(snaps.capturePath);
        // Wrapped as a capture so that the clipboard's picture goes the way of a screenshot:
        // placed, saved automatically if so set, and added to the history.
        Capture kept;
        kept.path = snaps.capturePath;
        kept.name = snaps.captureName;
        kept.hasShadow = capture_->snapHasShadow();
        opened &= openCaptured(kept);
    }
    // Cascaded as files named on the command line are.
    int shown = 0;
    for (const QString &file : snaps.files) {
        if (!budget->take()) {
            opened = false;
            continue;
        }
        // Files named on the clipboard only become snaps. Unlike the picture above they do not
        // pass through openCaptured(), so they get no automatic save or history entry here.
        const bool ok = openSnapOf(file, SnapOrigin::Capture, shown);
        shown += ok ? 1 : 0;
        opened &= ok;
    }
    // All waiters get the same result. Those from a menu or a hot key left no callback and are
    // skipped.
    for (const ClipboardWaiter &waiter : waiters)
        if (waiter.answered)
            waiter.answered(opened);
}

void MyController::handleLaunch(const InstanceRequest &request, QObject *connection,
                                const Answer &answered)
{
    // The launch is held as a whole, not passed on to handleRequest(), so that an empty one also
    // opens its window only after the snaps are back.
    if (restoring_) {
        heldRequests_.append([this, request, guard = QPointer(connection), answered] {
            handleLaunch(request, guard.data(), answered);
        });
        return;
    }
    // Launched again with nothing to do, as from an application menu: the user wants to see
    // Floatcap, which may have no tray icon to show itself by.
    if (!request.capture && !request.captureAgain && !request.clipboard &&
        request.files.isEmpty()) {
        openWindow(nullptr);
        if (answered)
            answered(true);
        return;
    }
    handleRequest(request, connection, answered);
}

bool MyController::applicationOpenFile(QObject *, const QString &fileName)
{
    return openSnapOf(fileName, SnapOrigin::File) != nullptr;
}

void MyController::excuteSnap(QObject *)
{
    qCInfo(lcApp) << "capture asked for";
    // The hot key again, while a capture waits out its delay, calls it off; while it waits for
    // the desktop's dialog or the overlay, the user is told so.
    if (capture_->isCountingDown()) {
        capture_->cancel();
        return;
    }
    capture_->excuteSnap();
}

void MyController::captureAgain()
{
    qCInfo(lcApp) << "capture of the same area asked for";
    if (capture_->isCountingDown()) {
        capture_->cancel();
        return;
    }
    // Asked before the call, as the capture may itself set the last region.
    const bool again = capture_->hasLastRegion();
    // The call stands first so that it runs even when there is no earlier region; with the
    // operands swapped it would be skipped then. Only a started capture that had a region to
    // repeat makes the next snap take over the old position.
    againPending_ = capture_->captureAgain() && again;
}

// Call it for each new capture's snap, once its window exists: it uses up the pending repeat and
// records the position for the next one.
void MyController::placeCaptured(SnapWindow *snap)
{
    // A capture of the same area opens where the last one's snap opened.
    if (againPending_ && lastCapturedFrame_)
        snap->setFrameOrigin(lastCapturedFrame_->topLeft());
    againPending_ = false;
    // Read after the move, so a row of repeats keeps to one place. It is where the snap opened,
    // not where it was dragged: opened at (100, 80) and dragged to (400, 300), it makes the next
    // repeat open at (100, 80) again.
    lastCapturedFrame_ = snap->frame();
}

void MyController::openPicture(const Capture &capture)
{
    // Shown while the tool writes the file; the history entry waits for the file.
    const QString path = capture.path;
    Settings::setCapturePath(path);
    const Snaps snaps = openSnap(capture);
    if (!snaps.window) {
        // Reported even though there is no snap, since the capture side waits for this word before
        // it takes the overlay away.
        capture_->pictureShown(path);
        if (!snaps.refusal.isEmpty())
            notify(snaps.refusal);
        return;
    }
    // The tool's overlay stays until the snap can take its place.
    const auto shown = [this, path] { capture_->pictureShown(path); };
    // Both signals are needed: a snap closed before its first frame would otherwise leave the
    // overlay up. Each connection fires once by itself, so a snap that is shown and later closed
    // reports the same path twice.
    connect(snaps.window, &SnapWindow::firstFrameShown, this, shown, Qt::SingleShotConnection);
    connect(snaps.window, &QObject::destroyed, this, shown, Qt::SingleShotConnection);
    keeper_->watch(snaps.window);
    connect(snaps.window, &QObject::destroyed, this, &MyController::trimSoon);
    qCInfo(lcApp).noquote() << "snap of" << path << "shown from memory";
    placeCaptured(snaps.window);
    autoSave(snaps.window);
}

void MyController::captureWritten(const Capture &capture, bool shown)
{
    // No snap was made from memory, so the file is opened now, and openCaptured() does the
    // placing, saving and history as well.
    if (!shown) {
        openCaptured(capture);
        return;
    }
    // One open file serves the clipboard and the history entry.
    const HeldFile file = HeldFile::open(capture.path);
    clipboardFileWritten(capture.path, file);
    // A file that could not be opened gets no history entry, while the snap already on screen
    // stays.
    if (!file.isNull())
        addHistory(file, capture.name);
}

bool MyController::openCaptured(const Capture &capture)
{
    // The snap decodes the file; a file that does not decode makes no snap and no entry.
    SnapWindow *snap =
        openSnapOf(capture.path, SnapOrigin::Capture, 0, &capture.placement, capture.hasShadow);
    if (!snap)
        return false;
    placeCaptured(snap);
    autoSave(snap);
    if (const HeldFile file = HeldFile::open(capture.path); !file.isNull())
        addHistory(file, capture.name);
    return true;
}

void MyController::addHistory(const HeldFile &file, const QString &captureName)
{
    history_->addHistory(file, captureName);
}

void MyController::trimSoon()
{
    trim_->start();
}

void MyController::clearHistory(QObject *)
{
    history_->clearHistory();
}

// Opens a history entry again. It does not go through openCaptured(), so reopening neither adds a
// second entry nor saves the picture again.
bool MyController::capture(const QString &path)
{
    return openSnapOf(path, SnapOrigin::Capture) != nullptr;
}

// The common way from a file to a snap. It tells the user of a refusal itself, so callers only
// need to test for null. The placement is copied during the call, so a pointer to a caller's local
// is enough.
SnapWindow *MyController::openSnapOf(const QString &path, SnapOrigin origin, int cascade,
                                     const PicturePlacement *placement,
                                     std::optional<bool> hasShadow)
{
    Settings::setCapturePath(path);
    // Without a given shadow the current capture setting decides. A capture passes its own value,
    // so a setting changed since does not affect it.
    const Snaps snaps = openSnap(path, hasShadow.value_or(capture_->snapHasShadow()), origin,
                                 cascade, placement ? *placement : PicturePlacement{});
    if (!snaps.window) {
        // No window and no refusal text is possible too: the caller gets null and nothing is
        // shown.
        if (!snaps.refusal.isEmpty())
            notify(snaps.refusal);
        return nullptr;
    }
    keeper_->watch(snaps.window);
    // A closed snap frees its picture, so its end is a good moment to hand memory back.
    connect(snaps.window, &QObject::destroyed, this, &MyController::trimSoon);
    return snaps.window;
}

void MyController::autoSave(SnapWindow *snap)
{
    if (snap && Settings::intValue(Settings::Key::AutoSave) != 0)
        snap->doQuickSave();
}

// Leaves everything after opening to the caller: the keeper does not watch this snap, and a
// refusal is returned instead of shown.
Snaps MyController::init(const QString &path, bool hasShadow)
{
    return openSnap(path, hasShadow);
}

void MyController::onSelectOpen(QObject *)
{
    const QString filter = tr("Images (%1)").arg(imageFilePatterns(openedImageFormats()));
    QFileDialog dialog(nullptr, tr("Open Image"), QDir::homePath(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    AboveWhileActive::of(&dialog)->raise();
    // exec() runs an event loop of its own, so hot keys and requests are still handled while the
    // dialog is open. Cancelling opens nothing.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        openSnapOf(dialog.selectedFiles().constFirst(), SnapOrigin::File);
}

void MyController::setStatusBar()
{
    if (Settings::intValue(Settings::Key::IsMenubar) != 0)
        showStatusBar();
    else
        removeStatusBar();
}

void MyController::showStatusBar()
{
    if (statusItem_)
        return; // at most one tray icon
    statusItem_ = std::make_unique<QSystemTrayIcon>();
    statusItem_->setIcon(namedImage(QStringLiteral("cut")));
    statusItem_->setToolTip(QStringLiteral("Floatcap"));
    statusItem_->setContextMenu(menu_.get());
    connect(statusItem_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A plain click opens the same menu that the tray shows for a context click.
                if (reason == QSystemTrayIcon::Trigger)
                    menu_->popup(QCursor::pos());
            });
    histories_->setMenu(historiesMenu_.get());
    // Shown last, when icon, menu and click handler are all in place.
    statusItem_->show();
}

void MyController::removeStatusBar()
{
    if (!statusItem_)
        return;
    statusItem_->hide();
    // The menu belongs to the controller and outlives the icon, so that it can be given to the
    // next one.
    statusItem_->setContextMenu(nullptr);
    // A null pointer is how the rest of the class knows that there is no icon: the highlight
    // handlers and notify() test for it, and showStatusBar() makes a new one.
    statusItem_.reset();
}

void MyController::toggleMenuBar(QObject *sender)
{
    // A mixed box gives -1 and so counts as on.
    if (senderValue(sender) != 0)
        showStatusBar();
    else
        removeStatusBar();
}

void MyController::setAutohideMainWindow()
{
    if (Settings::intValue(Settings::Key::IsAutohide) != 0)
        hidesOnDeactivate_ = true;
    else
        openWindow(nullptr);
}

void MyController::toggleAutohide(QObject *sender)
{
    // Takes effect at the next loss of focus; a window already open is not hidden here.
    hidesOnDeactivate_ = senderValue(sender) != 0;
}

void MyController::activateApplication()
{
    // Hidden windows stay hidden. Preferences comes last, so it ends up in front when both are
    // open.
    for (QWidget *w : {window_.get(), preferences_->window()}) {
        if (w && w->isVisible()) {
            w->raise();
            w->activateWindow();
        }
    }
}

void MyController::openWindow(QObject *)
{
    // Brings the buttons for the snaps up to date before the window is seen.
    snapsCommands_->refresh();
    bringToFront(window_.get());
}

void MyController::openPereferecesWindow(QObject *)
{
    // The values are read afresh at each opening. The login state comes from the login item itself
    // and not from the settings.
    preferences_->load(isEnableLoginItem());
    bringToFront(preferences_->window());
}

void MyController::openAboutPanel(QObject *)
{
    auto *box = new QMessageBox(
        QMessageBox::NoIcon, tr("About Floatcap"),
        tr("<h3>Floatcap %1</h3>"
           "<p>Screenshots that float above your windows.</p>"
           "<p>Copyright © 2026 the Floatcap developers.<br>"
           "Licensed under the GNU General Public License, "
           "version 3 or later.</p>"
           "<p><a href=\"%2\">Help and support</a></p>")
            .arg(QCoreApplication::applicationVersion(), defaultSupportUrl().toString()));
    // The box has no parent and is not kept in a member, so closing it is what frees it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::RichText);
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    box->setIconPixmap(namedPixmap(QStringLiteral("cut"), QSize(64, 64), box->devicePixelRatioF()));
    box->setObjectName(QStringLiteral("aboutPanel"));
    bringToFront(box);
}

void MyController::openMenuWindow(QObject *)
{
    activateApplication();
}

void MyController::openSnapWindow(QObject *)
{
    activateApplication();
}

void MyController::openHistoryMenu(QObject *) {}

void MyController::openSupportPage(QObject *)
{
    const QString setting = Settings::text(Settings::Key::SupportUrl);
    const QUrl url = setting.isEmpty() ? defaultSupportUrl() : QUrl(setting);
    qCInfo(lcApp).noquote() << "opening" << url.toString();
    const QString cannot =
        tr("The help page could not be opened: no web browser was found to show it.");
    // Checked here so that a missing page is told as such and not as a missing browser. Web
    // addresses skip the test.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        qCWarning(lcApp).noquote() << "the help page is missing:" << url.toLocalFile();
        notify(tr("The help page could not be opened: it is missing from this installation."));
        return;
    }
    // xdg-open says when nothing can show the page, which Qt's own opener does not; the URL
    // goes to it as one argument, no shell between.
    auto *opener = new QProcess(this);
    // Puts error output into the same stream, so the readAll() below also catches what xdg-open
    // complains about.
    opener->setProcessChannelMode(QProcess::MergedChannels);
    connect(opener, &QProcess::finished, this,
            [this, opener, cannot](int code, QProcess::ExitStatus status) {
                // Deletion waits for the event loop, so the output can still be read below.
                opener->deleteLater();
                if (status == QProcess::NormalExit && code == 0)
                    return;
                qCWarning(lcApp).noquote() << "xdg-open failed with status" << code << ":"
                                           << QString::fromLocal8Bit(opener->readAll()).trimmed();
                notify(cannot);
            });
    connect(opener, &QProcess::errorOccurred, this,
            [this, opener, url, cannot](QProcess::ProcessError error) {
                // Other errors, such as a crash, are followed by finished, which deals with them.
                // A process that never started sends no finished, so this handler has to do the
                // cleaning up and the fallback.
                if (error != QProcess::FailedToStart)
                    return;
                opener->deleteLater();
                // Without xdg-open on the system, Qt's own opener is the second try, and the user
                // hears of it only if that fails as well.
                if (!QDesktopServices::openUrl(url)) {
                    qCWarning(lcApp).noquote() << "no program opens" << url.toString();
                    notify(cannot);
                }
            });
    opener->start(QStringLiteral("xdg-open"), {url.toString()});
}

void MyController::check(QObject *sender)
{
    // The mixed state is handed on as -1, not folded into on or off.
    applyLoginCheck(*loginItems_, senderValue(sender));
}

void MyController::enableLoginItem()
{
    loginItems_->enableLoginItem();
}

void MyController::disableLoginItem()
{
    loginItems_->disableLoginItem();
}

bool MyController::isEnableLoginItem()
{
    return loginItems_->isEnableLoginItem();
}

void MyController::checkAutoLoginItem(QObject *) {}

void MyController::toggleLaunchAtLogin(QObject *) {}

void MyController::notify(const QString &message)
{
    qCInfo(lcApp).noquote() << "notice:" << message;
    // All three are needed: an icon of ours, a tray host to show it, and a host that can display
    // messages. Otherwise the text goes into the main window.
    if (statusItem_ && QSystemTrayIcon::isSystemTrayAvailable() &&
        QSystemTrayIcon::supportsMessages()) {
        statusItem_->showMessage(QStringLiteral("Floatcap"), message,
                                 namedImage(QStringLiteral("cut")));
        return;
    }
    // Without a tray host a message would go nowhere: the main window shows it.
    if (!notice_)
        return;
    notice_->setText(message);
    notice_->show();
    openWindow(this);
    // A wrapped label does not make its window taller: the window takes the height the whole
    // notice needs at its width.
    if (QLayout *layout = window_->layout()) {
        // Makes the layout take in the new text before it is measured.
        layout->activate();
        const int width = std::max(window_->width(), window_->sizeHint().width());
        // The window only grows. At 400 by 300, with a hinted width of 420 and a notice that needs
        // 340 at that width, it becomes 420 by 340; if 260 were enough, the height would stay 300.
        window_->resize(width, std::max(window_->height(), layout->totalHeightForWidth(width)));
    }
}
