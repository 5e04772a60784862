// SPDX-License-Identifier: GPL-3.0-or-later
#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {

// Reading a picture takes a second or two; a loaded machine may take many more.
constexpr int kReadingMs = 120000;

// The letters beyond ASCII, Ü, ä, ß, ü and ö, make these lines a test of the German data. The
// expected text is the two lines joined by a newline, so both the letters and the line break must
// come back exactly.
const QStringList kGerman = {
    QStringLiteral("Über den Dächern der Stadt zogen schwere Wolken auf."),
    QStringLiteral("Die Straßen füllten sich, während kleine Läden früh schlossen."),
};

// Runs the command to its end or until kReadingMs has passed, so callers check `finished` before
// the exit code. The `environment` entries have the form NAME=value.
Result copyText(const QString &path, const QStringList &environment = {})
{
    return run(builtProgram(QStringLiteral("floatcap")), {QStringLiteral("--copy-text"), path},
               kReadingMs, {}, environment);
}

} // namespace

// `floatcap --copy-text FILE` on real picture files, without a display.
class TestCopyTextCommand : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    // Returns an empty path when the picture could not be written. A second call with the same
    // name writes to the same path, as the rows of printsTheText() do with text.png.
    QString picture(const QString &name, const QImage &image)
    {
        const QString path = dir_.filePath(name);
        return writePng(image, path) ? path : QString();
    }

    // An invalid QVariant leaves the key out of the settings altogether, which is not the same as
    // storing an empty language list.
    static void setLanguages(const QVariant &languages)
    {
        QVariantMap values;
        if (languages.isValid())
            values.insert(QStringLiteral("ocr_languages"), languages);
        writeFloatcapSettings(values, SettingsWrite::Replace);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    // Runs after each data row, also after a failed one, so that neither the languages nor the
    // time limit of givesUpBeyondItsTimeLimit() reaches the next run.
    void cleanup() { setLanguages({}); }

    // In each row an empty `text` means that nothing at all is printed, and an empty `logged` that
    // the log is not looked at.
    void printsTheText_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QVariant>("languages"); // the setting; invalid: none
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        const QString sans = QStringLiteral("DejaVu Sans");
        const QColor ink(0x20, 0x20, 0x20);
        const QString line = QStringLiteral("Zoom in and out by a tenth, or return to the size.");
        QTest::newRow("a line of UI text") << textPicture({line}, sans, 12, ink, Qt::white)
                                           << QVariant() << QStringList() << line << QString();
        const QImage german = textPicture(kGerman, sans, 13, ink, Qt::white);
        const QString germanText = kGerman.join(QLatin1Char('\n'));
        // No setting here: the languages must follow from the locale in the environment alone.
        QTest::newRow("German user interface: German and English")
            << german << QVariant() << QStringList{QStringLiteral("LC_ALL=de_DE.UTF-8")}
            << germanText << QStringLiteral("text engine ready for 'deu+eng'");
        QTest::newRow("the setting names the languages")
            << german << QVariant(QStringLiteral("deu+eng")) << QStringList() << germanText
            << QStringLiteral("text engine ready for 'deu+eng'");
        // One unknown language must not spoil the rest: 'xyz' is named in the log and the text is
        // still read with 'deu'.
        QTest::newRow("a language without data is left out")
            << german << QVariant(QStringLiteral("xyz+deu")) << QStringList() << germanText
            << QStringLiteral("no data for the language 'xyz'");
        // The value is a path and not a list of languages. The command still succeeds, and the log
        // tells of the change to English.
        QTest::newRow("nothing usable: English")
            << textPicture({line}, sans, 12, ink, Qt::white)
            << QVariant(QStringLiteral("../../etc/passwd")) << QStringList() << line
            << QStringLiteral("reading in English instead");
        // A dark terminal in a light window: each read the right way round.
        const QStringList terminal = {QStringLiteral("user@desk:~$ make check"),
                                      QStringLiteral("All 42 tests passed in 3.5 seconds")};
        const QString above = QStringLiteral("The settings keep every choice you make.");
        const QString below = QStringLiteral("Close the window when you are done with it.");
        // Seven empty lines between the two sentences leave room in the middle for the panel drawn
        // below.
        QImage page = textPicture({above, QString(), QString(), QString(), QString(), QString(),
                                   QString(), QString(), below},
                                  sans, 12, ink, Qt::white);
        {
            const QImage panel = textPicture(terminal, QStringLiteral("DejaVu Sans Mono"), 12,
                                             QColor(0xd0, 0xd0, 0xd0), QColor(0x1e, 0x1e, 0x1e));
            // The inner block ends the painter before the page is stored in the row. The panel
            // sits at the left edge, centred in height: on a page 200 high, a panel 60 high would
            // start at y = 70.
            QPainter painter(&page);
            painter.drawImage(0, (page.height() - panel.height()) / 2, panel);
        }
        // The wide gaps of the page count as one blank line each, so six lines are expected: the
        // first sentence, a blank, the two terminal lines, a blank, the last sentence.
        QTest::newRow("a dark panel in a light window")
            << page << QVariant() << QStringList()
            << QStringList{above, QString(), terminal.join(QLatin1Char('\n')), QString(), below}
                   .join(QLatin1Char('\n'))
            << QString();
        // A picture without text is a success with empty output, not an error.
        QImage blank(300, 120, QImage::Format_RGB32);
        blank.fill(QColor(0xe0, 0xe4, 0xe8));
        QTest::newRow("no text: nothing printed")
            << blank << QVariant() << QStringList() << QString() << QString();
    }
    void printsTheText()
    {
        QFETCH(QImage, image);
        QFETCH(QVariant, languages);
        QFETCH(QStringList, environment);
        QFETCH(QString, text);
        QFETCH(QString, logged);
        setLanguages(languages);
        const QString path = picture(QStringLiteral("text.png"), image);
        QVERIFY(!path.isEmpty());
        // The expected log lines are looked for on stderr, so debug logging is turned on for this
        // run; stdout must still hold the text alone.
        const Result r = copyText(
            path,
            environment + QStringList{QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
        QVERIFY2(r.finished, r.err.constData());
        QCOMPARE(r.exitCode, 0);
        // Text ends with exactly one newline; without text not even a newline is printed.
        QCOMPARE(QString::fromUtf8(r.out), text.isEmpty() ? text : text + QLatin1Char('\n'));
        if (!logged.isEmpty())
            QVERIFY2(QString::fromUtf8(r.err).contains(logged), r.err.constData());
    }

    void failsWithAPlainSentence_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // the file's content; empty: no file, "fifo": a FIFO
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("said");
        const QString notPicture = QStringLiteral("floatcap: %1 is not a picture file");
        QTest::newRow("not a picture")
            << QByteArray("this is no picture\n") << QStringList() << notPicture;
        // The length is given because the literal holds zero bytes, at the first of which
        // QByteArray would otherwise stop. The 16 bytes are the 8 of the signature, 4 of the chunk
        // length and the 4 letters IHDR, so the file ends before any width or height.
        QTest::newRow("a cut-off PNG")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QStringList() << notPicture;
        QTest::newRow("no such file")
            << QByteArray() << QStringList() << QStringLiteral("floatcap: %1 cannot be found");
        // A FIFO named like a picture: refused at once, never waited on.
        QTest::newRow("a FIFO") << QByteArray("fifo") << QStringList() << notPicture;
        const QString empty = dir_.filePath(QStringLiteral("no-tessdata"));
        QVERIFY(QDir().mkpath(empty));
        QImage good = textPicture({QStringLiteral("Words")}, QStringLiteral("DejaVu Sans"), 14,
                                  Qt::black, Qt::white);
        QByteArray png;
        {
            // If the picture could not be written, the path is empty and the open below fails the
            // test.
            QFile file(picture(QStringLiteral("good.png"), good));
            QVERIFY(file.open(QIODevice::ReadOnly));
            png = file.readAll();
        }
        // The picture itself is good, so the empty TESSDATA_PREFIX folder is the one cause of
        // failure in this row.
        QTest::newRow("no language data")
            << png << QStringList{QStringLiteral("TESSDATA_PREFIX=") + empty}
            << QStringLiteral(
                   "floatcap: cannot read text: the package tesseract-ocr-eng is not installed");
    }
    void failsWithAPlainSentence()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, environment);
        QFETCH(QString, said);
        const QString path = dir_.filePath(QStringLiteral("input.png"));
        // All rows share this path. A file left by the row before would make "no such file" find
        // one, and would make mkfifo fail.
        QFile::remove(path);
        if (bytes == "fifo") {
            QCOMPARE(run(QStringLiteral("mkfifo"), {path}).exitCode, 0);
        } else if (!bytes.isEmpty()) {
            // The block closes the file, and so writes out its buffer, before the command reads
            // it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        const Result r = copyText(path, environment);
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        // One sentence, and nothing else.
        const QString sentence = said.contains(QLatin1String("%1")) ? said.arg(path) : said;
        // The whole of stderr is compared, so one extra log line fails the row; debug logging is
        // therefore not turned on here.
        QCOMPARE(QString::fromUtf8(r.err), sentence + QLatin1Char('\n'));
    }

    // A wall of text, more than any machine reads in a second: the command says it gave up,
    // and prints nothing of what it had read.
    void givesUpBeyondItsTimeLimit()
    {
        // Each of the 400 entries holds its numbered sentence twice over, on one line.
        QStringList wall;
        for (int i = 0; i < 400; ++i)
            wall << QStringLiteral("Line %1 of a wall of text, with words enough to keep the "
                                   "engine busy for a while, and then some more words.")
                        .arg(i)
                        .repeated(2);
        const QString path =
            picture(QStringLiteral("wall.png"), textPicture(wall, QStringLiteral("DejaVu Sans"), 11,
                                                            QColor(0x20, 0x20, 0x20), Qt::white));
        QVERIFY(!path.isEmpty());
        writeFloatcapSettings({{QStringLiteral("ocr_time_limit"), 1}}, SettingsWrite::Replace);
        const Result r = copyText(path);
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        // Only part of stderr is compared here, so other log lines may stand beside the sentence.
        // Its "1 s" is the limit set above.
        QVERIFY2(
            QString::fromUtf8(r.err).contains(
                QStringLiteral("floatcap: gave up reading the text of %1 after 1 s").arg(path)),
            r.err.constData());
    }
};

// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestCopyTextCommand)
#include "test_copytextcommand.moc"
