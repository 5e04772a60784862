// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// The [Desktop Entry] group of a .desktop file, values as written in the file.
class DesktopEntry
{
public:
    // Nothing when the data is not a well-formed desktop entry; *error then says why.
    static std::optional<DesktopEntry> parse(const QByteArray &data, QString *error);

    std::optional<QString> rawValue(const QString &key) const;
    // With the string escapes (\s \n \t \r \\) undone.
    std::optional<QString> stringValue(const QString &key) const;
    // An absent key reads false.
    bool booleanValue(const QString &key) const;

private:
    QHash<QString, QString> values_;
};

// The program of an Exec value whose string escapes are undone: the first word, unquoted,
// with %% read as %. Nothing when there is no such word, or it is a field code or an
// environment assignment.
std::optional<QString> execProgram(const QString &exec);

// The Exec value, string escapes applied, that starts program without arguments. Nothing
// when the Desktop Entry rules cannot name it (an equals sign, control characters).
std::optional<QString> execValueFor(const QString &program);
