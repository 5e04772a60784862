// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The settings store: $XDG_CONFIG_HOME/floatcap/floatcap.conf. Settings are read afresh at
// each moment of use; nothing is cached.
namespace Settings {

// Every key Floatcap reads.
enum class Key {
    // Registered at start-up, in this order.
    ImageFormat,
    IsSilent,
    IsDpi,
    IsImageShadow,
    IsScreenMode,
    IsDelay,
    DelayValue,
    TransValue,
    IsSendClipboard,
    IsEscape,
    IsMenubar,
    IsAutohide,
    HasWindowShadow,
    IsFloating,
    LaunchAtLogin,
    RestoreSnaps,
    // Never registered: a user or Floatcap itself writes them; absent reads as the default.
    SupportUrl,
    WaylandNative,
    FloatcapPicker,
    WaylandHotkeyHintShown,
    OcrLanguages,
    OcrTimeLimit,
    // The picture the next snap shows.
    CapturePath,
    // The hot key of a capture in QKeySequence's portable text ("Ctrl+Alt+P").
    CaptureShortcut,
    // The hot key of a new snap from the clipboard, in the same text; empty: none.
    ClipboardShortcut,
    // Markup mode's last tool ("pen", "arrow", ...), colour ("#e51c23") and width in pixels.
    MarkupTool,
    MarkupColour,
    MarkupWidth,
    // The hot key that makes the snap under the pointer let clicks through, or take them again;
    // empty: none.
    ClickthroughShortcut,
    // Quick save's folder (empty: Floatcap/ in the Pictures folder), its file name pattern
    // (empty: "Floatcap %Y-%m-%d %H-%M-%S") and whether every new capture is saved there too.
    QuickSaveFolder,
    QuickSaveName,
    AutoSave,
    // The hot key that captures the last capture's area again; empty: none.
    CaptureAgainShortcut,
};

enum class Type { Integer, Text };

struct KeyInfo
{
    Key key;
    const char *name;
    Type type;
    int32_t defaultValue; // a text key's default is always the empty text
    bool registered;      // written by initUserDefaults when absent
};

// Its length follows the rows, so a new key is one row here and one name above.
inline constexpr auto kKeys = std::to_array<KeyInfo>({
    {Key::ImageFormat, "image_format", Type::Integer, 0, true},
    {Key::IsSilent, "is_silent", Type::Integer, 1, true},
    {Key::IsDpi, "is_dpi", Type::Integer, 1, true},
    {Key::IsImageShadow, "is_image_shadow", Type::Integer, 0, true},
    {Key::IsScreenMode, "is_screen_mode", Type::Integer, 0, true},
    {Key::IsDelay, "is_delay", Type::Integer, 0, true},
    {Key::DelayValue, "delay_value", Type::Integer, 0, true},
    {Key::TransValue, "trans_value", Type::Integer, 100, true},
    {Key::IsSendClipboard, "is_sendclipboard", Type::Integer, 1, true},
    {Key::IsEscape, "is_escape", Type::Integer, 1, true},
    {Key::IsMenubar, "is_menubar", Type::Integer, 1, true},
    {Key::IsAutohide, "is_autohide", Type::Integer, 0, true},
    {Key::HasWindowShadow, "has_window_shadow", Type::Integer, 1, true},
    {Key::IsFloating, "is_floating", Type::Integer, 1, true},
    {Key::LaunchAtLogin, "launchAtLogin", Type::Integer, 0, true},
    // 1: open snaps and recent captures are kept in the state folder and come back at start.
    {Key::RestoreSnaps, "restore_snaps", Type::Integer, 1, true},
    // Empty: the help page that ships with Floatcap.
    {Key::SupportUrl, "support_url", Type::Text, 0, false},
    // 0: in a Wayland session Floatcap runs on XWayland.
    {Key::WaylandNative, "wayland_native", Type::Integer, 0, false},
    // 1: the capture tool picks on a portal's picture itself.
    {Key::FloatcapPicker, "floatcap_picker", Type::Integer, 0, false},
    // 1 once the Wayland hot key hint has been shown.
    {Key::WaylandHotkeyHintShown, "wayland_hotkey_hint_shown", Type::Integer, 0, false},
    // Copy Text's languages, "eng+deu"; empty: the user interface's language and English.
    {Key::OcrLanguages, "ocr_languages", Type::Text, 0, false},
    // Seconds a reading of Copy Text may take before it gives up; 0 or absent: 30.
    {Key::OcrTimeLimit, "ocr_time_limit", Type::Integer, 30, false},
    {Key::CapturePath, "capture_path", Type::Text, 0, false},
    // Empty, or no usable key: Ctrl+Shift+5.
    {Key::CaptureShortcut, "capture_shortcut", Type::Text, 0, false},
    // Empty, or no usable key: none.
    {Key::ClipboardShortcut, "clipboard_shortcut", Type::Text, 0, false},
    // Empty or unknown: the pen, red, 4.
    {Key::MarkupTool, "markup_tool", Type::Text, 0, false},
    {Key::MarkupColour, "markup_colour", Type::Text, 0, false},
    {Key::MarkupWidth, "markup_width", Type::Integer, 4, false},
    // Empty, or no usable key: none.
    {Key::ClickthroughShortcut, "clickthrough_shortcut", Type::Text, 0, false},
    {Key::QuickSaveFolder, "quick_save_folder", Type::Text, 0, false},
    {Key::QuickSaveName, "quick_save_name", Type::Text, 0, false},
    // 1: every new capture is quick saved as well.
    {Key::AutoSave, "auto_save", Type::Integer, 0, false},
    // Empty, or no usable key: none.
    {Key::CaptureAgainShortcut, "capture_again_shortcut", Type::Text, 0, false},
});

// Each row sits at its key's place, so a key finds its row by index.
static_assert([] {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (static_cast<std::size_t>(kKeys[i].key) != i)
            return false;
    return true;
}());

constexpr const KeyInfo &info(Key key)
{
    return kKeys[static_cast<std::size_t>(key)];
}

QString name(Key key);
// The key a name stands for, as the Preferences controls carry it.
std::optional<Key> keyNamed(const QString &name);

// The store itself. Each call gives a fresh view of the file.
QSettings store();

// Whole-number read: an absent key gives its default once the defaults are registered (0
// before), text that is not a number gives 0; a number gives its value narrowed to 32 bits.
int32_t intValue(Key key);
// Text read: absent gives the empty text; a value the file holds as a list (it has a comma)
// gives its items joined as they were written.
QString text(Key key);

// Each write is flushed at once.
void setIntValue(Key key, int32_t value);
void setText(Key key, const QString &text);

// From now on absent keys read as their defaults, as a registration domain does, even when
// the file cannot be read.
void registerDefaults();

// capture_path: the image file of the snap opened last, for whoever reads it. Written from a
// thread of its own, so that no snap waits for the disk; waitForCapturePath() waits for what
// was given before.
QString capturePath();
void setCapturePath(const QString &path);
void waitForCapturePath();

} // namespace Settings
