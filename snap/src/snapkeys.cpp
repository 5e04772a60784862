// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/snapkeys.h"

namespace snapkeys {

QString charactersIgnoringModifiers(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Qt names a letter key by its capital whatever the shift state.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter = QChar(u'a' + (key - Qt::Key_A));
        return QString(modifiers & Qt::ShiftModifier ? letter.toUpper() : letter);
    }
    // Other printable ASCII keys are named by the character they produce, so "+" from Shift
    // and "=" or from the keypad arrive alike.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QString(QChar(key));
    // With Control held, text is a control character; it is no character of its own.
    if (text.size() == 1 && text.at(0).unicode() < 0x20)
        return {};
    return text;
}

Command commandForKey(int key, Qt::KeyboardModifiers modifiers, const QString &text, bool isEscape)
{
    switch (key) {
    case Qt::Key_Left:
        return Command::MoveLeft;
    case Qt::Key_Right:
        return Command::MoveRight;
    case Qt::Key_Down:
        return Command::MoveDown;
    case Qt::Key_Up:
        return Command::MoveUp;
    case Qt::Key_Escape:
        return isEscape ? Command::Close : Command::None;
    default:
        break;
    }
    if (!(modifiers & Qt::ControlModifier))
        return Command::None;
    const QString characters = charactersIgnoringModifiers(key, modifiers, text);
    static const struct
    {
        const char16_t *characters;
        Command command;
    } table[] = {
        {u"w", Command::Close},
        {u"s", Command::Save},
        {u"c", Command::Copy},
        {u"C", Command::CopyText},
        {u"x", Command::Cut},
        {u"a", Command::Afloat},
        {u"+", Command::ZoomIn},
        {u"-", Command::ZoomOut},
        {u"*", Command::Shadow},
        // + is Shift and = on most layouts: Control and = alone zoom in as well.
        {u"=", Command::ZoomIn},
        {u"0", Command::Origin},
        {u"r", Command::RotateClockwise},
        {u"R", Command::RotateCounterClockwise},
        {u"H", Command::FlipHorizontal},
        {u"V", Command::FlipVertical},
        {u"t", Command::Shrink},
        {u"l", Command::ClickThrough},
        {u"S", Command::QuickSave},
        {u"e", Command::MarkUp},
    };
    for (const auto &entry : table)
        if (characters == QStringView(entry.characters))
            return entry.command;
    return Command::None;
}

int opacityForKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return 0;
    const int digit = key - Qt::Key_0;
    return digit == 0 ? 100 : digit * 10;
}

} // namespace snapkeys
