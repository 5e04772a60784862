// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ClipboardReader;
struct ClipboardReading;

// The clipboard's picture kept as a capture file, or the picture files it names.
struct ClipboardSnaps
{
    QString capturePath; // a new PNG in the capture folder, empty when none was written
    QString captureName;
    QStringList files; // picture files a file manager copied
    QString refusal;   // for the user, when there is nothing to open
};

// Reads the clipboard without waiting on the program that holds it, and keeps its picture
// as a new capture file, written (atomically) off the GUI thread. Requests that come while
// one reading is under way are folded into it.
class ClipboardSnapReader : public QObject
{
    Q_OBJECT
public:
    // The name of a new PNG in the capture folder.
    using FreeName = std::function<QString(const QString &folder)>;
    explicit ClipboardSnapReader(FreeName freeName, QObject *parent = nullptr);
    ~ClipboardSnapReader() override;

    void read(const QString &captureFolder);

Q_SIGNALS:
    // Once for each reading, for every request folded into it.
    void done(const ClipboardSnaps &snaps);

private:
    void readingFinished(const ClipboardReading &reading);

    FreeName freeName_;
    std::unique_ptr<ClipboardReader> reader_;
    QFutureWatcher<std::optional<QString>> writer_; // the file's error, none once it is written
    ClipboardSnaps writing_;
    QString folder_;
    bool busy_ = false;
};
