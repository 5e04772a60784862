// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ocr/textreader.h>

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QTimer>

class SnapWindow;

// Copy Text: reads the words of a snap's picture off the user interface thread and puts them
// on the clipboard as text. The snap says "Reading Text…" meanwhile; closing it cancels the
// reading.
class TextCopy : public QObject
{
    Q_OBJECT
public:
    explicit TextCopy(SnapWindow *window);
    ~TextCopy() override;

    // A second start while the first is reading only shows the message again.
    void start(const QImage &picture);
    bool isReading() const { return watcher_.isRunning() && !watcher_.isCanceled(); }

private:
    void showReading();
    void finished();
    void tookTooLong();

    SnapWindow *window_;
    QFutureWatcher<ocr::Reading> watcher_;
    // Shows the message again before the overlay takes it down.
    QTimer stillReading_;
    // The reading's time limit: the layout of a huge picture does not stop at it by itself.
    QTimer giveUp_;
};
