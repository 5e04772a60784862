// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

struct InstanceRequest;

// org.freedesktop.Application (the interface desktop entries with DBusActivatable name) at
// /org/floatcap/Floatcap under the bus name org.floatcap.Floatcap, so that a desktop or a
// script reaches the running floatcap without starting a second Qt program. Each call becomes
// the request a second floatcap would hand over on the single-instance socket.
class ApplicationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationService(QObject *parent = nullptr);

    // Exports the object and asks for the name without waiting for the bus's answer.
    void start();

    // The request a call stands for; nothing (with a log line) for what is not expected.
    static std::optional<InstanceRequest> actionRequest(const QString &name);
    static std::optional<QString> localPath(const QString &uri);

Q_SIGNALS:
    void requested(const InstanceRequest &request);

public Q_SLOTS:
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    void ActivateAction(const QString &name, const QVariantList &parameter,
                        const QVariantMap &platformData);
};
