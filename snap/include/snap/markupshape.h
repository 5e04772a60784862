// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <optional>

// What a snap's markup is made of: plain values in the picture's own pixels, so that zoom,
// scale and every output see the same shapes.
namespace markup {

enum class Tool {
    Pen,
    Highlighter,
    Line,
    Arrow,
    Rectangle,
    Ellipse,
    Text,
    Marker,
    Mosaic,
    Select,
};

// One drawn thing. Pen and highlighter keep every point of the stroke; line, arrow,
// rectangle, ellipse and mosaic their two corners or ends; text and marker one point, the
// text's top-left or the marker's centre.
struct Shape
{
    Tool tool = Tool::Pen;
    QList<QPointF> points;
    QColor colour = Qt::red;
    // The stroke's width in picture pixels; a text's and a marker's size follow it.
    qreal width = 4;
    QString text;
    // A numbered marker's number.
    int number = 0;

    bool operator==(const Shape &) const = default;
};

// The names the settings and the state file use: "pen", "highlighter", ...
QString toolName(Tool tool);
std::optional<Tool> toolNamed(const QString &name);

// Limits of what a shape can be: a kept state beyond them is cut or skipped.
inline constexpr qreal kMinWidth = 1;
inline constexpr qreal kMaxWidth = 64;
inline constexpr int kMaxPoints = 100000;
inline constexpr int kMaxTextLength = 4096;
// No picture Floatcap opens is wider or taller than this; shapes stay within a margin of it.
inline constexpr qreal kMaxCoordinate = 1000000;

// The text's pixel size and a marker's diameter for a width.
qreal textSize(qreal width);
qreal markerDiameter(qreal width);

// The same shape with every point mapped, as a rotated or flipped picture needs.
Shape transformed(const Shape &shape, const QTransform &transform);
QList<Shape> transformed(const QList<Shape> &shapes, const QTransform &transform);

} // namespace markup
