// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests in headless sway share: input through the virtual devices, and a known
// picture over the whole output so that captured pixels can be checked.
#pragma once

#include <testsupport/desktop.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <memory>

namespace waylandtest {

inline bool input(const QStringList &args)
{
    using namespace testsupport;
    return run(builtProgram(QStringLiteral("wayland-input")), args).exitCode == 0;
}

inline QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Every output as the user sees it now, as grim takes it.
inline QImage screen()
{
    using namespace testsupport;
    return rgb(QImage::fromData(run(QStringLiteral("grim"), {"-t", "ppm", "-"}).out, "PPM"));
}

// A picker (slurp's or floatcap's own) covers the screen: where `before` shows anything
// but black, nearly all of a grid of points has changed.
inline bool covered(const QImage &now, const QImage &before)
{
    if (now.size() != before.size())
        return false;
    int looked = 0, changed = 0;
    for (int y = 5; y < before.height(); y += 67)
        for (int x = 5; x < before.width(); x += 67) {
            const QRgb a = before.pixel(x, y), b = now.pixel(x, y);
            if (qMax(qMax(qRed(a), qGreen(a)), qBlue(a)) < 40)
                continue;
            ++looked;
            if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) >
                24)
                ++changed;
        }
    return looked >= 20 && changed * 10 >= looked * 9;
}

// Waits until a picker covers what `before` showed: it is mapped, drawn and, as sway gives
// a new surface the keyboard, holds it.
inline bool waitForPicker(const QImage &before)
{
    return testsupport::waitUntil([&] { return covered(screen(), before); });
}

// Waits until the screen has come to rest after an output change: the same picture twice.
inline bool waitForStillScreen()
{
    QImage last;
    return testsupport::waitUntil([&] {
        const QImage now = screen();
        const bool still = !now.isNull() && now == last;
        last = now;
        return still;
    });
}

// The rig's window rule floats a window of this title at 0,0.
inline std::unique_ptr<QLabel> showBackdrop(const QImage &picture)
{
    auto backdrop = std::make_unique<QLabel>();
    backdrop->setWindowTitle(QStringLiteral("floatcap test backdrop"));
    backdrop->setPixmap(QPixmap::fromImage(picture));
    backdrop->setContentsMargins(0, 0, 0, 0);
    backdrop->setFixedSize(picture.size());
    backdrop->show();
    if (!QTest::qWaitForWindowExposed(backdrop.get(), testsupport::kPatience))
        return nullptr;
    // Shown by sway where the rule puts it, every pixel as it is.
    const QImage expected = rgb(picture);
    if (!testsupport::waitUntil(
            [&] { return screen().copy(QRect(QPoint(0, 0), picture.size())) == expected; }))
        return nullptr;
    return backdrop;
}

} // namespace waylandtest
