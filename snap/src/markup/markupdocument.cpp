// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/markupdocument.h"

#include "snap/markuppainter.h"

#include <QUndoCommand>

#include <algorithm>

namespace markup {

namespace {

// Keeps a list of shapes and makes each recorded edit an undo command. Pushing a command runs its
// redo at once, which calls back into insertAt, removeAt, setAt or setAll; those change the list
// and emit the dirty area with a mosaic flag. Commands address shapes by index, so they rely on
// running strictly in stack order. A preview writes to the list directly, and commitPreview then
// records the whole change as one step.
class AddShape : public QUndoCommand
{
public:
    AddShape(Document *document, int index, Shape shape)
        : document_(document), index_(index), shape_(std::move(shape))
    {}
    void redo() override { document_->insertAt(index_, shape_); }
    void undo() override { document_->removeAt(index_); }

private:
    Document *document_;
    int index_;
    Shape shape_;
};

class RemoveShape : public QUndoCommand
{
public:
    // The shape is copied here, before the push runs redo and takes it out of the list; undo needs
    // it back.
    RemoveShape(Document *document, int index)
        : document_(document), index_(index), shape_(document->shapes().at(index))
    {}
    void redo() override { document_->removeAt(index_); }
    void undo() override { document_->insertAt(index_, shape_); }

private:
    Document *document_;
    int index_;
    Shape shape_;
};

class ChangeShape : public QUndoCommand
{
public:
    ChangeShape(Document *document, int index, Shape before, Shape after)
        : document_(document), index_(index), before_(std::move(before)), after_(std::move(after))
    {}
    void redo() override { document_->setAt(index_, after_); }
    void undo() override { document_->setAt(index_, before_); }

private:
    Document *document_;
    int index_;
    Shape before_;
    Shape after_;
};

class ClearShapes : public QUndoCommand
{
public:
    explicit ClearShapes(Document *document) : document_(document), shapes_(document->shapes()) {}
    void redo() override { document_->setAll({}); }
    void undo() override { document_->setAll(shapes_); }

private:
    Document *document_;
    QList<Shape> shapes_;
};

QRectF boundsOf(const QList<Shape> &shapes)
{
    QRectF bounds;
    for (const Shape &shape : shapes)
        bounds |= paintedBounds(shape);
    return bounds;
}

} // namespace

Document::Document(QObject *parent) : QObject(parent) {}

// Takes one more than the highest marker number, so gaps aren't filled: 1, 2 and 5 give 6, and no
// markers give 1.
int Document::nextNumber() const
{
    int highest = 0;
    for (const Shape &shape : shapes_)
        if (shape.tool == Tool::Marker)
            highest = std::max(highest, shape.number);
    return highest + 1;
}

void Document::add(const Shape &shape)
{
    undo_.push(new AddShape(this, int(shapes_.size()), shape));
}

void Document::replace(int index, const Shape &shape)
{
    // An unchanged shape pushes nothing, so no undo step is spent on it.
    if (index < 0 || index >= shapes_.size() || shapes_.at(index) == shape)
        return;
    undo_.push(new ChangeShape(this, index, shapes_.at(index), shape));
}

void Document::remove(int index)
{
    if (index >= 0 && index < shapes_.size())
        undo_.push(new RemoveShape(this, index));
}

void Document::clear()
{
    if (!shapes_.isEmpty())
        undo_.push(new ClearShapes(this));
}

void Document::commitPreview(int index, const Shape &before)
{
    if (index < 0 || index >= shapes_.size() || shapes_.at(index) == before)
        return;
    // The list already holds the final shape, so the redo run by this push writes the same value
    // again, while undo goes back to `before`.
    undo_.push(new ChangeShape(this, index, before, shapes_.at(index)));
}

void Document::preview(int index, const Shape &shape)
{
    if (index >= 0 && index < shapes_.size())
        setAt(index, shape);
}

void Document::setShapes(const QList<Shape> &shapes)
{
    // The old commands hold indexes into the list being replaced, so they go first.
    undo_.clear();
    setAll(shapes);
}

void Document::insertAt(int index, const Shape &shape)
{
    shapes_.insert(index, shape);
    Q_EMIT changed(paintedBounds(shape), shape.tool == Tool::Mosaic);
}

void Document::removeAt(int index)
{
    const Shape gone = shapes_.takeAt(index);
    Q_EMIT changed(paintedBounds(gone), gone.tool == Tool::Mosaic);
}

void Document::setAt(int index, const Shape &shape)
{
    // Both the old and new places need repainting, so this is worked out before the old shape is
    // overwritten.
    const QRectF dirty = paintedBounds(shapes_.at(index)) | paintedBounds(shape);
    const bool mosaic = shapes_.at(index).tool == Tool::Mosaic || shape.tool == Tool::Mosaic;
    shapes_[index] = shape;
    Q_EMIT changed(dirty, mosaic);
}

void Document::setAll(const QList<Shape> &shapes)
{
    const QRectF dirty = boundsOf(shapes_) | boundsOf(shapes);
    // Losing the last mosaic counts too, so both lists are asked.
    const bool mosaic = hasMosaic(shapes_) || hasMosaic(shapes);
    shapes_ = shapes;
    Q_EMIT changed(dirty, mosaic);
}

} // namespace markup
