// SPDX-License-Identifier: GPL-3.0-or-later
#include "textlines.h"

#include <algorithm>
#include <vector>

namespace ocr {

namespace {

// The list must not be empty, as the middle element is read unchecked. An even count gives the
// upper of the two middle heights: 10 and 20 give 20.
int medianHeight(const QList<TextLine> &lines)
{
    std::vector<int> heights;
    for (const TextLine &line : lines)
        heights.push_back(line.box.height());
    auto middle = heights.begin() + heights.size() / 2;
    std::nth_element(heights.begin(), middle, heights.end());
    return *middle;
}

bool cutByEdge(const TextLine &line, int pictureHeight, int typicalHeight)
{
    // QRect's bottom is the last row inside: in a picture 100 high, 98 and 99 touch the edge.
    const bool atEdge = line.box.top() <= 1 || line.box.bottom() >= pictureHeight - 2;
    return atEdge && line.box.height() < typicalHeight * 0.8;
}

// At least a line's height of space between two lines shows an empty line.
bool emptyLineBetween(const QRect &above, const QRect &below, int typicalHeight)
{
    return below.top() - above.bottom() > typicalHeight * 0.8;
}

} // namespace

QString joinLines(const QList<TextLine> &lines, int pictureHeight)
{
    QStringList text;
    // A lone line has nothing to be measured against: with 0 it is never dropped as cut.
    const int typical = lines.size() > 1 ? medianHeight(lines) : 0;
    QRect previous;
    for (const TextLine &line : lines) {
        QStringList words;
        for (const QString &word : line.words)
            if (!word.trimmed().isEmpty())
                words << word.trimmed();
        // A skipped line leaves previous as it was, so the next gap is measured from the last line
        // kept.
        if (words.isEmpty() || cutByEdge(line, pictureHeight, typical))
            continue;
        if (!text.isEmpty() && emptyLineBetween(previous, line.box, typical))
            text << QString();
        text << words.join(QLatin1Char(' '));
        previous = line.box;
    }
    return text.join(QLatin1Char('\n'));
}

} // namespace ocr
