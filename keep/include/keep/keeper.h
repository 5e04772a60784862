// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <keep/statefile.h>
#include <platform/picturefile.h>
#include <platform/privatefolder.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>

#include <memory>

class HistoryMenu;
class SnapWindow;
struct StatePlan;
struct StateRead;
struct StateWritten;

// Remembers the recent captures, and the open snaps while restore_snaps is on, in the state
// folder, writing at each change (a few times a second at most, on a thread of its own, so that
// a slow disk never holds up the windows), so that a new start, after a quit, a crash or a
// reboot, brings them back. With restore_snaps off it keeps no snap there, and with no recent
// capture either, nothing at all.
class Keeper : public QObject
{
    Q_OBJECT
public:
    // `folder` is the state folder; empty: $XDG_STATE_HOME/floatcap.
    explicit Keeper(QString folder = {}, QObject *parent = nullptr);
    ~Keeper() override;

    static QString defaultFolder();
    QString folder() const { return folder_; }

    // At start: reopens the remembered snaps (with restore_snaps off, forgets them) and refills
    // `history`, once the state file is read on the keeper's thread; restored() says when. The
    // history's entries are remembered from then on.
    void restore(HistoryMenu *history);
    // A snap that has just opened, remembered while it stays open.
    void watch(SnapWindow *snap);
    // restore_snaps was changed: the snaps are remembered, or forgotten, at once.
    void settingChanged() { write(); }
    // Writes a pending change now, and waits until it is written.
    void flush();

Q_SIGNALS:
    // A sentence for the user: snaps cannot be kept for the next start (said once until keeping
    // works again), or not all of them came back.
    void notice(const QString &sentence);
    // restore() is done: the remembered snaps that could open are open.
    void restored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Watched
    {
        QPointer<SnapWindow> window;
        QString picture;
        QString name;
        quint64 id = 0;
        // The covered picture `picture` is kept from, while the snap has a mosaic.
        qint64 covered = 0;
    };
    void watch(SnapWindow *snap, const QString &name);
    void changed();
    void write();
    // What the worker writes, read from the snaps and the history.
    StatePlan plan();
    void send(const StatePlan &plan, Qt::ConnectionType type);
    void took(const StateWritten &written);
    void forgetSnaps();
    void reopen(const StateRead &read);
    void tell(const QString &sentence);
    void tellRefused(PrivateFolder::Refusal refusal, const QString &where);
    void tellUnkept(int error);

    QString folder_;
    QList<Watched> snaps_;
    // Remembered snaps beyond what a start reopens: kept as they were for a later start.
    QList<keep::KeptSnap> dormant_;
    QPointer<HistoryMenu> history_;
    // The history's files with the names they are kept under: the shared file tells an entry
    // already kept from a new one without reading it again.
    QList<std::pair<HeldFile, QString>> entryPictures_;
    QTimer pending_;
    QThread thread_;
    // Lives in thread_: the writes are sent to it.
    std::unique_ptr<QObject> worker_;
    bool writing_ = false;
    // The state file is being read: nothing is written until its snaps are back.
    bool restoring_ = false;
    bool again_ = false;
    quint64 lastId_ = 0;
    bool quitting_ = false;
    bool told_ = false;
};
