// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ClipboardPicture;
class QMimeData;
class QMouseEvent;
class QPointingDevice;
class QWidget;

// Drags a snap's picture out into other programs. A press with Ctrl held on a watched widget,
// or any press on one watched always (the drag handle), becomes a drag and drop once the
// pointer has gone the start distance; other presses stay the widget's, so a plain drag still
// moves the snap. In a Wayland session the X server learns of the keyboard only once the click
// has given the snap the focus, so a press there may not show a Ctrl held since before: it is
// held back from the widget and decided at the start distance, from the modifiers known then.
// What is dropped: a PNG file of the picture as text/uri-list (the picture's own file when it
// is that PNG, else one written once into the private capture folder) and the PNG itself as
// image/png. The snap stays where it is; Escape cancels.
class SnapDrag : public QObject
{
    Q_OBJECT
public:
    // `fileIsPng`: `path` holds the picture's PNG as `picture` gives it.
    SnapDrag(std::shared_ptr<ClipboardPicture> picture, QString path, bool fileIsPng,
             QImage preview, QObject *parent);
    ~SnapDrag() override;

    // Asked at each drag for the picture to drop and its preview, which may have changed since.
    struct Picture
    {
        std::shared_ptr<ClipboardPicture> picture;
        QImage preview;
    };
    void setPictureSource(std::function<Picture()> source) { source_ = std::move(source); }

    enum class Start { WithCtrl, Always };
    void watch(QWidget *widget, Start start);

Q_SIGNALS:
    // A drag ended: the pointer may be anywhere now.
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool press(QWidget *widget, QMouseEvent *event);
    bool move(QWidget *widget, QMouseEvent *event);
    // The press held back was the widget's after all: it gets it now.
    void handBack(QWidget *widget);
    void run(QWidget *widget);
    // What a drag offers; made afresh for each drag.
    QMimeData *mimeData();
    QString pngFile();

    std::shared_ptr<ClipboardPicture> picture_;
    std::function<Picture()> source_;
    QString path_;
    bool fileIsPng_;
    QImage preview_;
    // The PNG written for a picture whose own file is none.
    QString written_;
    QHash<const QObject *, Start> watched_;
    QPointer<QWidget> armed_;
    QPoint pressAt_;
    // Where the keyboard's state may reach the X server after the press.
    bool keyboardMayBeLate_;
    struct HeldPress
    {
        QPointF position;
        QPointF globalPosition;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        const QPointingDevice *device;
    };
    std::optional<HeldPress> held_;
    bool handingBack_ = false;
};
