// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotkey/shortcutfield.h"

#include <QKeyEvent>
#include <QSignalBlocker>

void ShortcutField::showChord(std::optional<QKeyCombination> chord)
{
    shown_ = chord ? QKeySequence(*chord) : QKeySequence();
    const QSignalBlocker blocker(this);
    setKeySequence(shown_);
}

void ShortcutField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        clearFocus();
        return;
    }
    // A modifier alone records nothing yet.
    QKeySequenceEdit::keyPressEvent(event);
    const QKeySequence recorded = keySequence();
    if (recorded.isEmpty())
        return;
    clearFocus();
    if (recorded != shown_)
        Q_EMIT chosen(recorded);
}

void ShortcutField::focusInEvent(QFocusEvent *event)
{
    QKeySequenceEdit::focusInEvent(event);
    {
        // Empty while it records, so the user sees that it waits for keys.
        const QSignalBlocker blocker(this);
        clear();
    }
    grabKeyboard();
}

void ShortcutField::focusOutEvent(QFocusEvent *event)
{
    releaseKeyboard();
    QKeySequenceEdit::focusOutEvent(event);
    // Whatever was recorded and not taken, the field shows the chord in force.
    const QSignalBlocker blocker(this);
    setKeySequence(shown_);
}
