// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusMessage>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The desktop portal's GlobalShortcuts interface, the hot keys of Wayland sessions that offer
// it: one session with a shortcut for each command that has a key ("capture", "clipboard"),
// preferring the user's hot key. Each step is a PortalRequest. The desktop may give a shortcut
// another key, and the user may change it in the desktop's own dialog; triggerChanged tells
// what the desktop says it is.
class GlobalShortcutsPortal : public QObject
{
    Q_OBJECT
public:
    explicit GlobalShortcutsPortal(QObject *parent = nullptr);

    // Offers the shortcut `id` preferring `preferredTrigger`, in the portal's spelling
    // ("CTRL+SHIFT+5"); an empty trigger withdraws it. The first offers of a turn of the event
    // loop are bound together; a later one asks once more, and the desktop may keep the key it
    // has.
    void offer(const QString &id, const QString &preferredTrigger);
    // Whether the portal offers its dialog for changing the key (version 2 and later).
    bool canConfigure() const { return version_ >= 2; }
    void configure();

Q_SIGNALS:
    // The capture's key as the desktop names it.
    void bound(const QString &trigger);
    void unavailable(const QString &reason);
    void activated(const QString &id);
    void triggerChanged(const QString &id, const QString &trigger);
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
    void bind();
    void rebind();
    void tellTriggers(const QVariant &shortcuts);

    QString sessionHandle_;
    QMap<QString, QString> preferredTriggers_; // by shortcut id
    bool binding_ = false;
    uint version_ = 0;
    int generation_ = 0;
    bool finished_ = false;
};
