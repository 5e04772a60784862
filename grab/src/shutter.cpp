// SPDX-License-Identifier: GPL-3.0-or-later
#include "shutter.h"

#include "log.h"

#include <QFile>

#include <canberra.h>

namespace grab {
namespace {

constexpr const char *kEvent = "screen-capture";

// ALSA fills standard error with complaints when it has no card at all.
bool hasSoundCard()
{
    QFile cards(QStringLiteral("/proc/asound/cards"));
    if (!cards.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = cards.readAll();
    return !text.trimmed().isEmpty() && !text.contains("no soundcards");
}

ca_context *openContext(const char *driver)
{
    ca_context *context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return nullptr;
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Floatcap", CA_PROP_APPLICATION_ID,
                            "floatcap", nullptr);
    if (driver)
        ca_context_set_driver(context, driver);
    if (ca_context_open(context) != CA_SUCCESS) {
        ca_context_destroy(context);
        return nullptr;
    }
    return context;
}

} // namespace

Shutter::Shutter()
{
    opening_ = std::thread([this] {
        // The sound server first; straight to a card only when there is one.
        context_ = openContext("pulse");
        if (!context_ && hasSoundCard())
            context_ = openContext(nullptr);
        if (context_)
            ca_context_cache(context_, CA_PROP_EVENT_ID, kEvent, nullptr);
    });
}

Shutter::~Shutter()
{
    if (opening_.joinable())
        opening_.join();
    if (context_)
        ca_context_destroy(context_);
}

void Shutter::play()
{
    if (opening_.joinable())
        opening_.join();
    if (!context_)
        return;
    const int result = ca_context_play(context_, 0, CA_PROP_EVENT_ID, kEvent,
                                       CA_PROP_EVENT_DESCRIPTION, "Screenshot taken", nullptr);
    // Without a sound device every event is "not found": nothing to report.
    if (result < 0 && result != CA_ERROR_NOTFOUND)
        qCWarning(lcGrab, "shutter sound: %s", ca_strerror(result));
}

} // namespace grab
