// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <platform/picturefile.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class HistoryMenu;
class KeptPictures;
class SnapWindow;

// Remembers the open snaps and the recent captures in the state folder while restore_snaps is
// on, writing at each change (a few times a second at most), so that a new start, after a quit,
// a crash or a reboot, brings them back. With restore_snaps off it keeps nothing there.
class Keeper : public QObject
{
    Q_OBJECT
public:
    // `folder` is the state folder; empty: $XDG_STATE_HOME/floatcap.
    explicit Keeper(QString folder = {}, QObject *parent = nullptr);
    ~Keeper() override;

    static QString defaultFolder();
    QString folder() const { return folder_; }

    // At start: reopens the remembered snaps and refills `history`, or with restore_snaps off
    // empties the state folder. The history's entries are remembered from then on.
    void restore(HistoryMenu *history);
    // A snap that has just opened, remembered while it stays open.
    void watch(SnapWindow *snap);
    // restore_snaps was changed: everything is remembered, or forgotten, at once.
    void settingChanged() { write(); }
    // Writes a pending change now.
    void flush();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Watched
    {
        QPointer<SnapWindow> window;
        QString picture;
        QString name;
        // The covered picture `picture` was kept from, while the snap has a mosaic.
        qint64 covered = 0;
    };
    void watch(SnapWindow *snap, const QString &name);
    void changed();
    void write();
    void forgetAll();
    bool makeFolders();
    QString keepPictureOf(const SnapWindow *window);
    bool keepCoveredPicture(Watched &watched);
    QString pictureOfEntry(const HeldFile &file, const QString &captureName);

    QString folder_;
    std::unique_ptr<KeptPictures> pictures_;
    QList<Watched> snaps_;
    QPointer<HistoryMenu> history_;
    // The history's files with the names they are kept under: the shared file tells an entry
    // already kept from a new one without reading it again.
    QList<std::pair<HeldFile, QString>> entryPictures_;
    QTimer pending_;
    bool quitting_ = false;
};
