// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopentry.h"
#include "log.h"
#include "login/loginitem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <map>

namespace {

// The first name tried is floatcap.desktop; freeEntryName() then counts on with
// floatcap-2.desktop.
const QString kEntryBaseName = QStringLiteral("floatcap");
const QString kAutostart = QStringLiteral("/autostart");
// Autostart entries are a few hundred bytes; anything this large is not one.
constexpr qint64 kMaxEntryBytes = 1 << 20;
constexpr int kMaxEntryNames = 100;

// The same path, or a path inside it: whole components, never a longer sibling name.
bool isSameOrInside(const QString &path, const QString &base)
{
    // The slash added to the base keeps /opt/app from matching /opt/apple; the base / already ends
    // in one and gets no second.
    return path == base || path.startsWith(base.endsWith(u'/') ? base : base + u'/');
}

// Links are resolved when the path exists; canonicalFilePath() is empty for a missing one, which
// is then only made absolute and cleaned.
QString canonicalOrClean(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// A dangling symbolic link is there too: it is somebody's, and stays as it is.
bool isPresent(const QString &path)
{
    // exists() follows a link and is false when its target is gone, so the link itself is asked
    // for as well.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Every failure is logged and gives nothing, so callers treat an unreadable entry as one that does
// not start the application.
std::optional<DesktopEntry> readEntry(const QString &path)
{
    QString error;
    std::optional<DesktopEntry> entry;
    QFile file(path);
    // Regular files only: opening a FIFO would block.
    if (!QFileInfo(path).isFile())
        error = QStringLiteral("is not a regular file");
    else if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else if (file.size() > kMaxEntryBytes)
        error = QStringLiteral("is too large");
    else
        entry = DesktopEntry::parse(file.read(kMaxEntryBytes), &error);
    if (!entry)
        qCWarning(lcLogin, "autostart entry %s skipped: %s", qUtf8Printable(path),
                  qUtf8Printable(error));
    return entry;
}

// The program an entry starts, as a canonical path.
std::optional<QString> programOf(const DesktopEntry &entry)
{
    // Two layers come off in order: stringValue() undoes the string escapes, then execProgram()
    // the quoting of the first word.
    const std::optional<QString> exec = entry.stringValue(QStringLiteral("Exec"));
    const std::optional<QString> program = exec ? execProgram(*exec) : std::nullopt;
    if (!program)
        return std::nullopt;
    // A bare name is looked up in PATH. A relative path with a slash, such as bin/tool, leaves
    // this empty and so names no program.
    QString found;
    if (QDir::isAbsolutePath(*program))
        found = *program;
    else if (!program->contains(u'/'))
        found = QStandardPaths::findExecutable(*program);
    // Resolving links makes the result comparable with matchPath_; a program that does not exist
    // gives an empty path and so nothing.
    const QString canonical = found.isEmpty() ? QString() : QFileInfo(found).canonicalFilePath();
    if (canonical.isEmpty())
        return std::nullopt;
    return canonical;
}

// The exec value goes in as it is, so it must already carry its escapes: from execValueFor() or
// from rawValue().
QByteArray entryText(const QString &exec, bool hidden)
{
    QByteArray text =
        "[Desktop Entry]\nType=Application\nName=Floatcap\nExec=" + exec.toUtf8() + '\n';
    if (hidden)
        text += "Hidden=true\n";
    return text;
}

bool writeEntry(const QString &path, const QByteArray &text)
{
    // QSaveFile writes a temporary file and puts it in place at commit(), so a failure before that
    // leaves the old entry whole.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    qCWarning(lcLogin, "autostart entry %s not written: %s", qUtf8Printable(path),
              qUtf8Printable(file.errorString()));
    return false;
}

bool removeEntry(const QString &path)
{
    QFile file(path);
    if (file.remove())
        return true;
    qCWarning(lcLogin, "autostart entry %s not removed: %s", qUtf8Printable(path),
              qUtf8Printable(file.errorString()));
    return false;
}

QStringList defaultSystemDirs()
{
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QStringList dirs;
    for (const QString &dir :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        if (dir != user)
            dirs += dir + kAutostart;
    }
    return dirs;
}

} // namespace

// The name is the file name with its suffix, the same in every folder; inUserDir tells that the
// user's folder has it, whether or not a system folder does too.
struct LoginItems::Item
{
    QString name;
    bool inUserDir;
};

LoginItems::LoginItems()
    : LoginItems(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     kAutostart,
                 defaultSystemDirs(), applicationPath())
{}

// A relative application path becomes empty and then matches no entry. applicationPath_ keeps its
// links and is what gets written; matchPath_ is the resolved form for comparing. It is computed
// from applicationPath_, which must therefore be declared before it.
LoginItems::LoginItems(QString userAutostartDir, QStringList systemAutostartDirs,
                       QString applicationPath)
    : userDir_(std::move(userAutostartDir)), systemDirs_(std::move(systemAutostartDirs)),
      applicationPath_(QDir::isAbsolutePath(applicationPath) ? QDir::cleanPath(applicationPath)
                                                             : QString()),
      matchPath_(applicationPath_.isEmpty() ? QString() : canonicalOrClean(applicationPath_))
{}

QString LoginItems::applicationPath()
{
    // Inside an AppImage the executable sits in a mount that is gone after the session.
    const QString image = qEnvironmentVariable("APPIMAGE");
    if (QDir::isAbsolutePath(image) && QFileInfo(image).isFile())
        return QDir::cleanPath(image);
    return QCoreApplication::applicationFilePath();
}

bool LoginItems::enableLoginItem()
{
    const std::optional<QString> exec = execValueFor(applicationPath_);
    if (!exec) {
        qCWarning(lcLogin, "no autostart entry: a desktop entry cannot start %s",
                  qUtf8Printable(applicationPath_));
        return false;
    }
    if (!QDir().mkpath(userDir_)) {
        qCWarning(lcLogin, "no autostart entry: cannot make the folder %s",
                  qUtf8Printable(userDir_));
        return false;
    }
    // An entry hidden by disableLoginItem() still counts as ours, so its name is found again here
    // and writing it anew without Hidden turns it back on.
    const std::optional<QString> name = freeEntryName();
    if (!name) {
        qCWarning(lcLogin, "no autostart entry: no free name in %s", qUtf8Printable(userDir_));
        return false;
    }
    return writeEntry(userDir_ + u'/' + *name, entryText(*exec, false));
}

bool LoginItems::disableLoginItem()
{
    // Nothing starts the application, so it is off already and that counts as success.
    const std::optional<Item> item = firstMatchingItem();
    if (!item)
        return true;
    const QString userPath = userDir_ + u'/' + item->name;
    // Removing a user entry uncovers the system entry of the same name, if there is one.
    const std::optional<DesktopEntry> system = systemEntry(item->name);
    // Deleting is enough only when no active system entry comes to light. With floatcap.desktop in
    // both folders, the user's copy is overwritten with a hidden one instead.
    if (item->inUserDir && !(system && startsApplication(*system)))
        return removeEntry(userPath);
    // The raw value is copied because entryText() adds no escapes. Keeping the system entry's own
    // command also lets runsApplication() recognise the hidden copy later.
    const std::optional<QString> exec =
        system ? system->rawValue(QStringLiteral("Exec")) : std::nullopt;
    if (!exec || !QDir().mkpath(userDir_))
        return false;
    // Replace a link itself, never the file it points to.
    if (QFileInfo(userPath).isSymLink() && !removeEntry(userPath))
        return false;
    return writeEntry(userPath, entryText(*exec, true));
}

bool LoginItems::isEnableLoginItem() const
{
    return firstMatchingItem().has_value();
}

std::optional<LoginItems::Item> LoginItems::firstMatchingItem() const
{
    // Each name once, from the most important folder that has it.
    std::map<QString, bool> names;
    for (const QString &dir : systemDirs_) {
        for (const QString &name :
             QDir(dir).entryList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Hidden))
            names.try_emplace(name, false);
    }
    // Assignment overrides the false set by a system folder: a name found in both places ends as
    // true. The map is sorted, so the first match does not depend on the order of the listing.
    for (const QString &name :
         QDir(userDir_).entryList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Hidden))
        names[name] = true;

    for (const auto &[name, inUserDir] : names) {
        // The user's entry decides alone: when it is hidden or unreadable, the system entry of
        // that name is not consulted.
        const std::optional<DesktopEntry> entry =
            inUserDir ? readEntry(userDir_ + u'/' + name) : systemEntry(name);
        if (entry && startsApplication(*entry))
            return Item{name, inUserDir};
    }
    return std::nullopt;
}

std::optional<DesktopEntry> LoginItems::systemEntry(const QString &name) const
{
    for (const QString &dir : systemDirs_) {
        const QString path = dir + u'/' + name;
        // The first folder that has the name decides, even when its entry cannot be read; later
        // folders are not tried.
        if (isPresent(path))
            return readEntry(path);
    }
    return std::nullopt;
}

std::optional<QString> LoginItems::freeEntryName() const
{
    // Tries floatcap.desktop, then floatcap-2.desktop up to floatcap-100.desktop, and gives
    // nothing when all are taken.
    for (int n = 1; n <= kMaxEntryNames; ++n) {
        const QString name =
            (n == 1 ? kEntryBaseName : kEntryBaseName + u'-' + QString::number(n)) +
            QStringLiteral(".desktop");
        if (isFreeOrOurs(name))
            return name;
    }
    return std::nullopt;
}

// A name is ours to write when every entry of that name, in any folder, runs the
// application: a user entry of another program would hide that program's system entry.
bool LoginItems::isFreeOrOurs(const QString &name) const
{
    const QString userPath = userDir_ + u'/' + name;
    // A link is refused whatever it points to, since writing through it would change a file
    // elsewhere.
    if (QFileInfo(userPath).isSymLink())
        return false;
    QStringList paths{userPath};
    for (const QString &dir : systemDirs_)
        paths += dir + u'/' + name;
    return std::all_of(paths.cbegin(), paths.cend(), [this](const QString &path) {
        // An absent entry leaves the name free, while one that is present but unreadable blocks
        // it, because its owner cannot be told.
        if (!isPresent(path))
            return true;
        const std::optional<DesktopEntry> entry = readEntry(path);
        return entry && runsApplication(*entry);
    });
}

// The entry names the application's program, hidden or not.
bool LoginItems::runsApplication(const DesktopEntry &entry) const
{
    const std::optional<QString> program = programOf(entry);
    // The check for an empty matchPath_ is needed: isSameOrInside() would turn an empty base into
    // "/" and match every absolute path.
    return program && !matchPath_.isEmpty() && isSameOrInside(*program, matchPath_);
}

// The entry starts the application at login.
bool LoginItems::startsApplication(const DesktopEntry &entry) const
{
    return !entry.booleanValue(QStringLiteral("Hidden")) && runsApplication(entry);
}

void applyLoginCheck(LoginItems &items, int value)
{
    // Only 1 enables; any other value, 0 and 2 alike, disables.
    if (value == 1)
        items.enableLoginItem();
    else
        items.disableLoginItem();
}
