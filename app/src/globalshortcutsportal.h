#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The desktop portal's GlobalShortcuts interface, the hot key of Wayland sessions that offer
// it: one session with one shortcut, "capture", preferring the user's hot key. Each step is a
// PortalRequest. The desktop may give the shortcut another key, and the user may change it in
// the desktop's own dialog; triggerChanged tells what the desktop says it is.
class GlobalShortcutsPortal : public QObject
{
    Q_OBJECT
public:
    explicit GlobalShortcutsPortal(QObject *parent = nullptr);

    // preferredTrigger in the portal's spelling, "CTRL+SHIFT+5".
    void bind(const QString &preferredTrigger);
    // Asks once more, preferring another key; the desktop may keep the one it has.
    void rebind(const QString &preferredTrigger);
    // Whether the portal offers its dialog for changing the key (version 2 and later).
    bool canConfigure() const { return version_ >= 2; }
    void configure();

Q_SIGNALS:
    void bound(const QString &trigger);
    void unavailable(const QString &reason);
    void activated();
    void triggerChanged(const QString &trigger);
    void configurableChanged(bool configurable);

private Q_SLOTS:
    void shortcutActivated(const QDBusMessage &signal);
    void shortcutsChanged(const QDBusMessage &signal);

private:
    using Step = void (GlobalShortcutsPortal::*)(uint code, const QVariantMap &results);
    // Calls a portal method; its answer goes to `next`.
    void request(const QString &method, const QList<QVariant> &arguments,
                 const QVariantMap &options, const QString &token, Step next);
    void sessionCreated(uint code, const QVariantMap &results);
    void shortcutsBound(uint code, const QVariantMap &results);
    void fail(const QString &reason);
    void createSession();
    void bindShortcuts();
    void readVersion();

    QString sessionHandle_;
    QString preferredTrigger_;
    uint version_ = 0;
    int generation_ = 0;
    bool finished_ = false;
};
