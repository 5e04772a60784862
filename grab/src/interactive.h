// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grab/grabber.h"

#include <QObject>
#include <QPoint>

#include <memory>
#include <optional>
#include <vector>

namespace grab {

class Overlay;
class KeyboardGrab;

// What the user picked.
struct Choice
{
    enum class Kind { Region, Window, Screen };
    Kind kind = Kind::Region;
    QRect rect; // screen pixels
    std::optional<WindowInfo> window;
    std::optional<QPoint> pointer; // where the pointer let go, screen pixels
};

// What the overlays show, in screen pixels.
struct SelectionView
{
    enum class Mode { Region, Window };
    Mode mode = Mode::Region;
    bool dragging = false;
    std::optional<QRect> highlight; // the region being dragged or the window under the pointer
    std::optional<QPoint> pointer;
};

// The interactive capture over a frozen snapshot: one overlay per screen, the keyboard
// held, and the rules of drag, click, Space and Escape.
class InteractiveSelection : public QObject
{
    Q_OBJECT
public:
    explicit InteractiveSelection(Snapshot snapshot, QObject *parent = nullptr);
    ~InteractiveSelection() override;

    void start();
    void hide();
    const Snapshot &snapshot() const { return snapshot_; }
    const SelectionView &view() const { return view_; }
    // Whether Space switches to picking a window: only with a list of windows to pick from.
    bool offersWindows() const;

    // From the overlays, in screen pixels; `scale` is the device pixel ratio there.
    void pressed(Qt::MouseButton button, QPoint pixel, qreal scale);
    void moved(QPoint pixel);
    void released(Qt::MouseButton button, QPoint pixel);
    void keyPressed(int key);
    void overlayExposed(Overlay *overlay);

Q_SIGNALS:
    void chosen(const grab::Choice &choice);
    void cancelled();
    void failed(const QString &reason);

private:
    QList<QRect> screenRects() const;
    void setView(const SelectionView &view);
    void finish(const Choice &choice);
    std::optional<QRect> hoveredWindow(QPoint pixel) const;

    Snapshot snapshot_;
    SelectionView view_;
    std::vector<std::unique_ptr<Overlay>> overlays_;
    KeyboardGrab *keyboard_ = nullptr;
    std::optional<QPoint> press_;
    qreal pressScale_ = 1;
    bool done_ = false;
    bool pointerSeen_ = false;
};

} // namespace grab
