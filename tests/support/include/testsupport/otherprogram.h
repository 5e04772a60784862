// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

namespace testsupport {

// A window of another program, shown, to hold the keyboard: the keys go there, as they do when
// a user presses a hot key.
inline std::unique_ptr<QWidget> anotherProgramsWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("another program"));
    window->resize(300, 200);
    window->show();
    return window;
}

} // namespace testsupport
