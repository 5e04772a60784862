// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QWidget;

// A plain menu draws its icons at the small icon size, 16 pixels. The history menus need
// theirs at the size of the picture: each menu under this style names its own icon extent
// (the larger side of its largest picture), and items are as tall as their icon.
class MenuIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit MenuIconStyle(QObject *parent);

    static void setIconExtent(QWidget *menu, int extent);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
