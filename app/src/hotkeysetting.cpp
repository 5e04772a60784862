#include "hotkeysetting.h"

#include "app/shortcut.h"
#include "log.h"

#include <settings/settings.h>

QKeyCombination captureShortcut()
{
    const QString text = Settings::text(Settings::Key::CaptureShortcut);
    const Shortcut::Choice choice = Shortcut::parse(text);
    if (choice.chord)
        return *choice.chord;
    if (choice.refusal != Shortcut::Refusal::Empty)
        qCWarning(lcApp).noquote()
            << "capture_shortcut:" << text << "is no usable hot key; using Ctrl+Shift+5";
    return Shortcut::kDefaultCapture;
}

void setCaptureShortcut(QKeyCombination chord)
{
    Settings::setText(Settings::Key::CaptureShortcut, Shortcut::portableText(chord));
}
