// SPDX-License-Identifier: GPL-3.0-or-later
// Lets a test session ask GNOME Shell what it shows (org.gnome.Shell.Eval), as Looking Glass
// does; only ever loaded by tests/support/desktop-session.
function init() {
    return {
        enable() {
            global.context.unsafe_mode = true;
        },
        disable() {
            global.context.unsafe_mode = false;
        },
    };
}
