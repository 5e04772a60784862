#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The desktop portal's GlobalShortcuts interface, the hot key of Wayland sessions that offer
// it: one session with one shortcut, "capture", preferring Ctrl+Shift+5. Each step is answered
// through the Response signal of its Request object, subscribed to before the call.
class GlobalShortcutsPortal : public QObject
{
    Q_OBJECT
public:
    explicit GlobalShortcutsPortal(QObject *parent = nullptr);

    void bind();

signals:
    void bound(const QString &trigger);
    void unavailable(const QString &reason);
    void activated();

private Q_SLOTS:
    void sessionCreated(uint code, const QVariantMap &results);
    void shortcutsBound(uint code, const QVariantMap &results);
    void shortcutActivated(const QDBusMessage &signal);

private:
    // Calls a portal method whose answer comes as a Response on a request of this token.
    void request(const QString &method, const QList<QVariant> &arguments, const QString &token,
                 const char *responseSlot);
    void fail(const QString &reason);

    QString sessionHandle_;
    QString requestPath_;
    bool finished_ = false;
};
