// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapmarkup.h"

#include "log.h"
#include "markupcanvas.h"
#include "markuptoolbar.h"
#include "snap/markupdocument.h"
#include "snap/markuppainter.h"

#include <settings/settings.h>

#include <QColorDialog>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace {

using markup::Tool;

// The widths `[` and `]` step through, in picture pixels.
constexpr std::array<qreal, 12> kWidths = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64};
// Replaces a stored width outside the allowed range. Being one of kWidths, it steps evenly from
// the start: up to 6, down to 3.
constexpr qreal kDefaultWidth = 4;

// Looks at the key alone; keyPress has sorted out Ctrl, Alt and Meta before asking. Its answer
// comes ahead of the other single keys there, so a letter added here would take over one used
// further down.
std::optional<Tool> toolForKey(int key)
{
    switch (key) {
    case Qt::Key_P:
        return Tool::Pen;
    case Qt::Key_H:
        return Tool::Highlighter;
    case Qt::Key_L:
        return Tool::Line;
    case Qt::Key_A:
        return Tool::Arrow;
    case Qt::Key_R:
        return Tool::Rectangle;
    case Qt::Key_O:
        return Tool::Ellipse;
    case Qt::Key_T:
        return Tool::Text;
    case Qt::Key_N:
        return Tool::Marker;
    case Qt::Key_M:
        return Tool::Mosaic;
    case Qt::Key_V:
        return Tool::Select;
    default:
        return std::nullopt;
    }
}

} // namespace

// With no shapes yet, the covered picture is the picture itself, and QImage shares the pixels. The
// document must stay declared before the canvas, since members are initialised in declaration
// order and the canvas is built on it.
SnapMarkup::SnapMarkup(QWidget *snap, QWidget *view, const QImage &picture, QRect part)
    : QObject(snap), snap_(snap), view_(view), picture_(picture), covered_(picture),
      document_(new markup::Document(this)), canvas_(new markup::Canvas(document_, part, view))
{
    // The last choices are read back from the settings, where chooseTool, chooseColour and
    // stepWidth put them. Each has a fallback for a missing or unusable value: the pen, the first
    // palette colour and kDefaultWidth.
    tool_ = markup::toolNamed(Settings::text(Settings::Key::MarkupTool)).value_or(Tool::Pen);
    const QColor colour(Settings::text(Settings::Key::MarkupColour));
    colour_ = colour.isValid() ? colour : markup::palette().constFirst();
    const int width = Settings::intValue(Settings::Key::MarkupWidth);
    width_ = width >= markup::kMinWidth && width <= markup::kMaxWidth ? width : kDefaultWidth;
    canvas_->setTool(tool_);
    canvas_->setColour(colour_);
    canvas_->setWidth(width_);
    // The changed area is dropped here; only whether a mosaic was involved decides what has to be
    // redone.
    connect(document_, &markup::Document::changed, this,
            [this](const QRectF &, bool mosaic) { documentChanged(mosaic); });
    // The toolbar is a separate window that does not follow the snap by itself, so the snap's
    // moves, resizes, hides and shows are watched in eventFilter.
    snap_->installEventFilter(this);
}

// Only the canvas learns of the turn. The shapes and rendered() stay in the pixels of the picture
// as taken.
void SnapMarkup::setTurn(const QTransform &turn)
{
    canvas_->setTurn(turn);
}

SnapMarkup::~SnapMarkup() = default;

// Switches the canvas and the toolbar together. Setting the current state again does nothing, so
// modeChanged means a real change.
void SnapMarkup::setOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    canvas_->setActive(on);
    // The bar is built the first time markup is turned on, then hidden and reused, so these
    // connections are made once.
    if (on && !toolbar_) {
        toolbar_ = new markup::Toolbar(snap_);
        connect(toolbar_, &markup::Toolbar::toolChosen, this, &SnapMarkup::chooseTool);
        connect(toolbar_, &markup::Toolbar::colourChosen, this, &SnapMarkup::chooseColour);
        connect(toolbar_, &markup::Toolbar::customColourAsked, this,
                &SnapMarkup::chooseCustomColour);
        connect(toolbar_, &markup::Toolbar::widthStepped, this, &SnapMarkup::stepWidth);
        connect(toolbar_, &markup::Toolbar::undoAsked, document_->undoStack(), &QUndoStack::undo);
        connect(toolbar_, &markup::Toolbar::redoAsked, document_->undoStack(), &QUndoStack::redo);
        connect(toolbar_, &markup::Toolbar::doneAsked, this, [this] { setOn(false); });
        connect(toolbar_, &markup::Toolbar::leaveAsked, this, &SnapMarkup::giveKeyboardBack);
        // A key pressed on the bar takes the same path as one pressed on the snap. It arrives
        // accepted, so a key markup does not use has to be ignored explicitly.
        connect(toolbar_, &markup::Toolbar::keyPressed, this, [this](QKeyEvent *event) {
            if (!keyPress(event))
                event->ignore();
        });
        // Undo and redo availability changes whenever the stack's index does. The direct call
        // below covers history that existed before the bar was built.
        const auto undoable = [this] {
            if (toolbar_)
                toolbar_->setUndoable(document_->undoStack()->canUndo(),
                                      document_->undoStack()->canRedo());
        };
        connect(document_->undoStack(), &QUndoStack::indexChanged, this, undoable);
        undoable();
    }
    if (toolbar_) {
        if (on) {
            // Tool and colour are set before showing, so the bar appears with the right buttons
            // checked.
            toolbar_->showTool(tool_);
            toolbar_->showColour(colour_);
            placeToolbar();
            toolbar_->show();
            // Once more now that it is shown, for sway, which places it only then.
            placeToolbar();
            // The snap keeps the keyboard for the markup keys.
            giveKeyboardBack();
        } else {
            toolbar_->hide();
        }
    }
    qCDebug(lcSnap) << (on_ ? "markup on" : "markup off");
    // Sent last, when the canvas, the bar and isOn() already agree on the new state.
    Q_EMIT modeChanged(on_);
}

// Activates the window before setting focus, as the keyboard may be in the toolbar's window. The
// choosing methods end with this, so after a click on the bar the next key goes to the snap.
void SnapMarkup::giveKeyboardBack()
{
    snap_->activateWindow();
    snap_->setFocus(Qt::OtherFocusReason);
}

// Uses the view's rectangle in global coordinates rather than the snap window's, so the bar lines
// up with the picture.
void SnapMarkup::placeToolbar()
{
    if (toolbar_)
        toolbar_->placeBeside(QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size()));
}

// Only observes: the base class returns false, so the snap still gets its events. Markup mode
// stays on while the snap is hidden, and the bar returns with it.
bool SnapMarkup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == snap_ && toolbar_ && on_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            placeToolbar();
            break;
        case QEvent::Hide:
            toolbar_->hide();
            break;
        case QEvent::Show:
            toolbar_->show();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool SnapMarkup::keyPress(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    // Ctrl combinations are settled before the plain keys, so Ctrl+C is reported as unused instead
    // of opening the colour dialog. Redo is tested first because Ctrl+Shift+Z is also a Key_Z.
    if (modifiers & Qt::ControlModifier) {
        if (key == Qt::Key_Z && (modifiers & Qt::ShiftModifier))
            document_->undoStack()->redo();
        else if (key == Qt::Key_Z)
            document_->undoStack()->undo();
        else if (key == Qt::Key_Y)
            document_->undoStack()->redo();
        else
            return false;
        return true;
    }
    // Shift is let through, so Shift+P picks the pen just as P does.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Goes one level at a time: the first press ends a text being edited, the next leaves markup
    // mode.
    if (key == Qt::Key_Escape) {
        if (canvas_->isEditingText())
            canvas_->finishText();
        else
            setOn(false);
        return true;
    }
    if (const std::optional<Tool> tool = toolForKey(key)) {
        chooseTool(*tool);
        return true;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_8) {
        // The key codes are consecutive: Key_3 - Key_1 is 2, the third colour. The range tested
        // above relies on the palette holding eight entries.
        chooseColour(markup::palette().at(key - Qt::Key_1));
        return true;
    }
    switch (key) {
    case Qt::Key_C:
        chooseCustomColour();
        return true;
    case Qt::Key_BracketLeft:
        stepWidth(-1);
        return true;
    case Qt::Key_BracketRight:
        stepWidth(1);
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        deleteSelected();
        return true;
    case Qt::Key_F6:
        if (toolbar_)
            toolbar_->takeFocus();
        return true;
    default:
        return false;
    }
}

// Shared by the keys and the bar. Text in progress is finished before the tool changes under it.
void SnapMarkup::chooseTool(Tool tool)
{
    canvas_->finishText();
    tool_ = tool;
    canvas_->setTool(tool);
    // An index of -1 means nothing is picked. Left selected, a shape would still take the next
    // colour or width meant for new shapes.
    if (tool != Tool::Select)
        canvas_->select(-1);
    if (toolbar_)
        toolbar_->showTool(tool);
    Settings::setText(Settings::Key::MarkupTool, markup::toolName(tool));
    giveKeyboardBack();
}

void SnapMarkup::chooseColour(const QColor &colour)
{
    colour_ = colour;
    canvas_->setColour(colour);
    if (toolbar_)
        toolbar_->showColour(colour);
    // name() gives the "#rrggbb" form, which the constructor's QColor reads back; transparency is
    // not kept.
    Settings::setText(Settings::Key::MarkupColour, colour.name());
    // A picked shape takes the colour too.
    const int selected = canvas_->selected();
    // The index is checked at both ends because at() requires a valid one, and -1 stands for no
    // selection.
    if (selected >= 0 && selected < document_->shapes().size()) {
        markup::Shape shape = document_->shapes().at(selected);
        shape.colour = colour;
        document_->replace(selected, shape);
    }
    giveKeyboardBack();
}

void SnapMarkup::chooseCustomColour()
{
    const QColor colour = QColorDialog::getColor(colour_, snap_, tr("Markup Colour"));
    // Comes before the validity check, so a cancelled dialog, which returns an invalid colour,
    // also gives the keyboard back.
    giveKeyboardBack();
    if (colour.isValid())
        chooseColour(colour);
}

// Only the sign of steps counts: a positive value moves one width up the list, anything else one
// down.
void SnapMarkup::stepWidth(int steps)
{
    const auto next = [steps](qreal width) {
        if (steps > 0) {
            // Finds the first width above the current one, so 4 goes to 6 and a 5 that is not in
            // the list also goes to 6. At 64 it stays at 64.
            const auto wider = std::upper_bound(kWidths.begin(), kWidths.end(), width);
            return wider == kWidths.end() ? kWidths.back() : *wider;
        }
        // Finds the first width not below the current one and takes its predecessor: 4 gives 3, 5
        // gives 4, and 1 stays at 1.
        const auto atLeast = std::lower_bound(kWidths.begin(), kWidths.end(), width);
        return atLeast == kWidths.begin() ? kWidths.front() : *(atLeast - 1);
    };
    const int selected = canvas_->selected();
    if (selected >= 0 && selected < document_->shapes().size()) {
        // A picked shape grows or thins by itself.
        markup::Shape shape = document_->shapes().at(selected);
        // Steps from the shape's own width and leaves width_ and the stored setting for new shapes
        // alone.
        shape.width = next(shape.width);
        document_->replace(selected, shape);
    } else {
        width_ = next(width_);
        canvas_->setWidth(width_);
        // Nothing is lost in the cast, as the widths in the list are whole numbers.
        Settings::setIntValue(Settings::Key::MarkupWidth, int(width_));
    }
    giveKeyboardBack();
}

void SnapMarkup::deleteSelected()
{
    // The index is read before the selection is cleared, which would lose it. Clearing comes
    // before removal, so the canvas does not keep an index whose shape is gone or has moved up.
    const int selected = canvas_->selected();
    canvas_->select(-1);
    document_->remove(selected);
}

bool SnapMarkup::isMarkedUp() const
{
    return !document_->shapes().isEmpty();
}

QList<markup::Shape> SnapMarkup::shapes() const
{
    return document_->shapes();
}

void SnapMarkup::setShapes(const QList<markup::Shape> &shapes)
{
    document_->setShapes(shapes);
}

// Open text and the selection are dropped first, so neither outlasts the shapes it belongs to.
void SnapMarkup::revert()
{
    canvas_->finishText();
    canvas_->select(-1);
    document_->clear();
}

void SnapMarkup::documentChanged(bool mosaic)
{
    // Marked before any signal goes out, so a receiver that calls rendered() gets the new shapes.
    renderedStale_ = true;
    if (mosaic) {
        // Worked out from the picture as taken, not from the previous result, so a removed mosaic
        // uncovers its pixels again. Changes without a mosaic skip this work.
        covered_ = markup::covered(picture_, document_->shapes());
        Q_EMIT coveredChanged(covered_);
    }
    Q_EMIT shapesChanged();
}

// Draws only when asked after a change, so a run of edits costs one rendering, and repeated calls
// return the kept image.
QImage SnapMarkup::rendered() const
{
    if (renderedStale_) {
        rendered_ = markup::rendered(picture_, document_->shapes());
        renderedStale_ = false;
    }
    return rendered_;
}
