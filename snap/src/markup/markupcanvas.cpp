// SPDX-License-Identifier: GPL-3.0-or-later
#include "markupcanvas.h"

#include "snap/markupdocument.h"
#include "snap/markuppainter.h"
#include "snap/snapview.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace markup {

namespace {

// How near a press must come to a shape to pick it, in the view's points.
constexpr qreal kPickTolerance = 4;
// Less than this, in the view's points, is a click, not a drag.
constexpr qreal kClickDistance = 3;
// The side of the handles at the ends of a picked line or box, in the view's points.
constexpr qreal kHandle = 7;

// The tools whose shape is two points, where the drag began and where it ends. A pen or
// highlighter gathers many points; a text or marker starts with one.
bool twoPoint(Tool tool)
{
    return tool == Tool::Line || tool == Tool::Arrow || tool == Tool::Rectangle ||
           tool == Tool::Ellipse || tool == Tool::Mosaic;
}

} // namespace

Canvas::Canvas(Document *document, QRect part, QWidget *view)
    : QWidget(view), document_(document), part_(part)
{
    setGeometry(view->rect());
    // The canvas is no part of a layout, so it learns of the view's new size through
    // eventFilter().
    view->installEventFilter(this);
    // Under the close button and the drag handle.
    lower();
    setActive(false);
    connect(document_, &Document::changed, this, [this](const QRectF &dirty) {
        // A removal can leave the picked index past the end of the list; it is dropped before
        // anything is painted with it.
        if (selected_ >= document_->shapes().size())
            selected_ = -1;
        updatePicture(dirty);
    });
    // A child made after its parent is on screen stays hidden until it is shown.
    show();
}

void Canvas::setActive(bool active)
{
    active_ = active;
    // Outside markup mode the snap has the pointer as before.
    setAttribute(Qt::WA_TransparentForMouseEvents, !active);
    if (!active) {
        // Text still being typed goes into the document rather than being lost with the mode.
        finishText();
        select(-1);
    }
    setTool(tool_);
}

void Canvas::setTool(Tool tool)
{
    tool_ = tool;
    setCursor(tool == Tool::Select ? Qt::ArrowCursor
              : tool == Tool::Text ? Qt::IBeamCursor
                                   : Qt::CrossCursor);
}

void Canvas::setColour(const QColor &colour)
{
    colour_ = colour;
}

void Canvas::setWidth(qreal width)
{
    width_ = width;
}

// Paints both the shape let go and the one picked, as the frame and handles lie over them; -1
// picks none. The old index is checked because its shape may be gone.
void Canvas::select(int index)
{
    if (index == selected_)
        return;
    const QList<Shape> &shapes = document_->shapes();
    if (selected_ >= 0 && selected_ < shapes.size())
        updatePicture(paintedBounds(shapes[selected_]));
    selected_ = index;
    if (selected_ >= 0 && selected_ < shapes.size())
        updatePicture(paintedBounds(shapes[selected_]));
}

bool Canvas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        // The view's rect is already the new one when the event arrives. The event itself goes on
        // to the view.
        setGeometry(parentWidget()->rect());
        placeEditor();
    }
    return QWidget::eventFilter(watched, event);
}

void Canvas::setTurn(const QTransform &turn)
{
    turn_ = turn;
    update();
}

// The leftmost factor applies first: turn, move the turned part's corner to zero, scale to the
// area shown, move there. Unturned, with a part of 100 x 50 at (10, 0) shown as 200 x 100 at (0,
// 0), the picture's point (20, 10) becomes (10, 10), then (20, 20).
QTransform Canvas::pictureToView() const
{
    if (part_.isEmpty())
        return turn_;
    // The part shown, turned as the picture is, lies where the view draws the picture.
    const QRectF part = turn_.mapRect(QRectF(part_));
    const QRectF shown = pictureArea();
    return turn_ * QTransform::fromTranslate(-part.x(), -part.y()) *
           QTransform::fromScale(shown.width() / part.width(), shown.height() / part.height()) *
           QTransform::fromTranslate(shown.x(), shown.y());
}

QRectF Canvas::pictureArea() const
{
    // The view may draw the picture a fraction of a point in from its edges, on whole pixels.
    const auto *view = qobject_cast<const SnapView *>(parentWidget());
    return view ? view->pictureRect() : QRectF(rect());
}

// The view's points to one picture pixel, from the widths after turning, so that a sideways
// picture compares like with like. Dividing a distance in the view by it gives picture pixels: a
// tolerance of 4 is 2 pixels at scale 2 and 8 at scale 0.5.
qreal Canvas::viewScale() const
{
    return part_.isEmpty() ? 1.0 : pictureArea().width() / turn_.mapRect(QRectF(part_)).width();
}

// Pointer positions pass through here before they enter a shape, so shapes stay in picture pixels
// whatever the zoom or turn.
QPointF Canvas::toPicture(QPointF point) const
{
    return pictureToView().inverted().map(point);
}

void Canvas::updatePicture(const QRectF &dirty)
{
    if (dirty.isEmpty())
        return;
    // Antialiased edges, and a picked shape's handles, reach a little beyond.
    const int margin = int(kHandle / 2) + 2;
    // toAlignedRect() rounds outward, and the margin comes to int(3.5) + 2 = 5 points on each
    // side.
    update(
        pictureToView().mapRect(dirty).toAlignedRect().adjusted(-margin, -margin, margin, margin));
}

void Canvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QTransform transform = pictureToView();
    // The area to paint in the picture's pixels, a pixel larger on each side, since shapes are
    // compared with it there.
    const QRectF dirty = transform.inverted().mapRect(QRectF(event->rect())).adjusted(-1, -1, 1, 1);
    painter.setTransform(transform);
    paint(painter, document_->shapes(), dirty);
    if (live_) {
        paintShape(painter, *live_, dirty);
        if (live_->tool == Tool::Mosaic) {
            // A pen of width 0 is cosmetic: one pixel wide at any zoom. It marks the mosaic's box
            // while it is being dragged.
            painter.setPen(QPen(Qt::black, 0, Qt::DashLine));
            painter.drawRect(QRectF(live_->points.first(), live_->points.last()).normalized());
        }
    }
    const QList<Shape> &shapes = document_->shapes();
    if (selected_ >= 0 && selected_ < shapes.size()) {
        // Back to the view's points, so that the frame and handles keep their size at any zoom.
        painter.resetTransform();
        const QRectF box =
            transform.mapRect(paintedBounds(shapes[selected_])).adjusted(1, 1, -1, -1);
        // The white line under the dashes fills their gaps, so the frame shows on dark and light
        // pictures.
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(box);
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
        painter.drawRect(box);
        if (twoPoint(shapes[selected_].tool) && shapes[selected_].points.size() == 2) {
            painter.setPen(QPen(palette().highlight().color(), 1));
            painter.setBrush(Qt::white);
            for (const QPointF &end : shapes[selected_].points) {
                QRectF handle(QPointF(), QSizeF(kHandle, kHandle));
                handle.moveCenter(transform.map(end));
                painter.drawRect(handle);
            }
        }
    }
}

// The index of the picked shape's end within kHandle points of `at`, a position in the view, or
// -1. The reach of 7 is twice the drawn handle's half side.
int Canvas::endAt(QPointF at) const
{
    const QList<Shape> &shapes = document_->shapes();
    if (selected_ < 0 || selected_ >= shapes.size() || !twoPoint(shapes[selected_].tool) ||
        shapes[selected_].points.size() != 2)
        return -1;
    const QTransform transform = pictureToView();
    // The second end goes first: where both are in reach, as on a very small shape, the one the
    // drag had set is taken.
    for (int end = 1; end >= 0; --end)
        if (QLineF(transform.map(shapes[selected_].points[end]), at).length() <= kHandle)
            return end;
    return -1;
}

Shape Canvas::newShape(QPointF at) const
{
    Shape shape;
    shape.tool = tool_;
    shape.colour = colour_;
    shape.width = width_;
    shape.points = {at};
    // Both ends start at the press; mouseMoveEvent() then moves the second.
    if (twoPoint(tool_))
        shape.points.append(at);
    if (tool_ == Tool::Marker)
        shape.number = document_->nextNumber();
    return shape;
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // An ignored mouse event goes on to the parent, so the view answers the other buttons.
        event->ignore();
        return;
    }
    // Comes before the hit test, because it can add or remove a shape and so change the indices.
    finishText();
    const QPointF at = toPicture(event->position());
    pressAt_ = event->position();
    moved_ = false;
    const int hit = document_->shapes().isEmpty()
                        ? -1
                        : shapeAt(document_->shapes(), at, kPickTolerance / viewScale());
    // Handles are tried before shapes, so that an end stays within reach where another shape lies
    // over it.
    if (tool_ == Tool::Select && endAt(event->position()) >= 0) {
        // A handle of the picked shape: that end follows the pointer.
        resizedEnd_ = endAt(event->position());
        gesture_ = Gesture::Resizing;
        beforeMove_ = document_->shapes().at(selected_);
        return;
    }
    if (tool_ == Tool::Select) {
        select(hit);
        if (hit < 0) {
            // A drag where no shape lies moves the snap, as outside markup mode.
            event->ignore();
            return;
        }
        gesture_ = Gesture::Moving;
        // The shape as it was at the press; each move starts from this copy.
        beforeMove_ = document_->shapes().at(hit);
        return;
    }
    if (tool_ == Tool::Text) {
        const bool onText = hit >= 0 && document_->shapes().at(hit).tool == Tool::Text;
        editText(onText ? document_->shapes().at(hit).points.first() : at, onText ? hit : -1);
        return;
    }
    // Drawing starts even on top of a shape; mouseReleaseEvent() decides whether it was a click
    // meant to pick that one.
    select(-1);
    gesture_ = Gesture::Drawing;
    live_ = newShape(at);
    updatePicture(paintedBounds(*live_));
}

void Canvas::mouseMoveEvent(QMouseEvent *event)
{
    if (gesture_ == Gesture::None)
        return;
    // Once set it stays set for the gesture, even if the pointer returns. The distance is the sum
    // of both directions: 2 right and 1 down make 3, a drag.
    if ((event->position() - pressAt_).manhattanLength() >= kClickDistance)
        moved_ = true;
    const QPointF at = toPicture(event->position());
    if (gesture_ == Gesture::Resizing) {
        // The document may have changed during the drag and the pick been dropped with it.
        if (selected_ < 0 || selected_ >= document_->shapes().size())
            return;
        Shape shape = beforeMove_;
        // The ends are 0 and 1, so 1 minus the dragged one is the other, which stays put.
        const QPointF fixed = shape.points[1 - resizedEnd_];
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        shape.points[resizedEnd_] = shift ? constrained(shape.tool, fixed, at) : at;
        document_->preview(selected_, shape);
        return;
    }
    if (gesture_ == Gesture::Moving) {
        if (selected_ < 0 || selected_ >= document_->shapes().size())
            return;
        Shape shape = beforeMove_;
        // The whole way from the press, applied to the untouched copy, so rounding does not add up
        // from move to move.
        const QPointF by = at - toPicture(pressAt_);
        for (QPointF &point : shape.points)
            point += by;
        document_->preview(selected_, shape);
        return;
    }
    if (!live_)
        return;
    if (tool_ == Tool::Pen || tool_ == Tool::Highlighter) {
        // A stroke that is full takes no more points, though the drag goes on.
        if (live_->points.size() >= kMaxPoints)
            return;
        // Only the new segment is painted again.
        const QPointF last = live_->points.last();
        live_->points.append(at);
        Shape segment = *live_;
        segment.points = {last, at};
        updatePicture(paintedBounds(segment));
        return;
    }
    if (twoPoint(tool_)) {
        // The old bounds are painted along with the new ones, or a box drawn smaller would leave
        // its former outline behind.
        const QRectF before = paintedBounds(*live_);
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        live_->points.last() = shift ? constrained(tool_, live_->points.first(), at) : at;
        updatePicture(before | paintedBounds(*live_));
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The gesture is over before the document is called, whichever way this method returns.
    const Gesture gesture = std::exchange(gesture_, Gesture::None);
    if (gesture == Gesture::Moving || gesture == Gesture::Resizing) {
        document_->commitPreview(selected_, beforeMove_);
        return;
    }
    if (gesture != Gesture::Drawing || !live_)
        return;
    // The live shape is cleared before it is added, so that it is not painted twice, once as live
    // and once from the document.
    Shape shape = std::move(*live_);
    live_.reset();
    updatePicture(paintedBounds(shape));
    const QPointF at = toPicture(event->position());
    if (!moved_) {
        // A click on a shape picks it; elsewhere a pen leaves a dot and a marker its number.
        const int hit = shapeAt(document_->shapes(), at, kPickTolerance / viewScale());
        if (hit >= 0) {
            select(hit);
            return;
        }
        // A line or box from a mere click has no extent worth keeping.
        if (twoPoint(shape.tool))
            return;
    }
    document_->add(shape);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends this event in place of the second press. On a text it opens the editor, whichever
    // tool is chosen.
    const int hit =
        shapeAt(document_->shapes(), toPicture(event->position()), kPickTolerance / viewScale());
    if (hit >= 0 && document_->shapes().at(hit).tool == Tool::Text) {
        live_.reset();
        gesture_ = Gesture::None;
        editText(document_->shapes().at(hit).points.first(), hit);
        return;
    }
    // The second press of a double click draws as the first did.
    mousePressEvent(event);
}

// Works on a copy in editing_: the shape at `index`, or for -1 a new one at `anchor`. The document
// changes when finishText() takes the text over.
void Canvas::editText(QPointF anchor, int index)
{
    finishText();
    editingIndex_ = index;
    editing_ = index >= 0 ? document_->shapes().at(index) : newShape(anchor);
    select(index);
    auto *editor = new QLineEdit(this);
    editor->setFrame(false);
    editor->setText(editing_.text);
    editor->setMaxLength(kMaxTextLength);
    // Typed where it will show, in its colour, over the picture.
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, editing_.colour);
    palette.setColor(QPalette::Base, QColor(255, 255, 255, 160));
    editor->setPalette(palette);
    editor->setAttribute(Qt::WA_InputMethodEnabled);
    connect(editor, &QLineEdit::returnPressed, this, &Canvas::finishText);
    // Placed again at each change, so that the field widens with its text.
    connect(editor, &QLineEdit::textChanged, this, &Canvas::placeEditor);
    editor_ = editor;
    placeEditor();
    editor->show();
    editor->setFocus(Qt::MouseFocusReason);
}

void Canvas::placeEditor()
{
    if (!editor_)
        return;
    QFont font = QGuiApplication::font();
    // The text's size as the view shows it, at least 6 pixels: a size of 20 at scale 0.2 would be
    // 4 and becomes 6.
    font.setPixelSize(std::max(6, int(std::lround(textSize(editing_.width) * viewScale()))));
    editor_->setFont(font);
    const QFontMetrics metrics(font);
    const QPoint at = pictureToView().map(editing_.points.first()).toPoint();
    // Two Ms of spare room keep the line from scrolling while the next letter is typed.
    const int width =
        std::max(metrics.horizontalAdvance(editor_->text() + QStringLiteral("MM")), 40);
    // May reach 200 points past the canvas's right edge: at x = 300 in a canvas 400 wide, the
    // limit is 300.
    editor_->setGeometry(at.x(), at.y(), std::min(width, this->width() - at.x() + 200),
                         metrics.height() + 4);
}

void Canvas::finishText()
{
    if (!editor_)
        return;
    QLineEdit *editor = editor_;
    // Cleared first, so that a call to this method or placeEditor() coming in from the steps below
    // finds no editor and returns.
    editor_.clear();
    Shape shape = editing_;
    shape.text = editor->text();
    editor->hide();
    // Return calls this from the editor's own signal, so the editor must outlive the call.
    editor->deleteLater();
    // The snap keeps the keyboard for the markup keys.
    if (parentWidget())
        window()->setFocus(Qt::OtherFocusReason);
    // A new text left empty adds nothing; an existing one emptied is removed.
    if (editingIndex_ < 0) {
        if (!shape.text.isEmpty())
            document_->add(shape);
    } else if (shape.text.isEmpty()) {
        document_->remove(editingIndex_);
    } else {
        document_->replace(editingIndex_, shape);
    }
    editingIndex_ = -1;
}

} // namespace markup
