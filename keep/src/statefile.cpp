// SPDX-License-Identifier: GPL-3.0-or-later
#include "keep/statefile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace keep {

namespace {

// encode writes this number into the first line, and decode discards everything in a file that
// carries another one.
constexpr int kVersion = 1;
// The largest frame and farthest origin a snap can sensibly have, in points.
constexpr double kMaxExtent = 100000;
// Applies in both directions: readFrame takes x and y from minus this value up to this value.
constexpr double kMaxOrigin = 1000000;
// A snap stays where it was while this much of it, or all of a smaller one, shows.
constexpr double kVisibleEnough = 32;

QJsonObject frameObject(const QRectF &frame)
{
    return {{QStringLiteral("x"), frame.x()},
            {QStringLiteral("y"), frame.y()},
            {QStringLiteral("width"), frame.width()},
            {QStringLiteral("height"), frame.height()}};
}

// Compact JSON has no raw line breaks, since those inside strings are escaped. One record
// therefore stays on one line, which is what lets decode split the bytes at each '\n'.
QByteArray line(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// A finite number within the limits, or nothing.
bool numberIn(const QJsonValue &value, double low, double high, double *out)
{
    // A number written as a string, such as "12", is refused here rather than converted.
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // The finiteness test is needed beside the range: NaN is neither below low nor above high, so
    // the two comparisons alone would let it through.
    if (!std::isfinite(number) || number < low || number > high)
        return false;
    *out = number;
    return true;
}

// Writes *frame only when all four numbers pass, so a failed read leaves it as it was. Width and
// height must be at least 1, so an accepted frame is never empty.
bool readFrame(const QJsonValue &value, QRectF *frame, QString *why)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject()) {
        *why = QStringLiteral("frame is no object");
        return false;
    }
    double x = 0, y = 0, width = 0, height = 0;
    if (!numberIn(object.value(QStringLiteral("x")), -kMaxOrigin, kMaxOrigin, &x) ||
        !numberIn(object.value(QStringLiteral("y")), -kMaxOrigin, kMaxOrigin, &y) ||
        !numberIn(object.value(QStringLiteral("width")), 1, kMaxExtent, &width) ||
        !numberIn(object.value(QStringLiteral("height")), 1, kMaxExtent, &height)) {
        *why = QStringLiteral("frame is out of bounds or not numbers");
        return false;
    }
    *frame = QRectF(x, y, width, height);
    return true;
}

// A missing picture or one that is not a string becomes an empty string, which isPictureName
// refuses. *picture is overwritten even on failure, so callers must drop the record when this
// returns false.
bool readPicture(const QJsonObject &object, QString *picture, QString *why)
{
    *picture = object.value(QStringLiteral("picture")).toString();
    if (!isPictureName(*picture)) {
        *why = QStringLiteral("picture name is not one Floatcap keeps");
        return false;
    }
    return true;
}

// The same rule as the history's own: a plain file name.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           !name.contains(QLatin1String(".."));
}

bool readSnap(const QJsonObject &object, KeptSnap *snap, QString *why)
{
    if (!readPicture(object, &snap->picture, why) ||
        !readFrame(object.value(QStringLiteral("frame")), &snap->look.frame, why))
        return false;
    if (!numberIn(object.value(QStringLiteral("opacity")), 0.05, 1, &snap->look.opacity)) {
        *why = QStringLiteral("opacity is not a number from 0.05 to 1");
        return false;
    }
    const QJsonValue afloat = object.value(QStringLiteral("afloat"));
    const QJsonValue shadow = object.value(QStringLiteral("shadow"));
    if (!afloat.isBool() || !shadow.isBool()) {
        *why = QStringLiteral("afloat or shadow is not true or false");
        return false;
    }
    snap->look.afloat = afloat.toBool();
    snap->look.shadow = shadow.toBool();
    // Absent from the states of older versions: as loaded.
    const QJsonValue turns = object.value(QStringLiteral("turns"));
    const QJsonValue mirrored = object.value(QStringLiteral("mirrored"));
    double quarterTurns = 0;
    if ((!turns.isUndefined() &&
         (!numberIn(turns, 0, 3, &quarterTurns) || quarterTurns != std::floor(quarterTurns))) ||
        (!mirrored.isUndefined() && !mirrored.isBool())) {
        *why = QStringLiteral("turns is not 0 to 3 or mirrored not true or false");
        return false;
    }
    snap->look.orientation = Orientation{int(quarterTurns), mirrored.toBool()};
    const QJsonValue shrunk = object.value(QStringLiteral("shrunk"));
    if (!shrunk.isUndefined() && !shrunk.isBool()) {
        *why = QStringLiteral("shrunk is not true or false");
        return false;
    }
    snap->look.shrunk = shrunk.toBool();
    const QJsonValue clickThrough = object.value(QStringLiteral("click_through"));
    if (!clickThrough.isUndefined() && !clickThrough.isBool()) {
        *why = QStringLiteral("click_through is not true or false");
        return false;
    }
    snap->look.clickThrough = clickThrough.toBool();
    // Only what Save offers: without one it offers the kept picture's name.
    const QString name = object.value(QStringLiteral("name")).toString();
    snap->name = isPlainName(name) ? name : QString();
    return true;
}

QJsonArray shapesArray(const QList<markup::Shape> &shapes)
{
    QJsonArray array;
    for (const markup::Shape &shape : shapes) {
        QJsonArray points;
        for (const QPointF &point : shape.points)
            points << point.x() << point.y();
        QJsonObject object{{QStringLiteral("tool"), markup::toolName(shape.tool)},
                           {QStringLiteral("colour"), shape.colour.name(QColor::HexArgb)},
                           {QStringLiteral("width"), shape.width},
                           {QStringLiteral("points"), points}};
        if (!shape.text.isEmpty())
            object.insert(QStringLiteral("text"), shape.text);
        if (shape.tool == markup::Tool::Marker)
            object.insert(QStringLiteral("number"), shape.number);
        array << object;
    }
    return array;
}

bool readShape(const QJsonValue &value, markup::Shape *shape, QString *why)
{
    const QJsonObject object = value.toObject();
    const std::optional<markup::Tool> tool =
        markup::toolNamed(object.value(QStringLiteral("tool")).toString());
    if (!value.isObject() || !tool || *tool == markup::Tool::Select) {
        *why = QStringLiteral("its tool is none Floatcap has");
        return false;
    }
    shape->tool = *tool;
    shape->colour = QColor(object.value(QStringLiteral("colour")).toString());
    if (!shape->colour.isValid()) {
        *why = QStringLiteral("its colour is none");
        return false;
    }
    double width = 0;
    if (!numberIn(object.value(QStringLiteral("width")), markup::kMinWidth, markup::kMaxWidth,
                  &width)) {
        *why = QStringLiteral("its width is out of bounds or not a number");
        return false;
    }
    shape->width = width;
    const QJsonArray points = object.value(QStringLiteral("points")).toArray();
    const bool onePoint = *tool == markup::Tool::Text || *tool == markup::Tool::Marker;
    const bool twoPoints = *tool != markup::Tool::Pen && *tool != markup::Tool::Highlighter;
    const qsizetype wanted = onePoint ? 2 : twoPoints ? 4 : -1;
    if (points.isEmpty() || points.size() % 2 != 0 || (wanted > 0 && points.size() != wanted) ||
        points.size() > 2 * qsizetype(markup::kMaxPoints)) {
        *why = QStringLiteral("its points are not as its tool has them");
        return false;
    }
    shape->points.reserve(points.size() / 2);
    for (qsizetype i = 0; i < points.size(); i += 2) {
        double x = 0, y = 0;
        if (!numberIn(points[i], -markup::kMaxCoordinate, markup::kMaxCoordinate, &x) ||
            !numberIn(points[i + 1], -markup::kMaxCoordinate, markup::kMaxCoordinate, &y)) {
            *why = QStringLiteral("a point is out of bounds or not a number");
            return false;
        }
        shape->points.append(QPointF(x, y));
    }
    shape->text = object.value(QStringLiteral("text")).toString();
    if (shape->text.size() > markup::kMaxTextLength ||
        (*tool == markup::Tool::Text && shape->text.isEmpty())) {
        *why = QStringLiteral("its text is empty or longer than Floatcap writes");
        return false;
    }
    double number = 0;
    if (*tool == markup::Tool::Marker &&
        !numberIn(object.value(QStringLiteral("number")), 0, markup::kMaxPoints, &number)) {
        *why = QStringLiteral("its number is out of bounds or not a number");
        return false;
    }
    shape->number = int(number);
    return true;
}

// The sound shapes of a snap; what is not, and what is beyond the bound, is told in one sentence.
QList<markup::Shape> readShapes(const QJsonValue &value, QString *skipped)
{
    QList<markup::Shape> shapes;
    if (value.isUndefined())
        return shapes;
    if (!value.isArray()) {
        *skipped = QStringLiteral("its markup is no list: the snap is kept without it");
        return shapes;
    }
    const QJsonArray array = value.toArray();
    qsizetype broken = 0;
    QString firstWhy;
    for (qsizetype i = 0; i < array.size() && i < kMaxShapes; ++i) {
        markup::Shape shape;
        QString why;
        if (readShape(array[i], &shape, &why)) {
            shapes.append(shape);
        } else if (broken++ == 0) {
            firstWhy = why;
        }
    }
    QStringList told;
    if (broken > 0)
        told << QStringLiteral("%1 of its shapes skipped, the first as %2")
                    .arg(broken)
                    .arg(firstWhy);
    if (array.size() > kMaxShapes)
        told << QStringLiteral("%1 shapes beyond the first %2 skipped")
                    .arg(array.size() - kMaxShapes)
                    .arg(kMaxShapes);
    *skipped = told.join(QStringLiteral("; "));
    return shapes;
}

// Stricter than readSnap about the name: a history entry without a plain file name is rejected as
// a whole.
bool readEntry(const QJsonObject &object, KeptEntry *entry, QString *why)
{
    if (!readPicture(object, &entry->picture, why))
        return false;
    entry->captureName = object.value(QStringLiteral("name")).toString();
    if (!isPlainName(entry->captureName)) {
        *why = QStringLiteral("capture name is not a plain file name");
        return false;
    }
    return true;
}

} // namespace

QByteArray encode(const State &state)
{
    QByteArray bytes = line({{QStringLiteral("floatcap_state"), kVersion}});
    for (const KeptSnap &snap : state.snaps) {
        QJsonObject object{{QStringLiteral("picture"), snap.picture},
                           {QStringLiteral("frame"), frameObject(snap.look.frame)},
                           {QStringLiteral("opacity"), snap.look.opacity},
                           {QStringLiteral("afloat"), snap.look.afloat},
                           {QStringLiteral("shadow"), snap.look.shadow},
                           {QStringLiteral("name"), snap.name}};
        // Only what differs from a snap as it opens, so that older versions read the rest.
        if (snap.look.orientation.quarterTurns != 0)
            object.insert(QStringLiteral("turns"), snap.look.orientation.quarterTurns);
        if (snap.look.orientation.mirrored)
            object.insert(QStringLiteral("mirrored"), true);
        if (snap.look.shrunk)
            object.insert(QStringLiteral("shrunk"), true);
        if (snap.look.clickThrough)
            object.insert(QStringLiteral("click_through"), true);
        if (!snap.shapes.isEmpty())
            object.insert(QStringLiteral("markup"), shapesArray(snap.shapes));
        bytes += line({{QStringLiteral("snap"), object}});
    }
    for (const KeptEntry &entry : state.history)
        bytes += line({{QStringLiteral("history"),
                        QJsonObject{{QStringLiteral("picture"), entry.picture},
                                    {QStringLiteral("name"), entry.captureName}}}});
    return bytes;
}

State decode(const QByteArray &bytes, QStringList *skipped)
{
    State state;
    int entriesBeyond = 0;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &text = lines[i];
        if (text.trimmed().isEmpty())
            continue;
        const auto skip = [&](const QString &why) {
            skipped->append(QStringLiteral("line %1 skipped: %2").arg(i + 1).arg(why));
        };
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            skip(QStringLiteral("not a JSON object"));
            continue;
        }
        const QJsonObject object = document.object();
        if (object.contains(QStringLiteral("floatcap_state"))) {
            const int version = object.value(QStringLiteral("floatcap_state")).toInt();
            if (version != kVersion) {
                skipped->append(
                    QStringLiteral("the state file is of version %1, not %2: all of "
                                   "it skipped")
                        .arg(object.value(QStringLiteral("floatcap_state")).toVariant().toString())
                        .arg(kVersion));
                return {};
            }
            continue;
        }
        QString why;
        if (object.value(QStringLiteral("snap")).isObject()) {
            KeptSnap snap;
            const QJsonObject kept = object.value(QStringLiteral("snap")).toObject();
            if (!readSnap(kept, &snap, &why)) {
                skip(QStringLiteral("a snap whose ") + why);
            } else {
                QString shapesSkipped;
                snap.shapes = readShapes(kept.value(QStringLiteral("markup")), &shapesSkipped);
                if (!shapesSkipped.isEmpty())
                    skipped->append(QStringLiteral("line %1: a snap's markup: %2")
                                        .arg(i + 1)
                                        .arg(shapesSkipped));
                state.snaps.append(snap);
            }
        } else if (object.value(QStringLiteral("history")).isObject()) {
            KeptEntry entry;
            if (!readEntry(object.value(QStringLiteral("history")).toObject(), &entry, &why))
                skip(QStringLiteral("a history entry whose ") + why);
            else if (state.history.size() >= kMaxEntries)
                ++entriesBeyond;
            else
                state.history.append(entry);
        } else {
            skip(QStringLiteral("neither a snap nor a history entry"));
        }
    }
    if (entriesBeyond > 0)
        skipped->append(QStringLiteral("%1 history entries beyond the first %2 skipped")
                            .arg(entriesBeyond)
                            .arg(kMaxEntries));
    return state;
}

// Takes 40 lowercase hex digits, a dot and an extension of one to five lowercase letters or
// digits. Slashes cannot match, so an accepted name is a single path component. The pattern is
// static and is built once.
bool isPictureName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{40}\\.[a-z0-9]{1,5}$"));
    return pattern.match(name).hasMatch();
}

// Returns the frame untouched when enough of it shows on one screen; otherwise moves it onto the
// nearest screen without resizing it. With a screen of 1920 by 1080 at 0,0, a frame of 200 by 100
// at 1900,100 shows only 20 points of width, less than 32, so x becomes 1920 - 200 = 1720 and y
// stays 100.
QRectF fittedFrame(const QRectF &frame, const QList<QRectF> &screens)
{
    // With no screens there is nothing to fit to, and `nearest` below would stay null.
    if (screens.isEmpty())
        return frame;
    // A frame 20 points wide can never show 32, so it needs its full 20.
    const double needX = std::min(frame.width(), kVisibleEnough);
    const double needY = std::min(frame.height(), kVisibleEnough);
    const QRectF *nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::max();
    for (const QRectF &screen : screens) {
        // Each screen is judged alone: the parts shown on two screens are not added up.
        const QRectF shown = frame.intersected(screen);
        if (shown.width() >= needX && shown.height() >= needY)
            return frame;
        const QPointF centre = frame.center();
        // The distance along one axis from the frame's centre to the screen, 0 when the centre
        // lies within its span. A centre at x 2000 and a screen from 0 to 1920 give max(-2000, 0,
        // 80) = 80.
        const double dx = std::max({screen.left() - centre.x(), 0.0, centre.x() - screen.right()});
        const double dy = std::max({screen.top() - centre.y(), 0.0, centre.y() - screen.bottom()});
        const double distance = std::hypot(dx, dy);
        // On equal distances the earlier screen in the list wins. With finite coordinates the
        // first screen beats the starting maximum, so `nearest` is set once the loop ends.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &screen;
        }
    }
    // In desktop coordinates y grows upward: a frame taller than the screen keeps its top in.
    const QRectF &screen = *nearest;
    // std::clamp needs its lower bound not above the upper one, which fails for a frame wider than
    // the screen. Such a frame is aligned to the left edge instead.
    const double x = frame.width() > screen.width()
                         ? screen.left()
                         : std::clamp(frame.x(), screen.left(), screen.right() - frame.width());
    // bottom() is the largest y and so the upper edge on the desktop. A frame 1200 high on a
    // screen from 0 to 1080 gets y = 1080 - 1200 = -120, and the part below the screen is what is
    // cut off.
    const double y = frame.height() > screen.height()
                         ? screen.bottom() - frame.height()
                         : std::clamp(frame.y(), screen.top(), screen.bottom() - frame.height());
    return QRectF(x, y, frame.width(), frame.height());
}

} // namespace keep
