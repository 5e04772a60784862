#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The desktop portal's GlobalShortcuts interface, the hot key of Wayland sessions that offer
// it: one session with one shortcut, "capture", preferring Ctrl+Shift+5. Each step is a
// PortalRequest.
class GlobalShortcutsPortal : public QObject
{
    Q_OBJECT
public:
    explicit GlobalShortcutsPortal(QObject *parent = nullptr);

    void bind();

Q_SIGNALS:
    void bound(const QString &trigger);
    void unavailable(const QString &reason);
    void activated();

private Q_SLOTS:
    void shortcutActivated(const QDBusMessage &signal);

private:
    using Step = void (GlobalShortcutsPortal::*)(uint code, const QVariantMap &results);
    // Calls a portal method; its answer goes to `next`.
    void request(const QString &method, const QList<QVariant> &arguments,
                 const QVariantMap &options, const QString &token, Step next);
    void sessionCreated(uint code, const QVariantMap &results);
    void shortcutsBound(uint code, const QVariantMap &results);
    void fail(const QString &reason);

    QString sessionHandle_;
    bool finished_ = false;
};
