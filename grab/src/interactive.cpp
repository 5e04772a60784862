// SPDX-License-Identifier: GPL-3.0-or-later
#include "interactive.h"

#include "grab/selection.h"
#include "grab/windowlist.h"
#include "log.h"
#include "overlay.h"
#include "x11keyboard.h"

#include <platform/session.h>
#include <platform/windowstate.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace grab {
namespace {

// Lets the user pick a region, a window or a screen over a frozen snapshot. start() puts an
// overlay on each screen it can match; input comes back in screen pixels, and changes to what is
// shown go through setView(), which stores view_ and refreshes every overlay. press_ ties a
// release to its press. done_ is set before a choice, a cancel or a refused keyboard is announced,
// and input after that is ignored.
bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// On XWayland the compositor manages the overlay as any X11 window, and XWayland's pointer
// may be stale.
bool onXWayland()
{
    return onX11() && isWaylandSession();
}

} // namespace

InteractiveSelection::InteractiveSelection(Snapshot snapshot, QObject *parent)
    : QObject(parent), snapshot_(std::move(snapshot))
{}

InteractiveSelection::~InteractiveSelection() = default;

void InteractiveSelection::start()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const ScreenInfo &info : snapshot_.screens) {
        QScreen *match = nullptr;
        for (QScreen *s : screens)
            if (s->name() == info.name ||
                (!match && s->geometry().topLeft() == info.rect.topLeft()))
                match = s;
        if (match)
            overlays_.push_back(std::make_unique<Overlay>(this, info, match));
    }
    if (overlays_.empty()) {
        Q_EMIT failed(QStringLiteral("no screen to show the selection on"));
        return;
    }

    // Where the pointer is now, so that the magnifier is there from the first frame. A
    // Wayland client learns it only once the pointer enters one of its windows.
    const bool x11 = onX11() && !onXWayland();
    const QPoint cursor = QCursor::pos();
    QScreen *s = x11 ? QGuiApplication::screenAt(cursor) : nullptr;
    if (s) {
        const QPoint origin = s->geometry().topLeft();
        view_.pointer = toPixel(cursor - origin, origin, s->devicePixelRatio());
    }
    qCDebug(lcGrab, "overlay made");
    for (const auto &overlay : overlays_) {
        overlay->refresh();
        // A Wayland compositor places no window where it asks to be: full screen on its
        // output is the one place it can ask for.
        if (x11)
            overlay->show();
        else
            overlay->showFullScreen();
    }
    qCDebug(lcGrab, "overlay shown");
}

bool InteractiveSelection::offersWindows() const
{
    return !snapshot_.windows.isEmpty();
}

void InteractiveSelection::hide()
{
    for (const auto &overlay : overlays_)
        overlay->hide();
}

void InteractiveSelection::overlayExposed(Overlay *overlay)
{
    if (keyboard_ || done_)
        return;
    // A Wayland compositor gives a new full-screen window the keyboard itself.
    if (!onX11()) {
        overlay->requestActivate();
        return;
    }
    // Started by a hot key of the desktop's, the overlay has no input of its own to show the
    // compositor's focus stealing prevention: it asks as a task bar would.
    if (onXWayland())
        windowstate::requestActivation(windowstate::x11Window(overlay));
    keyboard_ = new KeyboardGrab(overlay);
    connect(keyboard_, &KeyboardGrab::refused, this, [this](const QString &reason) {
        if (!done_) {
            done_ = true;
            Q_EMIT failed(reason);
        }
    });
    keyboard_->start();
}

std::optional<QRect> InteractiveSelection::hoveredWindow(QPoint pixel) const
{
    if (const auto w = windowAt(snapshot_.windows, pixel))
        return w->frame;
    return std::nullopt;
}

void InteractiveSelection::setView(const SelectionView &view)
{
    view_ = view;
    for (const auto &overlay : overlays_)
        overlay->refresh();
}

void InteractiveSelection::pressed(Qt::MouseButton button, QPoint pixel, qreal scale)
{
    if (done_)
        return;
    // The right button cancels in both modes, even in the middle of a drag.
    if (button == Qt::RightButton) {
        done_ = true;
        Q_EMIT cancelled();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    press_ = pixel;
    // Kept for released(), which measures the distance in the units of the screen where the press
    // was.
    pressScale_ = scale;
    SelectionView next = view_;
    next.pointer = pixel;
    // Only a region grows from the press. In window mode the highlight stays and the release
    // decides.
    if (next.mode == SelectionView::Mode::Region) {
        next.dragging = true;
        next.highlight = QRect(pixel, QSize(0, 0));
    }
    setView(next);
}

QList<QRect> InteractiveSelection::screenRects() const
{
    QList<QRect> rects;
    for (const ScreenInfo &s : snapshot_.screens)
        rects << s.rect;
    return rects;
}

void InteractiveSelection::moved(QPoint pixel)
{
    if (done_)
        return;
    if (!pointerSeen_) {
        pointerSeen_ = true;
        qCInfo(lcGrab, "pointer on the overlay");
    }
    SelectionView next = view_;
    next.pointer = pixel;
    if (next.mode == SelectionView::Mode::Window)
        next.highlight = hoveredWindow(pixel);
    else if (next.dragging && press_)
        next.highlight =
            dragRect(*press_, pixel, screenRects()).intersected(snapshot_.desktop.rect());
    setView(next);
}

void InteractiveSelection::released(Qt::MouseButton button, QPoint pixel)
{
    // A release without a press of its own, such as one whose button went down before the overlay
    // was there, picks nothing.
    if (done_ || button != Qt::LeftButton || !press_)
        return;
    const QPoint press = *press_;
    press_.reset();
    // The overlay knows where the pointer let go, where XWayland's pointer may be stale.
    auto screenChoice = [&](QPoint at) {
        // The point decides the screen, and the whole desktop stands in when it lies on none. The
        // pointer is still the place of release.
        return Choice{Choice::Kind::Screen,
                      screenAt(screenRects(), at).value_or(snapshot_.desktop.rect()), std::nullopt,
                      pixel};
    };

    if (view_.mode == SelectionView::Mode::Window) {
        // The window under the press counts, not the one under the release, so a slip of the hand
        // does not change the choice. Where there is none, the screen is taken.
        if (const auto w = windowAt(snapshot_.windows, press))
            finish(Choice{Choice::Kind::Window, w->frame, *w, pixel});
        else
            finish(screenChoice(press));
        return;
    }
    // Divided by the scale, so a click allows the same movement on every screen: 4 pixels at scale
    // 2 are 2 points.
    if (isClick(QPointF(press) / pressScale_, QPointF(pixel) / pressScale_)) {
        finish(screenChoice(press));
        return;
    }
    const QRect region =
        dragRect(press, pixel, screenRects()).intersected(snapshot_.desktop.rect());
    if (region.width() > 0 && region.height() > 0) {
        finish(Choice{Choice::Kind::Region, region, std::nullopt, pixel});
        return;
    }
    // A drag along one line selects nothing: start again.
    SelectionView next = view_;
    next.dragging = false;
    next.highlight.reset();
    setView(next);
}

void InteractiveSelection::keyPressed(int key)
{
    if (done_)
        return;
    if (key == Qt::Key_Escape) {
        done_ = true;
        Q_EMIT cancelled();
        return;
    }
    // Space is ignored during a drag, whose highlight it would replace.
    if (key == Qt::Key_Space && !view_.dragging && offersWindows()) {
        SelectionView next = view_;
        const bool toWindow = next.mode == SelectionView::Mode::Region;
        next.mode = toWindow ? SelectionView::Mode::Window : SelectionView::Mode::Region;
        // Looks under the last known pointer at once, so the window lights up without a move;
        // going back to regions clears it.
        next.highlight = toWindow && next.pointer ? hoveredWindow(*next.pointer) : std::nullopt;
        setView(next);
    }
}

void InteractiveSelection::finish(const Choice &choice)
{
    // Set before the signal, because the receiver's work runs inside it and further input must
    // find the selection closed.
    done_ = true;
    Q_EMIT chosen(choice);
}

} // namespace grab
