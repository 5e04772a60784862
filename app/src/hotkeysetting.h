#pragma once

#include <QKeyCombination>

// capture_shortcut, the hot key's chord. Absent or empty gives Ctrl+Shift+5; text that is no
// usable chord gives it too, with one log line.
QKeyCombination captureShortcut();
void setCaptureShortcut(QKeyCombination chord);
