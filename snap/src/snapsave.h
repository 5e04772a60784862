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

// Asks where, over `snap`, which has the keyboard again afterwards, and writes the picture
// there on a worker, so that no window waits for the encoder or the disk; the write finishes
// even when the snap closes meanwhile. `failed` runs on the GUI thread when the write fails
// while the snap is still open.
void save(QWidget *snap, const QString &name, const std::function<QImage()> &picture,
          std::function<void()> failed);

} // namespace snapsave
