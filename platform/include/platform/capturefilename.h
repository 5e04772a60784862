// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// The name of a capture file: yyyyMMddHHmmss.ext, or yyyyMMddHHmmss-n.ext for the n-th
// capture of the same second (n from 2).
QString captureFileName(const QDateTime &time, const QString &extension, int n = 1);
