// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcopy.h"

#include "log.h"
#include "snap/messageclock.h"
#include "snap/snapwindow.h"

#include <ocr/textreader.h>
#include <platform/clipboard.h>

// Runs one text reading at a time and reports its outcome as a message on the snap's window. A
// start hands the picture to the reader and sets a timer that repeats the progress message; the
// watcher's signal then leads to finished(), which stops the timer and fills the clipboard if
// there is text.
TextCopy::TextCopy(SnapWindow *window) : QObject(window), window_(window)
{
    connect(&watcher_, &QFutureWatcherBase::finished, this, &TextCopy::finished);
    stillReading_.setInterval(2 * MessageClock::kTickMs);
    connect(&stillReading_, &QTimer::timeout, this, &TextCopy::showReading);
}

TextCopy::~TextCopy()
{
    // The reading ends by itself within a few words; nothing of the snap is left to it.
    watcher_.cancel();
}

void TextCopy::start(const QImage &picture)
{
    showReading();
    if (isReading())
        return;
    stillReading_.start();
    watcher_.setFuture(ocr::readText(picture));
}

void TextCopy::showReading()
{
    window_->showMessage(tr("Reading Text…"));
}

void TextCopy::finished()
{
    // Stopped before any return, or the progress message would keep coming back over the outcome.
    stillReading_.stop();
    const QFuture<std::optional<QString>> future = watcher_.future();
    // A cancelled reading may hold no result, and result() needs one.
    if (future.isCanceled() || future.resultCount() == 0)
        return;
    const std::optional<QString> text = future.result();
    if (!text) {
        window_->showMessage(tr("Cannot Read Text"));
        return;
    }
    if (text->isEmpty()) {
        qCInfo(lcSnap) << "no text found in the snap";
        window_->showMessage(tr("No Text Found"));
        return;
    }
    putTextOnClipboard(*text);
    qCInfo(lcSnap).noquote() << QStringLiteral("text copied: %1 characters").arg(text->size());
    window_->showMessage(tr("Text Copied"));
}
