// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

namespace ocr {

// One line of text as the engine found it, in the prepared picture's pixels.
struct TextLine
{
    QStringList words;
    QRect box;
};

// The text a user copies: a line's words joined by single spaces, one line per line, an
// empty line where the picture leaves one between two lines (a space well over its narrowest
// one between lines), no trailing spaces. A line cut through
// by the picture's top or bottom edge, markedly lower than the others, is dropped: only its remains
// show.
QString joinLines(const QList<TextLine> &lines, int pictureHeight);

} // namespace ocr
