// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <imaging/imagecodec.h>

#include <QString>
#include <QStringList>

// The Save dialog's filters, one per format Floatcap writes, and what a confirmed name is
// saved as.
namespace saveformats {

// "PNG (*.png *.PNG)", ... in the order of imageFormats().
QStringList filters();
QString filterOf(ImageFormat format);
// The format of a filter of filters(); PNG for any other text.
ImageFormat formatOfFilter(const QString &filter);

struct Target
{
    QString path;
    ImageFormat format;
    bool extensionAdded = false;
};
// The format follows the name's extension; a name without one Floatcap writes keeps its own
// and gets the chosen filter's format and usual extension added.
Target targetFor(const QString &path, ImageFormat chosen);

} // namespace saveformats
