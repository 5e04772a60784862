// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grab/grabber.h"

namespace grab {

// The last resort: there is no way to grab the screen here, and it says why.
class NullGrabber : public Grabber
{
    Q_OBJECT
public:
    explicit NullGrabber(QString reason, QObject *parent = nullptr);
    QString name() const override { return QStringLiteral("none"); }
    Capabilities capabilities() const override { return {}; }
    void requestGrab(const GrabRequest &request) override;

private:
    QString reason_;
};

} // namespace grab
