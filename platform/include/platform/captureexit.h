// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exit statuses of the capture tool, floatcap-grab: what it returns and what floatcap
// reads from it; and the longest delay it counts down (-T), to which floatcap holds the
// delay setting.
namespace capturetool {

constexpr int kMaxDelaySeconds = 3600;

enum ExitStatus : int {
    ExitCaptured = 0,
    ExitCancelled = 1,
    ExitBadArguments = 2,
    ExitNoScreen = 3, // the last line on standard error says why
    ExitNotWritten = 4,
};

} // namespace capturetool
