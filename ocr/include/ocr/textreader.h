// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>
#include <QImage>
#include <QString>

#include <optional>

// Reading the words of a picture, offline. One engine serves the whole process: it is made
// at the first reading and kept; readings run one after another on its own thread.
namespace ocr {

// False when the English language data is missing: nothing can be read then.
bool isAvailable();
// The Debian package that brings it.
QString requiredPackage();

// The text of the picture at its own pixel size: one line per line of text, a line's words
// joined by single spaces; empty when the picture shows none. No value when the engine
// could not start (the log says why). Cancelling the future stops the reading within a few
// words and gives no result.
QFuture<std::optional<QString>> readText(const QImage &picture);

} // namespace ocr
