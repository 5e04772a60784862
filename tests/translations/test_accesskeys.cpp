// SPDX-License-Identifier: GPL-3.0-or-later
// An access key's underline splits the text where it sits: in a script whose letters join, it
// goes where no word is split, after the text as "(&X)" as the CJK catalogues do, or nowhere.
#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Letters of the scripts that join them into words: Arabic (and Persian, Urdu and the others
// written in it), Syriac, N'Ko, Mandaic and Mongolian.
bool joins(QChar c)
{
    if (!c.isLetterOrNumber() && c.category() != QChar::Mark_NonSpacing)
        return false;
    switch (c.script()) {
    case QChar::Script_Arabic:
    case QChar::Script_Syriac:
    case QChar::Script_Nko:
    case QChar::Script_Mongolian:
    case QChar::Script_Mandaic:
        return true;
    default:
        return false;
    }
}

// The translations of a catalogue, with their sources.
QList<std::pair<QString, QString>> translations(const QString &path)
{
    QList<std::pair<QString, QString>> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            found.append({source, xml.readElementText()});
    }
    return found;
}

} // namespace

class TestAccessKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noAccessKeySplitsAJoinedWord_data()
    {
        QTest::addColumn<QString>("catalogue");
        const QDir folder(qEnvironmentVariable("FLOATCAP_SOURCE_DIR") +
                          QStringLiteral("/translations"));
        const QStringList files = folder.entryList({QStringLiteral("floatcap_*.ts")});
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
    void noAccessKeySplitsAJoinedWord()
    {
        QFETCH(QString, catalogue);
        for (const auto &[source, text] : translations(catalogue)) {
            for (qsizetype i = 0; i + 1 < text.size(); ++i) {
                if (text[i] != QLatin1Char('&'))
                    continue;
                if (text[i + 1] == QLatin1Char('&')) {
                    ++i;
                    continue;
                }
                const bool before = i > 0 && joins(text[i - 1]);
                QVERIFY2(!before && !joins(text[i + 1]),
                         qPrintable(QStringLiteral("%1: \"%2\"").arg(source, text)));
            }
        }
    }
};

QTEST_MAIN(TestAccessKeys)
#include "test_accesskeys.moc"
