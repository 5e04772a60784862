// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QString>

// A borderless button drawn from named images: the normal one, the hover one while the
// pointer is over it and the alternate one while it is held down.
class HoverButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit HoverButton(QWidget *parent = nullptr);

    void setNormalImageName(const QString &name);
    void setHoverImageName(const QString &name);
    void setAlternateImageName(const QString &name);
    // The name of the image on show now.
    QString currentImageName() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString normalImageName_;
    QString hoverImageName_;
    QString alternateImageName_;
    bool hovered_ = false;
};
