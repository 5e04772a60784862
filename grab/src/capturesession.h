// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grab/arguments.h"
#include "grab/grabber.h"

#include <platform/picturehandoff.h>

#include <QObject>

#include <memory>

namespace grab {

class Countdown;
class EscapeKey;
class InteractiveSelection;
class NotifiedWait;
class Shutter;
struct Choice;

// One run of the tool: wait, grab, let the user pick when asked to, write the file.
class CaptureSession : public QObject
{
    Q_OBJECT
public:
    CaptureSession(GrabArguments arguments, Grabber *grabber, QObject *parent = nullptr);
    ~CaptureSession() override;
    void start();
    // The tool is told to stop (SIGTERM): the desktop's waiting dialog is taken back.
    void stop();

Q_SIGNALS:
    void finished(int exitStatus);

private:
    void grabNow();
    void taken(const Snapshot &snapshot);
    void chosen(const Snapshot &snapshot, const Choice &choice);
    void write(const QImage &picture, std::optional<double> dotsPerInch);
    // Until floatcap says the picture handed over shows, for a moment at most.
    void awaitShown(int socket);
    void end(int status, const QString &message = {});
    // Where the picture lay on the screen, and where the pointer was, for floatcap to place
    // its snap: handed over with the picture, and said on standard output when the file is
    // written.
    void remember(const Snapshot &snapshot, const QRect &rect, std::optional<QPoint> pointer);

    GrabArguments arguments_;
    Grabber *grabber_;
    std::unique_ptr<Shutter> shutter_;
    std::unique_ptr<Countdown> countdown_;
    std::unique_ptr<EscapeKey> escape_;
    std::unique_ptr<NotifiedWait> notifiedWait_;
    std::unique_ptr<InteractiveSelection> selection_;
    bool ended_ = false;
    PicturePlacement placement_;
};

} // namespace grab
