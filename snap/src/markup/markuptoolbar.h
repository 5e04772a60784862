// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "snap/markupshape.h"

#include <QColor>
#include <QFrame>
#include <QList>

class QAbstractButton;
class QButtonGroup;
class QToolButton;

namespace markup {

// The eight colours on the keys 1 to 8; red, the first, is the default.
QList<QColor> palette();

// The tools, the colours and the width of markup mode, as buttons in a small window beside the
// snap. It only tells what was chosen; the keys that do the same are the snap's.
class Toolbar : public QFrame
{
    Q_OBJECT
public:
    explicit Toolbar(QWidget *snap);

    void showTool(Tool tool);
    void showColour(const QColor &colour);
    void setUndoable(bool canUndo, bool canRedo);
    // Below the snap's rectangle (global, in Qt's coordinates), or above it where the screen
    // ends.
    void placeBeside(const QRect &snap);
    // The keyboard goes to the first tool, to walk the bar with the arrow keys and Tab.
    void takeFocus();

Q_SIGNALS:
    void toolChosen(Tool tool);
    void colourChosen(const QColor &colour);
    void customColourAsked();
    void widthStepped(int steps);
    void undoAsked();
    void redoAsked();
    void doneAsked();
    // Escape or F6: the keyboard goes back to the snap.
    void leaveAsked();
    // Any other key, for the snap to handle as its own.
    void keyPressed(QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolButton *addButton(const QString &name, const QString &key, const QIcon &icon);

    QButtonGroup *tools_;
    QList<QToolButton *> colours_;
    QToolButton *undo_ = nullptr;
    QToolButton *redo_ = nullptr;
};

} // namespace markup
