// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Floatcap's own windows (the main window, Preferences, About, the Open dialog) come up over
// its snaps, which float "above": each takes the same state while it is active and gives it
// up once another window is, so it does not float over other programs.
void floatAboveWhileActive(QWidget *window);

// floatAboveWhileActive(), and the window shown: an iconic one restored, raised and focused.
void bringToFront(QWidget *window);
