// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <imaging/imagecodec.h>
#include <platform/captureexit.h>

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// The command line of floatcap-grab:
//   floatcap-grab [-S] [-o] [-T seconds] [-r] [-x] -t png|jpeg|tiff|gif -i FILE
//   floatcap-grab [-T seconds] [-r] [-x] [-t TYPE] [-R x,y,w,h] FILE
namespace grab {

struct GrabArguments
{
    ImageFormat format = ImageFormat::Png;
    QString file;
    bool interactive = false;    // -i FILE: the user picks a region, a window or a screen
    std::optional<QRect> region; // -R, in screen pixels
    int delaySeconds = 0;        // -T; negative values count as none
    bool screenMode = false;     // -S: a window's rectangle as the screen shows it
    bool noShadow = false;       // -o
    bool noResolution = false;   // -r
    bool silent = false;         // -x
    // --hand-off FD: a local stream socket that gets the picture in memory before the file
    // is written (PNG and TIFF, whose files hold exactly those pixels)
    std::optional<int> handOffSocket;
};

struct HelpRequest
{};

struct ArgumentError
{
    QString message; // names the bad argument
};

using ParsedArguments = std::variant<GrabArguments, HelpRequest, ArgumentError>;

// Parses the arguments after the program name.
ParsedArguments parseGrabArguments(const QStringList &arguments);

// `--wait` first: the rest of the arguments come later as one line on standard input, a
// JSON array of strings, and the tool gets ready for the grab meanwhile. --wait and
// --hand-off are floatcap's own, left out of --help.
bool waitsForArguments(const QStringList &arguments);
// The arguments given at the start (without --wait), then that line's, all of them in `all`;
// an error when the line is no such array.
ParsedArguments parseWaitedArguments(const QStringList &atStart, const QByteArray &line,
                                     QStringList *all = nullptr);

// The text of --help.
QString helpText();

using capturetool::ExitStatus;
using enum capturetool::ExitStatus;

} // namespace grab
