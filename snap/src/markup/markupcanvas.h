// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "snap/markupshape.h"

#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

namespace markup {

class Document;

// The markup over a snap's picture: paints the shapes where the picture shows, and while
// markup mode is on turns the pointer into strokes, boxes, texts and markers, or picks a
// shape to move. Lies over the whole view, under its buttons.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    // `part`: the picture's pixels the view shows, mapped onto the whole view.
    Canvas(Document *document, QRect part, QWidget *view);

    // The snap's turn of its picture, from picture pixels to turned ones.
    void setTurn(const QTransform &turn);
    void setActive(bool active);
    bool isActive() const { return active_; }
    void setTool(Tool tool);
    void setColour(const QColor &colour);
    void setWidth(qreal width);

    int selected() const { return selected_; }
    void select(int index);
    bool isEditingText() const { return editor_ != nullptr; }
    // The text being typed becomes a shape, or its change one undo step.
    void finishText();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Gesture { None, Drawing, Moving, Resizing };
    QTransform pictureToView() const;
    QPointF toPicture(QPointF point) const;
    qreal viewScale() const;
    QRectF pictureArea() const;
    void updatePicture(const QRectF &dirty);
    void editText(QPointF anchor, int index);
    void placeEditor();
    Shape newShape(QPointF at) const;
    // The end of the picked line, arrow or box under `at` (a view point): 0, 1, or -1.
    int endAt(QPointF at) const;

    Document *document_;
    QRect part_;
    QTransform turn_;
    bool active_ = false;
    Tool tool_ = Tool::Pen;
    QColor colour_ = Qt::red;
    qreal width_ = 4;
    Gesture gesture_ = Gesture::None;
    std::optional<Shape> live_;
    QPointF pressAt_;
    bool moved_ = false;
    int selected_ = -1;
    Shape beforeMove_;
    int resizedEnd_ = -1;
    QPointer<QLineEdit> editor_;
    Shape editing_;
    int editingIndex_ = -1;
};

} // namespace markup
