// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DesktopEntry;

// Floatcap's place in the session start, kept as XDG autostart entries: the .desktop files
// of the autostart folders, in file-name order, where a user entry hides a system entry of
// the same name. The entries themselves are the record; nothing is kept between calls.
class LoginItems
{
public:
    // $XDG_CONFIG_HOME/autostart, the autostart folders of $XDG_CONFIG_DIRS and
    // applicationPath().
    LoginItems();
    LoginItems(QString userAutostartDir, QStringList systemAutostartDirs, QString applicationPath);

    // Writes floatcap.desktop, or the next free floatcap-N.desktop when that name belongs to
    // another program. False when nothing could be written.
    bool enableLoginItem();
    // Turns off the first entry, in name order, that starts the application: a user entry is
    // removed, a system entry is hidden by a user entry of the same name. Without one, nothing
    // changes. False when the change could not be made.
    bool disableLoginItem();
    // Whether some entry starts the application.
    bool isEnableLoginItem() const;

    // The running executable, or the AppImage it runs from.
    static QString applicationPath();

private:
    struct Item;
    std::optional<Item> firstMatchingItem() const;
    std::optional<DesktopEntry> systemEntry(const QString &name) const;
    std::optional<QString> freeEntryName() const;
    bool isFreeOrOurs(const QString &name) const;
    bool runsApplication(const DesktopEntry &entry) const;
    bool startsApplication(const DesktopEntry &entry) const;

    QString userDir_;
    QStringList systemDirs_;
    QString applicationPath_;
    QString matchPath_;
};

// The launch-at-login check box: 1 enables, any other value disables.
void applyLoginCheck(LoginItems &items, int value);
