// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuiconstyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace {
// The dynamic property that holds a menu's icon extent; setIconExtent writes it, and both
// overrides below look for it.
constexpr char kIconExtent[] = "floatcapIconExtent";
// Room above and below an icon inside its item.
constexpr int kIconMargin = 2;
} // namespace

// QProxyStyle takes ownership of its base style, so it gets a new instance made from the
// application style's name, not the application's own object.
MenuIconStyle::MenuIconStyle(QObject *parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

void MenuIconStyle::setIconExtent(QWidget *menu, int extent)
{
    menu->setProperty(kIconExtent, extent);
}

int MenuIconStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                               const QWidget *widget) const
{
    // Widgets without the property, and calls without a widget, get the base style's small icon
    // size.
    if (metric == PM_SmallIconSize && widget) {
        const QVariant extent = widget->property(kIconExtent);
        if (extent.isValid())
            return extent.toInt();
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize MenuIconStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                      const QSize &size, const QWidget *widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type != CT_MenuItem || !item || item->icon.isNull() || !widget ||
        !widget->property(kIconExtent).isValid())
        return result;
    // This calls the override above, so it gives the menu's own extent. With an extent of 160 and
    // a 160x90 picture the icon is 90 high, so the item gets at least 90 + 2 * 2 = 94 pixels; a
    // taller base height stays.
    const int extent = pixelMetric(PM_SmallIconSize, option, widget);
    const int iconHeight = item->icon.actualSize(QSize(extent, extent)).height();
    result.setHeight(qMax(result.height(), iconHeight + 2 * kIconMargin));
    return result;
}

int MenuIconStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    // Fifty thumbnails are taller than a screen: scroll like a long menu rather than spread
    // into columns.
    if (hint == SH_Menu_Scrollable)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
