// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct Capture;
struct PicturePlacement;
struct Snaps;
enum class SnapOrigin;
class QTimer;
class QAction;
class QCheckBox;
class QImage;
class QLabel;
class QMenu;
class SnapWindow;
class QSystemTrayIcon;
class QWidget;
class HotKeys;
enum class HotKeyCommand;
class LoginItems;
class PreferencesWindow;
class HistoryMenu;
class HeldFile;
class CaptureCommand;
class Keeper;
class SnapsCommands;
class OutOfTheWay;
class ClipboardSnapReader;
class RequestBudget;
struct ClipboardSnaps;
struct InstanceRequest;

// The application's controller: start-up, settings registration, the hot key, the tray
// icon and its menu, the main, preferences and about windows, and the commands they send.
class MyController : public QObject
{
    Q_OBJECT
public:
    // Called once for a request, maybe later: false when a picture of it did not open (the
    // user was told).
    using Answer = std::function<void(bool opened)>;

    explicit MyController(QObject *parent = nullptr);
    ~MyController() override;

    // Opens the snap of the picture at `path`, casting a shadow when `hasShadow`. No window
    // when the picture could not be opened; the refusal then tells the user why.
    static Snaps init(const QString &path, bool hasShadow);

    // Starts a snap of the file at path; false when there is no file or it does not decode.
    bool capture(const QString &path);

public Q_SLOTS:
    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    bool applicationOpenFile(QObject *application, const QString &fileName);
    // The request of this start, or one from another floatcap over `connection`, which lives
    // while that one is connected. One request opens at most RequestBudget::kMaxSnaps snaps.
    void handleRequest(const InstanceRequest &request, QObject *connection = nullptr,
                       const Answer &answered = {});
    // A request from another floatcap started meanwhile.
    void handleLaunch(const InstanceRequest &request, QObject *connection, const Answer &answered);

    void excuteSnap(QObject *sender);
    // Opens the clipboard's picture, or the picture files it names, as snaps, once the program
    // holding it has answered; answered false (and the user told) when it holds none. A
    // request while one waits is folded into it; `budget`, when given, bounds what it opens.
    void snapFromClipboard(RequestBudget *budget = nullptr, const Answer &answered = {});
    void onSelectOpen(QObject *sender);
    void clearHistory(QObject *sender);
    void addHistory(const HeldFile &file, const QString &captureName);

    void setStatusBar();
    void showStatusBar();
    void removeStatusBar();
    void toggleMenuBar(QObject *sender);
    void setAutohideMainWindow();
    void toggleAutohide(QObject *sender);
    void openWindow(QObject *sender);
    void openPereferecesWindow(QObject *sender);
    void openAboutPanel(QObject *sender);
    void openMenuWindow(QObject *sender);
    void openSnapWindow(QObject *sender);
    void openHistoryMenu(QObject *sender);
    void openSupportPage(QObject *sender);

    void check(QObject *sender);
    void enableLoginItem();
    void disableLoginItem();
    bool isEnableLoginItem();
    void checkAutoLoginItem(QObject *sender);
    void toggleLaunchAtLogin(QObject *sender);

private:
    void loadMainInterface();
    void buildMenus();
    void buildMainWindow();
    void buildPreferencesWindow();
    // A capture's snap from its picture in memory, then its file for the history.
    void openPicture(const Capture &capture);
    void captureWritten(const Capture &capture, bool shown);
    // A capture's snap from its file, where the capture tool saw the picture lie (a Wayland
    // session's snaps open there), and its history entry.
    bool openCaptured(const Capture &capture);
    void hotKeyPressed(HotKeyCommand command);
    // The key in force of a command, in the menu and the main window.
    void showHotKey(HotKeyCommand command, std::optional<QKeyCombination> chord);
    void activateApplication();
    // The rest of the start once the remembered snaps are back.
    void finishLaunching();
    void notify(const QString &message);
    // With auto_save on, a new capture's snap is quick saved as it opens.
    static void autoSave(SnapWindow *snap);
    // The last capture's area again; an ordinary capture when there was none.
    void captureAgain();
    void placeCaptured(SnapWindow *snap);
    // capture() of a picture from `origin`; `cascade` and `placement` as for openSnap(); the
    // shadow as the last capture read it unless `hasShadow` says. The snap, or null.
    SnapWindow *openSnapOf(const QString &path, SnapOrigin origin, int cascade = 0,
                           const PicturePlacement *placement = nullptr,
                           std::optional<bool> hasShadow = std::nullopt);
    // After a snap closed or a capture was filed: freed memory goes back to the system soon.
    void trimSoon();
    void clipboardRead(const ClipboardSnaps &snaps);
    // Tells the user what a request left out.
    void watchBudget(RequestBudget *budget);

    // Outlets of the main interface.
    std::unique_ptr<QMenu> menu_;
    QAction *histories_ = nullptr;
    std::unique_ptr<QMenu> historiesMenu_;
    std::unique_ptr<QWidget> window_;
    QLabel *notice_ = nullptr; // in the main window, for notices where no tray shows them
    PreferencesWindow *preferences_ = nullptr;

    // The tray icon, while one is shown.
    std::unique_ptr<QSystemTrayIcon> statusItem_;

    HotKeys *hotKeys_ = nullptr;
    QAction *captureAction_ = nullptr;
    bool hidesOnDeactivate_ = false;

    HistoryMenu *history_ = nullptr;
    CaptureCommand *capture_ = nullptr;
    Keeper *keeper_ = nullptr;
    QPointer<QAction> captureAgainAction_;
    // A capture of the same area is on its way; where the last capture's snap opened.
    bool againPending_ = false;
    std::optional<QRectF> lastCapturedFrame_;
    SnapsCommands *snapsCommands_ = nullptr;
    std::unique_ptr<LoginItems> loginItems_;
    std::unique_ptr<OutOfTheWay> outOfTheWay_;
    QTimer *trim_ = nullptr;

    ClipboardSnapReader *clipboardReader_ = nullptr;
    struct ClipboardWaiter
    {
        QPointer<RequestBudget> budget;
        Answer answered;
    };
    QList<ClipboardWaiter> clipboardWaiters_;
    // Requests that came while the remembered snaps were coming back: handled after them, so
    // that their snaps lie above the remembered ones.
    bool restoring_ = false;
    QList<std::function<void()>> heldRequests_;
};
