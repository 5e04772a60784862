// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Saving a snap without a dialog: into quick_save_folder, under a name quick_save_name makes.
namespace quicksave {

inline constexpr char kDefaultPattern[] = "Floatcap %Y-%m-%d %H-%M-%S";

// The folder as the setting says, or Floatcap/ in the user's Pictures folder.
QString folder();
// The pattern as the setting says, or the default.
QString pattern();

// The name `pattern` makes at `when`, without extension: %Y %m %d %H %M %S are the year, month,
// day, hour, minute and second, %% a percent sign. Nothing for a pattern that makes no plain
// file name (empty, a "/", "..", a control character).
std::optional<QString> expand(const QString &pattern, const QDateTime &when);
// The `attempt`th name for a clash: "name.png", "name-2.png", ...
QString numbered(const QString &base, const QString &extension, int attempt);

} // namespace quicksave
