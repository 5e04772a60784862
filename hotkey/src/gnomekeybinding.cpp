// SPDX-License-Identifier: GPL-3.0-or-later
#include "gnomekeybinding.h"

#include "log.h"

#include <QStringList>

// The backend interface, only to tell a store that keeps nothing from GNOME's own.
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>
#include <memory>

namespace GnomeKeybinding {

namespace {

// Keeps one custom keybinding in GSettings as two parts: its path in the list key, and the name,
// command and binding stored under that path. The entry counts as present only while its path is
// listed, whatever its keys hold. Writing fills the keys before it lists a new path, so GNOME does
// not meet a listed entry with nothing in it. Writing and removing both end with a sync and a
// second look at the store, as a set call that returns true does not prove the value was kept.
constexpr const char *kSchema = "org.gnome.settings-daemon.plugins.media-keys";
constexpr const char *kEntrySchema =
    "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
constexpr const char *kListKey = "custom-keybindings";
// Serves both as the element in the list and as the path the entry's keys live under, so the two
// must stay the same text. GSettings wants a slash at both ends.
constexpr const char *kPath =
    "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/floatcap/";

struct Unref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Settings = std::unique_ptr<GSettings, Unref>;

// g_settings_new() ends the program when a schema is missing, so every way in asks here first,
// through available().
bool schemaInstalled(const char *id)
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source)
        return false;
    // TRUE searches the parent sources as well; the default source may be a user's directory
    // chained to the system's.
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, id, TRUE);
    if (!schema)
        return false;
    g_settings_schema_unref(schema);
    return true;
}

QStringList paths(GSettings *list)
{
    QStringList result;
    gchar **values = g_settings_get_strv(list, kListKey);
    for (gchar **value = values; value && *value; ++value)
        result << QString::fromUtf8(*value);
    g_strfreev(values);
    return result;
}

bool setPaths(GSettings *list, const QStringList &values)
{
    // These arrays own the bytes that the pointers below refer to, so they must outlive the set
    // call.
    std::vector<QByteArray> utf8;
    std::vector<const gchar *> pointers;
    for (const QString &value : values)
        utf8.push_back(value.toUtf8());
    for (const QByteArray &value : utf8)
        pointers.push_back(value.constData());
    // The null ends the array; an empty list becomes the null alone, which GSettings stores as an
    // empty list.
    pointers.push_back(nullptr);
    return g_settings_set_strv(list, kListKey, pointers.data());
}

QString text(GSettings *entry, const char *key)
{
    gchar *value = g_settings_get_string(entry, key);
    const QString result = QString::fromUtf8(value);
    g_free(value);
    return result;
}

Settings listSettings()
{
    return Settings(g_settings_new(kSchema));
}

Settings entrySettings()
{
    // The entry's schema has no path of its own, as many entries share it, so the path must be
    // given here.
    return Settings(g_settings_new_with_path(kEntrySchema, kPath));
}

// Without dconf (no session bus, no backend module) GSettings falls back to a store in memory:
// writes there would seem to work and reach no one.
bool keepingBackend()
{
    GSettingsBackend *backend = g_settings_backend_get_default();
    if (!backend)
        return false;
    const QByteArray type = G_OBJECT_TYPE_NAME(backend);
    g_object_unref(backend);
    return type != "GMemorySettingsBackend" && type != "GNullSettingsBackend";
}

} // namespace

bool available()
{
    return schemaInstalled(kSchema) && schemaInstalled(kEntrySchema) && keepingBackend();
}

namespace {

// After a sync GSettings shows what the store holds: a write the store refused is gone again.
bool holds(const Entry &value)
{
    const std::optional<Entry> now = current();
    // The name is left out: a write is judged by what the shortcut does and by its key.
    return now && now->command == value.command && now->binding == value.binding;
}

} // namespace

std::optional<Entry> current()
{
    if (!available())
        return std::nullopt;
    const Settings list = listSettings();
    if (!paths(list.get()).contains(QLatin1String(kPath)))
        return std::nullopt;
    const Settings entry = entrySettings();
    return Entry{text(entry.get(), "name"), text(entry.get(), "command"),
                 text(entry.get(), "binding")};
}

bool write(const Entry &value)
{
    if (!available()) {
        qCWarning(lcHotKey) << "GNOME keybinding: the schema" << kSchema << "is missing";
        return false;
    }
    const Settings entry = entrySettings();
    // Stops at the first key that is refused, and the list below is then left as it was.
    const bool written =
        g_settings_set_string(entry.get(), "name", value.name.toUtf8().constData()) &&
        g_settings_set_string(entry.get(), "command", value.command.toUtf8().constData()) &&
        g_settings_set_string(entry.get(), "binding", value.binding.toUtf8().constData());
    const Settings list = listSettings();
    QStringList listed = paths(list.get());
    bool ok = written;
    // A path already listed keeps its place and is not added twice: [a] becomes [a, kPath], and
    // the next write leaves that list alone.
    if (ok && !listed.contains(QLatin1String(kPath))) {
        listed << QString::fromLatin1(kPath);
        ok = setPaths(list.get(), listed);
    }
    // GSettings writes in the background; holds() would otherwise read values still on their way.
    g_settings_sync();
    ok = ok && holds(value);
    if (!ok)
        qCWarning(lcHotKey) << "GNOME keybinding: GSettings refused the entry";
    return ok;
}

bool remove()
{
    if (!available())
        return false;
    const Settings list = listSettings();
    QStringList listed = paths(list.get());
    // removeAll() returns how many it took out. With 0 there is nothing to write, and that counts
    // as success.
    bool ok = listed.removeAll(QLatin1String(kPath)) == 0 || setPaths(list.get(), listed);
    const Settings entry = entrySettings();
    for (const char *key : {"name", "command", "binding"})
        g_settings_reset(entry.get(), key);
    g_settings_sync();
    ok = ok && !current();
    if (!ok)
        qCWarning(lcHotKey) << "GNOME keybinding: GSettings refused to drop the entry";
    return ok;
}

} // namespace GnomeKeybinding
