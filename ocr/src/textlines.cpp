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

int gapBetween(const TextLine &above, const TextLine &below)
{
    return below.box.top() - above.box.bottom();
}

// At least a line's height of space between two lines shows an empty line, where it is also
// well over the text's own space between lines: widely spaced text is one line per line.
bool emptyLineBetween(int gap, int typicalHeight, int typicalGap)
{
    return gap > typicalHeight * 0.8 && gap > typicalGap + typicalHeight * 0.5;
}

} // namespace

QString joinLines(const QList<TextLine> &lines, int pictureHeight)
{
    const int typical = lines.size() > 1 ? medianHeight(lines) : 0;
    QList<TextLine> kept;
    for (const TextLine &line : lines) {
        QStringList words;
        for (const QString &word : line.words)
            if (!word.trimmed().isEmpty())
                words << word.trimmed();
        if (!words.isEmpty() && !cutByEdge(line, pictureHeight, typical))
            kept.append({words, line.box});
    }
    std::vector<int> gaps;
    for (qsizetype i = 1; i < kept.size(); ++i)
        gaps.push_back(gapBetween(kept[i - 1], kept[i]));
    // The narrowest space between two lines is the text's own spacing.
    const int typicalGap =
        gaps.empty() ? 0 : std::max(0, *std::min_element(gaps.begin(), gaps.end()));
    QStringList text;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (i > 0 && emptyLineBetween(gaps[size_t(i - 1)], typical, typicalGap))
            text << QString();
        text << kept[i].words.join(QLatin1Char(' '));
    }
    return text.join(QLatin1Char('\n'));
}

} // namespace ocr
