#pragma once

#include "grab/grabber.h"

#include <QVariantMap>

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

private:
    void callScreenshot(bool interactive);
    void response(uint code, const QVariantMap &results);
    void failLater(const QString &reason);

    Picker picker_ = Picker::Portal;
    bool answered_ = false;
};

} // namespace grab
