// SPDX-License-Identifier: GPL-3.0-or-later
#include "nullgrabber.h"

#include <QTimer>

namespace grab {

NullGrabber::NullGrabber(QString reason, QObject *parent)
    : Grabber(parent), reason_(std::move(reason))
{}

void NullGrabber::requestGrab(const GrabRequest &)
{
    // Queued on the event loop, so that failed() comes after requestGrab() has returned, not from
    // inside it.
    QTimer::singleShot(0, this, [this] { Q_EMIT failed(reason_); });
}

} // namespace grab
