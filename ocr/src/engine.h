// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preparation.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tesseract {
class TessBaseAPI;
}

namespace ocr {

// The Tesseract engine with the languages loaded. Used by one thread at a time.
class Engine
{
public:
    Engine();
    ~Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // Loads the languages ("deu+eng") unless they are loaded already; English when they
    // cannot be. False when not even English can.
    bool load(const QString &languages);
    QString languages() const { return languages_; }

    // The text of the picture; no value when `cancelled` said so meanwhile.
    std::optional<QString> read(const PreparedPicture &picture,
                                const std::function<bool()> &cancelled);

private:
    bool start(const QString &languages);

    std::unique_ptr<tesseract::TessBaseAPI> api_;
    QString languages_;
};

} // namespace ocr
