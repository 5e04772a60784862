// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

// A snap's Save: the dialog over the snap, in the folder saved to last (else Pictures, else
// home), and the picture written in the format its file name says.
namespace snapsave {

// The name the dialog offers: `chosen`, else the picture file's own name, else a capture name
// in the format of image_format.
QString offeredName(const QString &chosen, const QString &picturePath);

enum class Result { Saved, Cancelled, Failed };
// Asks where, over `snap`, which has the keyboard again afterwards, and writes the picture
// there.
Result save(QWidget *snap, const QString &name, const std::function<QImage()> &picture);

} // namespace snapsave
