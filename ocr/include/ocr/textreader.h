// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>
#include <QImage>
#include <QString>

// Reading the words of a picture, offline. One engine serves the whole process: it is made
// at the first reading and kept; readings run one after another on its own thread, each
// page's lines on helper engines beside it, made for that reading.
namespace ocr {

// False when the English language data is missing: nothing can be read then.
bool isAvailable();
// The Debian package that brings it.
QString requiredPackage();

// The seconds a reading may take before it gives up: ocr_time_limit, 30 when unset. The
// reading itself stops within a few words past it; the layout of a huge picture, which comes
// first, cannot be stopped, so whoever waits for a reading gives up at this time itself.
int timeLimit();

// How a reading ended.
struct Reading
{
    enum class Outcome {
        Read,
        // It went on beyond the seconds ocr_time_limit allows (timeLimit) and gave up.
        TookTooLong,
        // The engine could not start; the log says why.
        NoEngine,
    };
    Outcome outcome = Outcome::NoEngine;
    // What was read: one line per line of text, a line's words joined by single spaces;
    // empty when the picture shows none.
    QString text;
    int timeLimit = 0;
};

// Reads the text of the picture at its own pixel size. Cancelling the future stops the
// reading within a few words and gives no result.
QFuture<Reading> readText(const QImage &picture);

} // namespace ocr
