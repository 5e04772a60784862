#pragma once

#include <platform/captureexit.h>
#include <platform/imagecodec.h>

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

// The text of --help.
QString helpText();

using capturetool::ExitStatus;
using enum capturetool::ExitStatus;

} // namespace grab
