// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A picture file as every reader in Floatcap takes it: a regular file only, opened without
// blocking, so that a FIFO or a device named like a picture can neither hang Floatcap nor
// flood it, and no larger than picturelimits::kMaxFileBytes.
struct PictureFile
{
    enum class Error { None, Missing, NotRegular, Unreadable, TooLarge, Empty };
    QByteArray bytes;
    Error error = Error::None;
    QString detail; // for the log
};

PictureFile readPictureFile(const QString &path);
