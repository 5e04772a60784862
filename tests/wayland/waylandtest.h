// What the tests in headless sway share: input through the virtual devices, and a known
// picture over the whole output so that captured pixels can be checked.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <memory>
#include <testsupport/desktop.h>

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

// The rig's window rule floats a window of this title at 0,0.
inline std::unique_ptr<QLabel> showBackdrop(const QImage &picture)
{
    auto backdrop = std::make_unique<QLabel>();
    backdrop->setWindowTitle(QStringLiteral("floatcap test backdrop"));
    backdrop->setPixmap(QPixmap::fromImage(picture));
    backdrop->setContentsMargins(0, 0, 0, 0);
    backdrop->setFixedSize(picture.size());
    backdrop->show();
    if (!QTest::qWaitForWindowExposed(backdrop.get()))
        return nullptr;
    return backdrop;
}

} // namespace waylandtest
