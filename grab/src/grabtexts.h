// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

// The capture tool's texts outside its windows (help, argument errors), translated like
// every other text of Floatcap.
struct GrabTexts
{
    Q_DECLARE_TR_FUNCTIONS(GrabTexts)
};
