// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QTimer>

#include <optional>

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
    bool isReading() const { return watcher_.isRunning(); }

private:
    void showReading();
    void finished();

    SnapWindow *window_;
    QFutureWatcher<std::optional<QString>> watcher_;
    // Shows the message again before the overlay takes it down.
    QTimer stillReading_;
};
