// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "snap/messageclock.h"
#include "snap/snapopacity.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QTimer>
#include <QWidget>

class HoverButton;
class QPainter;
class QMenu;

// Draws a snap's picture over the view and its message overlay on top; carries the
// close button and answers the pointer. Positions given to it count from its bottom-left.
// `window` is the snap's top-level window, which the view closes, repaints and moves; what
// only the snap window can do, the view asks for by its signals.
class SnapView : public QWidget
{
    Q_OBJECT
public:
    explicit SnapView(QWidget *window);

    void setImage(const QImage &image) { contentImage_ = image; }
    void setImageSize(QSizeF size) { imageSize_ = size; }
    QSizeF imageSize() const { return imageSize_; }
    // Where the picture lies in the view; the whole view until told.
    void setPictureRect(const QRectF &rect);
    QRectF pictureRect() const;

    void showMessage(const QString &text);
    void hideMessage();
    void setMessage(const QString &text) { message_ = text; }
    void setShowTime(int seconds) { clock_.setShowTime(seconds); }
    MessageClock::State messageState() const { return clock_.state(); }
    bool isMessageTimerRunning() const { return timer_.isActive(); }
    // The text's size plus the overlay's padding.
    QSizeF backgroundSize() const;

    void displayValid();
    void setIsShadow(bool shadow);
    void setOpaq(double value);
    // The chosen opacity, without the pointer's feedback.
    double opaq() const { return chosen_; }
    // Asks the window for the opacity the user should see now: the chosen one, times the
    // pointer's feedback. The view itself always draws at full strength.
    void applyOpacity();
    double chosenOpacity() const { return chosen_; }
    // A snap that lets clicks through shows a small mark at its top-right corner.
    void setClickThrough(bool on);
    // Whether dragging the picture moves the window.
    void setMovesWindow(bool moves) { movesWindow_ = moves; }

    void setCloseButtonPos(QPointF position);
    void setMenu(QMenu *menu);
    // The handle at the top-right corner that drags the picture out, shown with the close
    // button.
    QWidget *dragHandle() const;
    // Hovered or not as the pointer is now, after something else held it (a menu, a drag).
    void followHover();

Q_SIGNALS:
    // A press and release of the primary button that moved the pointer less than a drag; on
    // the message while it shows, messageClicked() as well.
    void clicked();
    void messageClicked();
    void shadowAsked(bool shadow);
    void windowOpacityAsked(double opacity);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void setCloseButton();
    void setDragHandle();
    void clickCloseButton();
    void messageCallBack();
    void apply(const MessageClock::Effects &effects);
    void placeCloseButton();
    bool showsDragHandle() const;
    QPointF messageShift() const;
    void paintClickThroughMark(QPainter &painter) const;
    // The message's background where it is drawn now; empty while none shows.
    QRectF messageRect() const;
    void followPointer(QPoint global);
    void released();
    void pointerChanged(snapopacity::Pointer event);
    void setHovered(bool hovered);

    QWidget *window_;
    HoverButton *closeButton_ = nullptr;
    HoverButton *dragHandle_ = nullptr;
    QPointer<QMenu> menu_;
    QImage contentImage_;
    QSizeF imageSize_;
    QRectF pictureRect_;
    QString message_;
    QFont messageFont_;
    MessageClock clock_;
    QTimer timer_;
    // Watches for the end of a move the window manager took over.
    QTimer moveWatch_;
    snapopacity::Pointer pointer_ = snapopacity::Pointer::Exited;
    // This snap's chosen opacity: the Preferences' when it opened, then the menu's.
    double chosen_ = 1.0;
    QPointF closeButtonPos_;
    // The pointer's place in the window when the press began.
    QPoint pressOffset_;
    QPoint pressGlobal_;
    bool movesWindow_ = false;
    bool pressed_ = false;
    bool moveHandedOver_ = false;
    bool painted_ = false;
    bool clickThrough_ = false;
};
