// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcopy.h"

#include "log.h"
#include "snap/messageclock.h"
#include "snap/snapwindow.h"

#include <ocr/textreader.h>
#include <platform/clipboard.h>

#include <chrono>

// Carries out one text reading at a time for a snap and turns its outcome into a message or text
// on the clipboard. start() hands the future to the watcher and arms two timers: the repeating one
// renews the message, the single-shot one gives up. Both end in finished(), which stops them
// whatever the outcome.
TextCopy::TextCopy(SnapWindow *window) : QObject(window), window_(window)
{
    connect(&watcher_, &QFutureWatcherBase::finished, this, &TextCopy::finished);
    stillReading_.setInterval(2 * MessageClock::kTickMs);
    connect(&stillReading_, &QTimer::timeout, this, &TextCopy::showReading);
    giveUp_.setSingleShot(true);
    connect(&giveUp_, &QTimer::timeout, this, &TextCopy::tookTooLong);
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
    // Half a second beyond the reader's own limit, so a reading that stops itself in time reports
    // through finished() first: a limit of 10 s would fire this at 10.5 s.
    giveUp_.start(std::chrono::seconds(ocr::timeLimit()) + std::chrono::milliseconds(500));
    watcher_.setFuture(ocr::readText(picture));
}

void TextCopy::showReading()
{
    window_->showMessage(tr("Reading Text…"));
}

void TextCopy::tookTooLong()
{
    stillReading_.stop();
    // From here isReading() is false, so a new start() is accepted even if the old work is still
    // winding down.
    watcher_.cancel();
    qCWarning(lcSnap).noquote()
        << QStringLiteral("gave up reading the snap's text after %1 s").arg(ocr::timeLimit());
    window_->showMessage(tr("Reading Took Too Long"));
}

void TextCopy::finished()
{
    stillReading_.stop();
    giveUp_.stop();
    const QFuture<ocr::Reading> future = watcher_.future();
    // A cancelled reading must not replace the message already shown, and result() may be asked
    // for only when there is one.
    if (future.isCanceled() || future.resultCount() == 0)
        return;
    const ocr::Reading reading = future.result();
    if (reading.outcome == ocr::Reading::Outcome::NoEngine) {
        window_->showMessage(tr("Cannot Read Text"));
        return;
    }
    if (reading.outcome == ocr::Reading::Outcome::TookTooLong) {
        window_->showMessage(tr("Reading Took Too Long"));
        return;
    }
    const QString &text = reading.text;
    if (text.isEmpty()) {
        qCInfo(lcSnap) << "no text found in the snap";
        window_->showMessage(tr("No Text Found"));
        return;
    }
    putTextOnClipboard(text);
    qCInfo(lcSnap).noquote() << QStringLiteral("text copied: %1 characters").arg(text.size());
    window_->showMessage(tr("Text Copied"));
}
