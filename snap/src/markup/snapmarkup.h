// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "snap/markupshape.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QKeyEvent;

namespace markup {
class Canvas;
class Document;
class Toolbar;
} // namespace markup

// A snap's markup, as the snap window sees it: markup mode on or off, its keys, and the
// picture with the markup on it for whatever leaves the snap. Made at the first need, so a
// snap never marked up carries none of it.
class SnapMarkup : public QObject
{
    Q_OBJECT
public:
    // `picture`: the snap's picture as taken; `part`: its pixels that `view` shows.
    SnapMarkup(QWidget *snap, QWidget *view, const QImage &picture, QRect part);
    ~SnapMarkup() override;

    // How the snap turns its picture: the shapes turn with it (picture pixels to turned ones).
    void setTurn(const QTransform &turn);

    bool isOn() const { return on_; }
    void setOn(bool on);
    // A key in markup mode; false when it is none of markup's.
    bool keyPress(QKeyEvent *event);

    bool isMarkedUp() const;
    QList<markup::Shape> shapes() const;
    // Shapes brought back from a kept state: editable, with a fresh history.
    void setShapes(const QList<markup::Shape> &shapes);
    // Back to the picture as taken, as one more step that can be undone.
    void revert();
    // The picture with its mosaics, as the snap shows it, and with every shape on it.
    QImage covered() const { return covered_; }
    QImage rendered() const;

Q_SIGNALS:
    void modeChanged(bool on);
    void shapesChanged();
    // What the snap shows under its shapes changed: a mosaic came, moved or went.
    void coveredChanged(const QImage &covered);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseTool(markup::Tool tool);
    void chooseColour(const QColor &colour);
    void chooseCustomColour();
    void stepWidth(int steps);
    void deleteSelected();
    void documentChanged(bool mosaic);
    void placeToolbar();
    void giveKeyboardBack();

    QWidget *snap_;
    QWidget *view_;
    QImage picture_;
    QImage covered_;
    mutable QImage rendered_;
    mutable bool renderedStale_ = true;
    markup::Document *document_;
    markup::Canvas *canvas_;
    QPointer<markup::Toolbar> toolbar_;
    bool on_ = false;
    markup::Tool tool_ = markup::Tool::Pen;
    QColor colour_;
    qreal width_ = 4;
};
