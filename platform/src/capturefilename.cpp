// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/capturefilename.h"

QString captureFileName(const QDateTime &time, const QString &extension, int n)
{
    // Calendar year (yyyy): the week-based year would name 30 December after the next year.
    QString name = time.toString(QStringLiteral("yyyyMMddHHmmss"));
    if (n > 1)
        name += QLatin1Char('-') + QString::number(n);
    return name + QLatin1Char('.') + extension;
}
