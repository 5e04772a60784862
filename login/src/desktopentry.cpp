// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopentry.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace {

// A file must open with this group, and only its keys are kept in values_.
const QString kMainGroup = QStringLiteral("Desktop Entry");

// Compares with ASCII ranges on purpose: QChar's own letter test would also accept letters of
// other scripts.
bool isKeyNameChar(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'-';
}

bool hasControlChar(QStringView text)
{
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// Name or Name[locale].
bool isValidKey(QStringView key)
{
    const qsizetype bracket = key.indexOf(u'[');
    const QStringView name = bracket < 0 ? key : key.left(bracket);
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isKeyNameChar))
        return false;
    if (bracket < 0)
        return true;
    // The last character is dropped only when it is the closing bracket, so "Name[" is not cut
    // below zero length. "Name[de]" gives "de", "Name[]" gives an empty locale and is refused, and
    // "Name[de" fails the endsWith test below.
    const QStringView locale = key.mid(bracket + 1).chopped(key.endsWith(u']') ? 1 : 0);
    return key.endsWith(u']') && !locale.isEmpty() && !locale.contains(u'[') &&
           !locale.contains(u']');
}

bool isValidGroupName(QStringView name)
{
    return !name.isEmpty() && !name.contains(u'[') && !name.contains(u']') && !hasControlChar(name);
}

// Works in a single pass, so a character made by one escape is never read as the start of another:
// two backslashes and an s become one backslash and an s, not a space. A lone backslash at the end
// is kept.
QString unescapeString(QStringView raw)
{
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != u'\\' || i + 1 == raw.size()) {
            text += c;
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case u's':
            text += u' ';
            break;
        case u'n':
            text += u'\n';
            break;
        case u't':
            text += u'\t';
            break;
        case u'r':
            text += u'\r';
            break;
        case u'\\':
            text += u'\\';
            break;
        default:
            // Not a string escape: keep it for the Exec quoting, which has its own.
            text += c;
            text += next;
        }
    }
    return text;
}

// Doubling backslashes is enough here, because execValueFor has already refused the control
// characters that would need \n, \t or \r.
QString escapeString(QStringView text)
{
    QString raw;
    raw.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\')
            raw += QLatin1String("\\\\");
        else
            raw += c;
    }
    return raw;
}

} // namespace

// All or nothing: one malformed line refuses the whole file, in other groups as well. `error` may
// be null, and is written only on failure.
std::optional<DesktopEntry> DesktopEntry::parse(const QByteArray &data, QString *error)
{
    const auto fail = [error](const char *why) -> std::optional<DesktopEntry> {
        if (error)
            *error = QString::fromLatin1(why);
        return std::nullopt;
    };
    if (data.contains('\0'))
        return fail("contains NUL bytes");
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(data);
    if (decoder.hasError())
        return fail("is not UTF-8");

    DesktopEntry entry;
    QString group;
    QSet<QString> groups;
    QSet<QString> keysOfGroup;
    for (QStringView line : QStringView(text).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[')) {
            const QStringView name = trimmed.sliced(1).chopped(trimmed.endsWith(u']') ? 1 : 0);
            if (!trimmed.endsWith(u']') || !isValidGroupName(name))
                return fail("has a malformed group header");
            // `groups` is empty only until the first header, so this test fixes which group comes
            // first and leaves later ones free.
            if (groups.isEmpty() && name != kMainGroup)
                return fail("does not begin with a [Desktop Entry] group");
            if (groups.contains(name.toString()))
                return fail("repeats a group");
            group = name.toString();
            groups.insert(group);
            // Keys must be unique within their group only; an action group may have its own Name
            // and Exec.
            keysOfGroup.clear();
            continue;
        }
        if (group.isEmpty())
            return fail("has lines before the [Desktop Entry] group header");
        // Splits at the first equals sign, so later ones stay part of the value.
        const qsizetype equals = trimmed.indexOf(u'=');
        if (equals < 0)
            return fail("has a line that is neither a key nor a group header");
        const QString key = trimmed.left(equals).trimmed().toString();
        if (!isValidKey(key))
            return fail("has an invalid key");
        if (keysOfGroup.contains(key))
            return fail("repeats a key");
        keysOfGroup.insert(key);
        // Keys of other groups are checked but not stored, so the Exec of an action group cannot
        // replace the main one.
        if (group == kMainGroup)
            entry.values_.insert(key, trimmed.sliced(equals + 1).trimmed().toString());
    }
    if (groups.isEmpty())
        return fail("has no [Desktop Entry] group");
    return entry;
}

std::optional<QString> DesktopEntry::rawValue(const QString &key) const
{
    const auto found = values_.constFind(key);
    if (found == values_.cend())
        return std::nullopt;
    return *found;
}

std::optional<QString> DesktopEntry::stringValue(const QString &key) const
{
    const std::optional<QString> raw = rawValue(key);
    if (!raw)
        return std::nullopt;
    return unescapeString(*raw);
}

bool DesktopEntry::booleanValue(const QString &key) const
{
    // "1" is not in the standard, but launchers read it as true.
    const std::optional<QString> raw = rawValue(key);
    // Compared exactly and in the raw form, so "True" reads false.
    return raw && (*raw == QLatin1String("true") || *raw == QLatin1String("1"));
}

// Expects the text as stringValue returns it; on a raw value the doubled backslashes would be
// misread. Scans to the first blank outside quotes and ignores the arguments: "/opt/My App/run" in
// double quotes followed by --x gives /opt/My App/run.
std::optional<QString> execProgram(const QString &exec)
{
    static const QString escapableInQuotes = QStringLiteral("\"`$\\");
    QString word;
    // The open quote, if any. Single quotes are not in the standard, but launchers honour them.
    QChar quote;
    qsizetype i = 0;
    while (i < exec.size() && (exec[i] == u' ' || exec[i] == u'\t'))
        ++i;
    for (; i < exec.size(); ++i) {
        const QChar c = exec[i];
        const bool hasNext = i + 1 < exec.size();
        // A closing quote does not end the word: a"b c"d reads as ab cd.
        if (!quote.isNull() && c == quote) {
            quote = QChar();
            continue;
        }
        if (quote.isNull()) {
            if (c == u' ' || c == u'\t' || c == u'\n')
                break;
            if (c == u'"' || c == u'\'') {
                quote = c;
                continue;
            }
        }
        // Outside quotes a backslash takes the next character literally. Within double quotes it
        // does so only before the four listed characters, and within single quotes it is an
        // ordinary character.
        if (c == u'\\' && hasNext &&
            (quote.isNull() || (quote == u'"' && escapableInQuotes.contains(exec[i + 1])))) {
            word += exec[++i];
            continue;
        }
        // %% stands for one percent sign; a field code such as %f, or a lone % at the end, means
        // no program can be named.
        if (c == u'%') {
            if (!hasNext || exec[i + 1] != u'%')
                return std::nullopt;
            ++i;
        }
        word += c;
    }
    if (!quote.isNull() || word.isEmpty() || word.contains(u'='))
        return std::nullopt;
    return word;
}

// The reverse of stringValue followed by execProgram, so the program reads back unchanged.
// /opt/a$b is first quoted as "/opt/a\$b", then the string escape doubles the backslash:
// "/opt/a\\$b".
std::optional<QString> execValueFor(const QString &program)
{
    static const QString reserved = QStringLiteral(" \"'\\><~|&;$*?#()`");
    static const QString escapedInQuotes = QStringLiteral("\"`$\\");
    if (program.isEmpty() || program.contains(u'=') || hasControlChar(program))
        return std::nullopt;
    // Settled for the whole word before the loop, because the backslash escapes are added only
    // inside quotes. A percent sign is doubled either way and calls for no quotes.
    const bool quote =
        std::any_of(program.begin(), program.end(), [](QChar c) { return reserved.contains(c); });
    QString word;
    for (QChar c : program) {
        if (c == u'%')
            word += u'%';
        else if (quote && escapedInQuotes.contains(c))
            word += u'\\';
        word += c;
    }
    if (quote)
        word = u'"' + word + u'"';
    return escapeString(word);
}
