// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <platform/picturefile.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QByteArray;
class QMenu;
class QStyle;
class QThreadPool;

namespace History {

// The thumbnail rule, in single precision: r = trunc(H / W * 100); r <= 80 gives 100 x r,
// anything taller trunc(W / H * 80) x 80. Never thinner than one pixel; an empty picture
// has no thumbnail.
QSize thumbnailSize(QSize picture);

// What the full-size item shows: the picture itself when it fits into `room`, otherwise the
// largest size with its aspect that does.
QSize fullSizeItemSize(QSize picture, QSize room);

// An entry's title, "%d. (%dx%d)".
QString entryTitle(int number, QSize picture);

// The title renumbered as "%d.%@": the number, a dot, then the text between the first and
// the second "." of the old title.
QString renumberedTitle(const QString &title, int number);

// A capture name is a plain file name inside the capture directory.
bool isCaptureName(const QString &name);

// Writes the picture (the encoded bytes of a capture file, any format Qt reads) to path as
// PNG, whatever the extension says. The old file, if any, stays whole on failure.
bool saveFromHistory(const QString &path, const QByteArray &encodedPicture);

// What an entry holds: its capture name and its capture file, held open.
struct Entry
{
    QString captureName;
    HeldFile file;
};

} // namespace History

// The recent-captures submenu. Entries stand above the menu's fixed items, newest first, each
// with its thumbnail, its number and the picture's size, a tool tip with the capture name
// and a submenu "original" whose one item shows the picture large. Choosing either opens the
// capture again, writing its file back first when it has gone.
class HistoryMenu : public QObject
{
    Q_OBJECT
public:
    // `menu` ends with the two fixed items; entries go above them. `captureDirectory` is the
    // folder of capture files, ending with "/".
    HistoryMenu(QMenu *menu, QString captureDirectory, QObject *parent = nullptr);
    // The same with the folder found at each use: nothing when there is no private one then,
    // and entries are not opened at all.
    HistoryMenu(QMenu *menu, std::function<std::optional<QString>()> captureDirectory,
                QObject *parent = nullptr);
    ~HistoryMenu() override;

    // The most entries kept (history_max); the oldest goes when one more arrives.
    void setHistoryMax(int entries) { historyMax_ = entries; }
    int historyMax() const { return historyMax_; }
    // The entries, newest first.
    QList<History::Entry> entries() const;

    // A completed capture: its capture file, held open, and its capture name. Refused (false,
    // nothing listed) when the name is not a plain file name or the file is no picture.
    bool addHistory(const HeldFile &file, const QString &captureName);
    void clearHistory();

    // An entry, or the full-size item of an entry's submenu, was chosen.
    void selectHistory(QAction *entry);
    void selectSubHistory(QAction *fullSizeItem);

    // Opens a snap of a chosen capture's file; true when one opened. When none did, the file is
    // written back from the picture kept here and opened once more.
    using Opener = std::function<bool(const QString &path)>;
    void setOpener(Opener open) { open_ = std::move(open); }

Q_SIGNALS:
    // An entry came or went.
    void entriesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int entryCount() const;
    void renumberAndTrim();
    void removeEntry(QAction *entry);
    void reopen(QAction *fullSizeItem);
    void prepareFullSize(QAction *fullSizeItem);
    void showFullSize(QAction *fullSizeItem);
    void dropFullSizePictures(const QAction *hovered = nullptr);

    QPointer<QMenu> menu_;
    // The same menu, compared as an object: while it is destroyed it is no QMenu any more.
    QPointer<QObject> watched_;
    std::function<std::optional<QString>()> captureDirectory_;
    QStyle *style_ = nullptr;
    QThreadPool *decoders_ = nullptr;
    int historyMax_ = 5;
    Opener open_;
};
