// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// One call of a desktop portal method that answers through the Response signal of a Request
// object. The handle token fixes the request's path before the call, so that Response is
// subscribed to first and a quick answer is not missed; a portal that answers on a path of
// its own choosing is followed there.
class PortalRequest : public QObject
{
    Q_OBJECT
public:
    explicit PortalRequest(QObject *parent = nullptr);
    ~PortalRequest() override;

    // Calls `method` of the portal's `interface` with `arguments` and then `options`, which
    // gets handle_token set to `token`.
    void call(const QString &interface, const QString &method, const QList<QVariant> &arguments,
              QVariantMap options, const QString &token);
    // Takes the request back while the portal still waits (its dialog closes); waits for the
    // portal to have it, as the caller may be about to exit.
    void close();
    // The request's object path, once called; empty after the answer.
    QString path() const { return path_; }

Q_SIGNALS:
    // The portal's answer; the request listens no more.
    void responded(uint code, const QVariantMap &results);
    // The call itself failed: the D-Bus error's message.
    void callFailed(const QString &message);

private Q_SLOTS:
    void response(uint code, const QVariantMap &results);

private:
    void listenOn(const QString &path);

    QString path_;
};
