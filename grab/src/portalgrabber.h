// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grab/grabber.h"
#include "grab/portalfile.h"

#include <QDateTime>
#include <QPointer>
#include <QVariantMap>

class PortalRequest;

namespace grab {

// The desktop portal's Screenshot interface, for Wayland sessions. An interactive request
// lets the portal's own dialog do the picking.
class PortalGrabber : public Grabber
{
    Q_OBJECT
public:
    explicit PortalGrabber(QObject *parent = nullptr);

    QString name() const override { return QStringLiteral("portal"); }
    Capabilities capabilities() const override;
    void requestGrab(const GrabRequest &request) override;
    void finish(bool pictureUsed) override;
    void abandon() override;

private:
    void callScreenshot(bool interactive);
    void response(uint code, const QVariantMap &results);
    void failLater(const QString &reason);

    Picker picker_ = Picker::Portal;
    bool answered_ = false;
    bool interactive_ = false;
    QPointer<PortalRequest> request_;
    QDateTime requestStart_;
    QString portalFile_;      // the portal's own copy of the picture, removed once used
    bool named_ = false;      // the answer named a file
    SeenFiles seenBefore_;    // what stood at GNOME's name for its picture before the request
    QString createdPictures_; // the Pictures folder, when made for the portal
};

} // namespace grab
