// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace ocr {

// The text engine. It lives in a module of its own, loaded at the first reading, so that its
// libraries cost a Floatcap that never reads text neither memory nor start-up time. Used by one
// thread at a time.
class Engine
{
public:
    virtual ~Engine() = default;

    // Loads the languages ("deu+eng") from the data in `directory` unless they are loaded
    // already; English when they cannot be. False when not even English can.
    virtual bool load(const QString &languages, const QString &directory) = 0;
    virtual QString languages() const = 0;

    // The text of the picture, prepared for reading first; no value when `cancelled` said so
    // meanwhile.
    virtual std::optional<QString> read(const QImage &picture,
                                        const std::function<bool()> &cancelled) = 0;
};

// The engine from its module; nothing, with the reason in `why`, when the module cannot be
// loaded.
std::unique_ptr<Engine> loadEngine(QString *why);

} // namespace ocr

// What the module exports: a new engine, owned by the caller.
#define FLOATCAP_OCR_ENGINE_ENTRY "floatcapOcrEngine"
