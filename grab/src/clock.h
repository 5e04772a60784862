// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

namespace grab {

// Milliseconds since the tool started (a tool started ahead: since its request came), for
// the log lines that benchmarks read.
inline QElapsedTimer &toolClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

} // namespace grab
