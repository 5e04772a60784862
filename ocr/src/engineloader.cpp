// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine.h"

#include <QCoreApplication>
#include <QLibrary>

namespace ocr {

std::unique_ptr<Engine> loadEngine(QString *why)
{
    // Beside the programs, as installed and as built; never from a path the environment names.
    QLibrary module(QCoreApplication::applicationDirPath() +
                    QStringLiteral("/" FLOATCAP_OCR_MODULE));
    // Loaded for good: the engine's code must outlive every engine.
    using Make = Engine *(*)();
    const auto make = reinterpret_cast<Make>(module.resolve(FLOATCAP_OCR_ENGINE_ENTRY));
    if (!make) {
        if (why)
            *why = module.errorString();
        return nullptr;
    }
    return std::unique_ptr<Engine>(make());
}

} // namespace ocr
