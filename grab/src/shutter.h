// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

struct ca_context;

namespace grab {

// The shutter sound: the "screen-capture" event of the sound theme. The context opens
// and caches the sound in the background while the user selects, so that playing is one
// request to the sound server, which plays a cached sample on after the tool has ended.
class Shutter
{
public:
    Shutter();
    ~Shutter();
    Shutter(const Shutter &) = delete;
    Shutter &operator=(const Shutter &) = delete;

    void play();

private:
    std::thread opening_;
    ca_context *context_ = nullptr;
};

} // namespace grab
