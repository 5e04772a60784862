// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QKeySequenceEdit>

#include <optional>

// A key field that takes one chord: the first chord pressed ends the recording, Escape ends it
// and keeps what was shown. While it records it holds the keyboard, so that a key another
// program has grabbed reaches it too.
class ShortcutField : public QKeySequenceEdit
{
    Q_OBJECT
public:
    using QKeySequenceEdit::QKeySequenceEdit;

    // Shows the chord, or an empty field for none, without telling anyone.
    void showChord(std::optional<QKeyCombination> chord);

Q_SIGNALS:
    void chosen(const QKeySequence &sequence);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QKeySequence shown_;
};
