// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/markupshape.h"

#include <algorithm>
#include <array>

namespace markup {

namespace {

// Converts tools to names and back through one table, and derives text and marker sizes from a
// stroke width. A tool needs an entry here for both lookups to work.
constexpr std::array<std::pair<Tool, const char *>, 10> kNames = {{
    {Tool::Pen, "pen"},
    {Tool::Highlighter, "highlighter"},
    {Tool::Line, "line"},
    {Tool::Arrow, "arrow"},
    {Tool::Rectangle, "rectangle"},
    {Tool::Ellipse, "ellipse"},
    {Tool::Text, "text"},
    {Tool::Marker, "marker"},
    {Tool::Mosaic, "mosaic"},
    {Tool::Select, "select"},
}};

} // namespace

QString toolName(Tool tool)
{
    for (const auto &[named, name] : kNames)
        if (named == tool)
            return QString::fromLatin1(name);
    // A tool missing from the table gives a null string.
    return {};
}

std::optional<Tool> toolNamed(const QString &name)
{
    for (const auto &[tool, named] : kNames)
        if (name == QLatin1String(named))
            return tool;
    return std::nullopt;
}

qreal textSize(qreal width)
{
    // Width 4 gives 20; widths below 1.6 stay at 8.
    return std::max<qreal>(8, width * 5);
}

qreal markerDiameter(qreal width)
{
    // Width 4 gives 24, and 16 is the least.
    return std::max<qreal>(16, width * 6);
}

Shape transformed(const Shape &shape, const QTransform &transform)
{
    Shape turned = shape;
    // Only the points are mapped; width, text and number stay, so scaling moves a shape's points
    // without thickening its stroke.
    for (QPointF &point : turned.points)
        point = transform.map(point);
    return turned;
}

QList<Shape> transformed(const QList<Shape> &shapes, const QTransform &transform)
{
    QList<Shape> turned;
    turned.reserve(shapes.size());
    for (const Shape &shape : shapes)
        turned.append(transformed(shape, transform));
    return turned;
}

} // namespace markup
