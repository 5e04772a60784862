// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "snap/markupshape.h"
#include "snap/orientation.h"
#include "snap/snapgeometry.h"
#include "snap/snaporigin.h"
#include "snap/wheelsteps.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <memory>

class SharedPicture;
class SnapWindowState;

struct PicturePlacement;

class ClipboardPicture;
class QMenu;
class SnapMarkup;
class SnapView;
class TextCopy;

// Window levels: a window above the normal level floats over the others (the window
// manager's "above" state).
enum class WindowLevelKey { Normal, Floating };
enum WindowLevel : int { NormalWindowLevel = 0, FloatingWindowLevel = 3 };
int windowLevelForKey(WindowLevelKey key);

// Flags of setCollectionBehavior. Only CanJoinAllSpaces, a snap on every desktop, has an
// effect; window managers manage every snap and leave it in place anyway.
enum CollectionBehavior : int {
    CanJoinAllSpaces = 1,
    Managed = 4,
    Stationary = 16,
};

// A picture floating on the desktop. Frames and positions are in desktop coordinates
// (<platform/geometry.h>): points, origin at the bottom-left of the primary screen, y up.
// The frame is the picture's rectangle, never the shadow margin around it.
class SnapWindow : public QWidget
{
    Q_OBJECT
public:
    // A new snap copies its picture when is_sendclipboard is on and shows its opening message,
    // which says whether it was captured or opened from a file; a reopened one does neither.
    enum class Opening { New, Opened, Reopened };

    // Loads the picture at `path` and places itself at the pointer; a new or opened one copies
    // the picture when is_sendclipboard is on and shows its opening message. Check isLoaded().
    SnapWindow(const QString &path, Opening opening, QWidget *parent = nullptr);
    // A new snap of a capture's picture already in memory, `path` naming its file.
    SnapWindow(const QImage &picture, const QString &path, QWidget *parent = nullptr);
    ~SnapWindow() override;

    // False when the picture did not decode: such a window must not be shown.
    bool isLoaded() const { return loaded_; }
    // Why it did not load, in a sentence for the user; empty when it did.
    QString refusal() const { return refusal_; }

    // Window settings given by the opener.
    void setReleasedWhenClosed(bool released);
    void setDisplaysWhenScreenProfileChanges(bool displays);
    void setBackgroundColor(const QColor &color);
    void setOpaque(bool opaque);
    void setHasShadow(bool shadow);
    void setCollectionBehavior(int behavior);
    // Passed on to the view, which moves the window when the picture is dragged.
    void setMovableByWindowBackground(bool movable);
    void makeKeyAndOrderFront(QObject *sender);
    void setLevel(int level);
    // The window's opacity as shown now; the view asks for it as the pointer comes and goes.
    void setAlphaValue(double alpha);
    // The opacity chosen for this snap, which the pointer's feedback then scales.
    void setChosenOpacity(double opacity);
    double chosenOpacity() const;
    // Passed on to the view, which shows it on a secondary click.
    void setMenu(QMenu *menu);

    QRectF frame() const;
    void setFrameOrigin(QPointF origin);
    void setFrame(const QRectF &frame, bool display, bool animate);

    bool isWindowShadow() const { return hasShadow_; }
    bool isAfloat() const { return level_ > NormalWindowLevel; }
    // The file the picture was read from.
    QString picturePath() const { return capStr_; }
    // The file name the Save dialog offers; by default the picture file's own.
    void setSaveName(const QString &name) { capName_ = name; }
    // The picture zoomed to fill `frame`, as the zoom commands leave it.
    void zoomTo(const QRectF &frame);
    // The picture as loaded; zooming and turning never change it.
    QImage originalImage() const { return originalImage_; }
    // The picture as everything that leaves the snap carries it: marked up and turned.
    QImage picture() const;
    Orientation orientation() const { return orientation_; }
    // Turns the picture so, about the snap's centre, which stays on screen.
    void setOrientation(Orientation orientation);
    // Folded into a small tile; its zoom and turn wait until it unfolds.
    bool isShrunk() const { return shrunk_; }
    void setShrunk(bool shrunk);
    // The frame as it is, or, for a tile, as it unfolds.
    QRectF unfoldedFrame() const;
    // Every click, drag and wheel turn goes to the window below; it keeps its look and place.
    bool isClickThrough() const { return clickThrough_; }
    void setClickThrough(bool on, bool showMessage);
    // The picture's TIFF encoding, made once: the data of every copy and cut.
    QByteArray thumbImage() const;
    SnapView *view() const { return view_; }

    // Commands.
    void doCopy();
    // Reads the words of the picture at its loaded size and copies them as text.
    void doCopyText();
    void doCut();
    void doSave();
    void doClose();
    void doAfloat(bool target, bool showMessage);
    void doShadow(bool target, bool showMessage);
    void doOrigin();
    void doLarge();
    void doSmall();
    // The opacity of a digit key or a menu item, in percent.
    void doOpacity(int percent);
    void doTurn(Orientation::Step step);
    void doShrink();
    void doClickThrough();
    // Saves the picture into the quick save folder at once, in the default format, and says
    // where; a click on that message opens the folder.
    void doQuickSave();
    void showMessage(const QString &text);
    void hideMessage();
    // Markup mode on or off; the picture as taken again, as a step that can be undone.
    void doMarkUp();
    void doRevert();
    bool isMarkingUp() const;

    // The shapes drawn on the picture, in its pixels.
    QList<markup::Shape> markupShapes() const;
    void setMarkupShapes(const QList<markup::Shape> &shapes);
    // The picture with its mosaics flattened in; null when it has none.
    QImage coveredPicture() const;
    // The picture as everything that leaves the snap carries it: with its markup.
    QImage markedUpImage() const;

Q_SIGNALS:
    // Its opacity, level or shadow changed; moves and zooms come as the window's own events.
    void lookChanged();
    // Once, when a window above it may go without the desktop showing between: its first
    // frame is with the display server (Qt paints a window once it is mapped, covered or
    // not), or, without a compositor, its window is mapped and the X server puts the
    // capture on it as soon as it shows.
    void firstFrameShown();

public Q_SLOTS:
    // Context-menu actions.
    void execClose();
    void execCloseOthers();
    void execSave();
    void execCopy();
    void execCopyText();
    void execCut();
    void execAfloat();
    void execNAfloat();
    void execShadow();
    void execOrigin();
    void execLarge();
    void execSmall();
    void execMarkUp();
    void execRevert();
    void execOpaq100();
    void execOpaq90();
    void execOpaq80();
    void execOpaq50();
    void execOpaq30();
    void execRotateClockwise();
    void execRotateCounterClockwise();
    void execFlipHorizontal();
    void execFlipVertical();
    void execShrink();
    void execClickThrough();
    void execQuickSave();

    // Places the picture by what the capture tool saw instead of the X11 pointer; see
    // PicturePlacement.
    void placeWithoutX11Pointer(const PicturePlacement &placement);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onSelectSaveAs();
    SnapMarkup *markup();
    std::shared_ptr<ClipboardPicture> outputPicture();
    void copyToClipboard();
    void prepareWindow(const QRectF &frame, bool withBuffer);
    // Takes the picture as the snap's own: its size, clipboard data, view, place and message.
    void adopt(QImage picture, const QByteArray &png, Opening opening, qreal ratio, QPointF pointer,
               const QRectF &screen);
    QString shownName() const;
    void refuse(const QString &detail, const QString &sentence);
    void updateTranslucency();
    QMargins shadowMargins() const;
    void setPictureGeometry(const QRectF &frame);
    void zoomAbout(snapgeometry::Zoom zoom, QPointF anchor, int steps);
    void stepOpacity(int steps);
    void updateInputShape();
    // Shows the picture with its mosaics, turned.
    void showCovered(const QImage &covered);

    std::unique_ptr<SnapWindowState> windowState_;
    bool loaded_ = false;
    bool reopened_ = false;
    bool shapedWhenMapped_ = false;
    // Until the window is first exposed: the captured picture, for the X server to show.
    std::unique_ptr<SharedPicture> pictureForExpose_;
    // A remembered snap is painted once some of it shows: one under others waits for the X
    // server to expose it.
    bool paintsOnceSeen_ = false;
    void showPictureOnExpose();
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool firstFrameTold_ = false;
    void tellFirstFrame();
    bool isEscape_ = false;
    bool hasShadow_ = false;
    bool opaque_ = true;
    int level_ = FloatingWindowLevel; // a new snap is afloat
    QColor backgroundColor_;
    QImage originalImage_;
    QSizeF originalSize_; // of what the view shows, in points
    qreal ratio_ = 1;     // the screen's pixels to a point, for the picture's pixels
    std::shared_ptr<ClipboardPicture> thumbImage_;
    Orientation orientation_;
    bool shrunk_ = false;
    bool clickThrough_ = false;
    // The folder the last quick save went to, while its message shows.
    QString savedFolder_;
    // In Qt's coordinates: the frame before it folded, and the tile it folded into.
    QRectF unfolded_;
    QRectF tile_;
    QString capStr_;
    QString capName_;
    QString refusal_;
    SnapView *view_ = nullptr;     // a child: Qt deletes it with the window
    TextCopy *textCopy_ = nullptr; // a child, made at the first Copy Text
    SnapMarkup *markup_ = nullptr; // a child, made when markup mode first comes on
    // The picture's pixels the view shows: all but a transparent margin without a compositor.
    QRect shownPart_;
    std::shared_ptr<ClipboardPicture> markedUpPicture_;
    qint64 markedUpKey_ = 0;
    Orientation markedUpTurn_;
    WheelSteps wheelSteps_;
    double pinch_ = 0;
};
