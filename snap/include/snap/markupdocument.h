// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "snap/markupshape.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QUndoStack>

// A snap's shapes and their history. Every change the user makes is a command on the undo
// stack; the view only reads the shapes and hears what changed where.
namespace markup {

class Document : public QObject
{
    Q_OBJECT
public:
    explicit Document(QObject *parent = nullptr);

    const QList<Shape> &shapes() const { return shapes_; }
    QUndoStack *undoStack() { return &undo_; }
    // The next numbered marker's number.
    int nextNumber() const;

    // Undoable changes.
    void add(const Shape &shape);
    void replace(int index, const Shape &shape);
    void remove(int index);
    // Every shape gone: the picture as it was taken.
    void clear();
    // A change already shown by preview() becomes one undo step, from `before` to the shape as
    // it is now.
    void commitPreview(int index, const Shape &before);

    // Not undoable: a shape shown as it is being moved or resized.
    void preview(int index, const Shape &shape);
    // Shapes brought back from a kept state, with a fresh history.
    void setShapes(const QList<Shape> &shapes);

    // For the commands.
    void insertAt(int index, const Shape &shape);
    void removeAt(int index);
    void setAt(int index, const Shape &shape);
    void setAll(const QList<Shape> &shapes);

Q_SIGNALS:
    // What changed, in picture pixels, and whether a mosaic was among it.
    void changed(const QRectF &dirty, bool mosaic);

private:
    QList<Shape> shapes_;
    QUndoStack undo_;
};

} // namespace markup
