// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <platform/clipboardpictures.h>

#include <QObject>
#include <QString>

#include <memory>

// What one reading of the clipboard found.
struct ClipboardReading
{
    enum class Outcome {
        Read,     // `pictures` holds what opens as snaps, maybe nothing
        NoAnswer, // the program holding the clipboard did not answer in time
        TooLarge, // its picture is beyond Floatcap's picture limits, judged before it came
        Failed,   // no connection to the display
    };
    Outcome outcome = Outcome::Read;
    ClipboardPictures pictures;
    QString detail; // for the log: what was offered and taken, or why nothing was
};

// Reads the clipboard's picture, or the picture files it names, without the GUI thread
// waiting on the program that holds it: each answer of that program has kAnswerMs to come.
// One backend per platform behind this face, each on a connection of its own on a worker
// thread: in a Wayland session the compositor's data-control protocol where it has one (KWin,
// sway, wlroots), which sees every program's clipboard; else the X11 selection (also under
// XWayland, whose picture of a Wayland program's clipboard may be stale); Qt's clipboard
// where neither is.
class ClipboardReader : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAnswerMs = 2000;

    // The reader for the platform Qt runs on.
    static std::unique_ptr<ClipboardReader> create();
    ~ClipboardReader() override;

    // Starts a reading; while one is under way a second request joins it, and the one
    // finished() answers both.
    virtual void read() = 0;
    virtual bool isReading() const = 0;

Q_SIGNALS:
    void finished(const ClipboardReading &reading);

protected:
    using QObject::QObject;
};
