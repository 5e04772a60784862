// SPDX-License-Identifier: GPL-3.0-or-later
#include "grab/arguments.h"

#include "grabtexts.h"

#include <platform/captureexit.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace grab {
namespace {
// Gives the parsers one short way to fail: the returned ArgumentError converts implicitly to
// ParsedArguments, so each failing check can return it directly.
ArgumentError error(const QString &message)
{
    return ArgumentError{message};
}

// Reads "x,y,w,h" in decimal with no spaces or plus signs. The origin may be negative, the size
// may not: "-10,0,200,100" gives a 200 x 100 rectangle at (-10,0), while "0,0,0,100" gives
// nothing.
std::optional<QRect> parseRect(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(-?\\d+),(-?\\d+),(\\d+),(\\d+)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern proves the fields are digits but not that they fit an int; "99999999999" matches
    // and is refused only because toInt() reports failure.
    bool ok[4];
    const int x = m.captured(1).toInt(&ok[0]), y = m.captured(2).toInt(&ok[1]);
    const int w = m.captured(3).toInt(&ok[2]), h = m.captured(4).toInt(&ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3]) || w <= 0 || h <= 0)
        return std::nullopt;
    return QRect(x, y, w, h);
}

} // namespace

// Walks the list once, left to right, and stops at the first error. Rules that involve two
// arguments are checked after the loop, because options and the file may come in any order.
ParsedArguments parseGrabArguments(const QStringList &arguments)
{
    GrabArguments parsed;
    QStringList seen;
    // Kept apart until the end, so that a file from -i and a plain one can be told from each other
    // and a conflict reported.
    std::optional<QString> interactiveFile, plainFile;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // Takes effect where it stands: an error in an earlier argument wins, and later ones are
        // not looked at. After an option that takes a value, or after "--", the same word is an
        // ordinary value or file name.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return HelpRequest{};

        if (arg == QLatin1String("--")) {
            // Everything after "--" is a file name, even with a leading dash: "-- -x" captures
            // into a file called "-x". A file given before the "--" still counts towards the limit
            // of one.
            for (++i; i < arguments.size(); ++i) {
                if (plainFile)
                    return error(GrabTexts::tr("%1: only one file may be given").arg(arguments[i]));
                plainFile = arguments[i];
            }
            break;
        }
        // A lone "-" and an empty string are too short to be options, so they land here as file
        // names; the empty one is refused at the end.
        if (arg.size() < 2 || !arg.startsWith(QLatin1Char('-'))) {
            if (plainFile)
                return error(GrabTexts::tr("%1: only one file may be given").arg(arg));
            plainFile = arg;
            continue;
        }

        // Only options reach this list, never their values, so "-t png -t gif" is refused at the
        // second -t although the values differ.
        if (seen.contains(arg))
            return error(GrabTexts::tr("%1: given more than once").arg(arg));
        seen << arg;

        // Takes the next argument whatever it looks like and moves the loop's own index past it,
        // hence the capture by reference. This is what lets "-T -5" read -5 as a number instead of
        // an unknown option. Call it at most once per option.
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };

        if (arg == QLatin1String("-S")) {
            parsed.screenMode = true;
        } else if (arg == QLatin1String("-o")) {
            parsed.noShadow = true;
        } else if (arg == QLatin1String("-r")) {
            parsed.noResolution = true;
        } else if (arg == QLatin1String("-x")) {
            parsed.silent = true;
        } else if (arg == QLatin1String("-T")) {
            const std::optional<QString> v = value();
            if (!v)
                return error(GrabTexts::tr("-T: the delay in seconds must follow"));
            bool ok = false;
            const int seconds = v->toInt(&ok);
            if (!ok)
                return error(
                    GrabTexts::tr("-T %1: the delay must be a whole number of seconds").arg(*v));
            if (seconds > capturetool::kMaxDelaySeconds)
                return error(GrabTexts::tr("-T %1: the delay must be at most %2 seconds")
                                 .arg(*v)
                                 .arg(capturetool::kMaxDelaySeconds));
            // A negative delay is accepted and becomes 0; only the upper limit is an error.
            parsed.delaySeconds = std::max(seconds, 0);
        } else if (arg == QLatin1String("-t")) {
            const std::optional<QString> v = value();
            if (!v)
                return error(GrabTexts::tr("-t: a type (png, jpeg, tiff or gif) must follow"));
            const std::optional<ImageFormat> format = imageFormatFromType(*v);
            if (!format)
                return error(
                    GrabTexts::tr("-t %1: unknown type; use png, jpeg, tiff or gif").arg(*v));
            parsed.format = *format;
        } else if (arg == QLatin1String("-i")) {
            const std::optional<QString> v = value();
            if (!v || v->isEmpty())
                return error(GrabTexts::tr("-i: a file name must follow"));
            interactiveFile = *v;
        } else if (arg == QLatin1String("--hand-off")) {
            // Floatcap's own option: its words go to floatcap's log, not to a user.
            const std::optional<QString> v = value();
            bool ok = false;
            // A missing value leaves `ok` false, so it fails the same test as a malformed one.
            // Descriptors 0 to 2 are the standard streams and are refused.
            const int fd = v ? v->toInt(&ok) : -1;
            if (!ok || fd < 3)
                return error(QStringLiteral("--hand-off: a socket's file descriptor must follow"));
            parsed.handOffSocket = fd;
        } else if (arg == QLatin1String("-R")) {
            const std::optional<QString> v = value();
            if (!v)
                return error(GrabTexts::tr("-R: a rectangle x,y,w,h must follow"));
            parsed.region = parseRect(*v);
            if (!parsed.region)
                return error(GrabTexts::tr("-R %1: expected x,y,w,h with a width and height "
                                           "above 0")
                                 .arg(*v));
        } else {
            return error(GrabTexts::tr("%1: unknown option (see --help)").arg(arg));
        }
    }

    if (interactiveFile && plainFile)
        return error(GrabTexts::tr("%1: -i names the file already").arg(*plainFile));
    // By now at most one of the two file names is set.
    if (interactiveFile && parsed.region)
        return error(GrabTexts::tr("-R: cannot be combined with -i"));
    if (!interactiveFile && !plainFile)
        return error(GrabTexts::tr("no file given (use -i FILE or FILE; see --help)"));
    parsed.interactive = interactiveFile.has_value();
    parsed.file = interactiveFile ? *interactiveFile : *plainFile;
    // Can only be true for a plain FILE, since -i refuses an empty name itself.
    if (parsed.file.isEmpty())
        return error(GrabTexts::tr("the file name is empty"));
    return parsed;
}

// Only the first position counts. Anywhere else "--wait" reaches parseGrabArguments() and is
// refused as an unknown option.
bool waitsForArguments(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first() == QLatin1String("--wait");
}

ParsedArguments parseWaitedArguments(const QStringList &atStart, const QByteArray &line,
                                     QStringList *all)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
        return error(QStringLiteral("--wait: the arguments must come as a JSON array"));
    QStringList arguments;
    for (const QJsonValue &v : document.array()) {
        if (!v.isString())
            return error(QStringLiteral("--wait: every argument must be a string"));
        arguments << v.toString();
    }
    // Both parts are joined before parsing, so the duplicate and conflict rules hold across them:
    // "--wait -x" at the start and ["-t","gif","a.gif"] on the line parse as "-x -t gif a.gif".
    arguments = atStart.mid(waitsForArguments(atStart) ? 1 : 0) + arguments;
    // Filled before the parse, so the caller has the full list even when it is then refused; a bad
    // line leaves `all` untouched.
    if (all)
        *all = arguments;
    return parseGrabArguments(arguments);
}

// The options, defaults and exit codes are written out by hand here, so a change to the parser
// must be repeated in this text. It is a single translatable string: editing any word of it
// changes the key its translations are found by.
QString helpText()
{
    return GrabTexts::tr(
        "Usage: floatcap-grab [-S] [-o] [-T seconds] [-r] [-x] -t TYPE -i FILE\n"
        "       floatcap-grab [-T seconds] [-r] [-x] [-t TYPE] [-R x,y,w,h] FILE\n"
        "\n"
        "Captures the screen into FILE. Options may come in any order.\n"
        "\n"
        "  -i FILE        interactive: drag to select a region, press Space for window\n"
        "                 mode and click a window, or click to capture the screen under\n"
        "                 the pointer; Escape or a right click cancels\n"
        "  FILE           without -i: capture the whole desktop at once\n"
        "  -R x,y,w,h     without -i: capture this rectangle (screen pixels)\n"
        "  -t TYPE        png (the default), jpeg, tiff or gif\n"
        "  -T seconds     wait this long first, with a countdown on the screen\n"
        "  -x             no shutter sound\n"
        "  -r             record no resolution (DPI) in the file\n"
        "  -o             window mode: no drop shadow; otherwise the window gets a soft\n"
        "                 shadow in a transparent margin (on white for jpeg and gif)\n"
        "  -S             window mode: capture what the screen shows in the window's\n"
        "                 rectangle; otherwise the window's own content, which for a\n"
        "                 covered window comes from the compositor when one runs and\n"
        "                 from the frozen screen when none does\n"
        "  -h, --help     show this text\n"
        "\n"
        "The file appears complete or not at all; a cancelled capture leaves none.\n"
        "\n"
        "Exit status: 0 captured, 1 cancelled, 2 bad arguments, 3 the screen cannot be\n"
        "grabbed (no display, grab refused), 4 the file cannot be written.\n"
        "\n"
        "Environment: FLOATCAP_GRAB_BACKEND=x11|portal|none overrides the choice of the\n"
        "backend, which is otherwise the desktop portal in a Wayland session and X11 in\n"
        "an X11 session.\n");
}

} // namespace grab
