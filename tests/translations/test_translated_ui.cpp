// SPDX-License-Identifier: GPL-3.0-or-later
// Floatcap's windows and menus in other languages, read back from the widgets themselves on a
// private X desktop: the tray menu, a snap's menu, Preferences and the Save dialog.
#include <app/mycontroller.h>
#include <snap/snaps.h>
#include <snap/snapwindow.h>
#include <testsupport/desktop.h>
#include <translations/translations.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace testsupport;

namespace {

// All rows share one process, so the translators of the row before, children of the application,
// are deleted first; otherwise their texts could still answer for the new language. Call it before
// creating the controller, whose menus and windows take their texts from what is installed.
void useLanguage(const QString &language)
{
    // A deleted translator leaves the application by itself.
    qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    QLocale::setDefault(QLocale(language));
    installTranslations(QLocale(language));
    QCoreApplication::processEvents(); // the language change reaches every widget
}

// Gives the first match, or null if there is none. Hidden windows are found too, so a caller that
// needs the window on screen must also check isVisible().
QWidget *topLevel(const QString &objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName)
            return w;
    return nullptr;
}

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    // Separators are left out, so index 0 is the first real item. A shortcut written after a tab
    // is cut off: "Copy\tCtrl+C" gives "Copy".
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            texts << a->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

// The texts of the Save dialog a snap opens, read while it is up, then cancelled.
QStringList saveDialogTexts(SnapWindow *snap)
{
    QStringList texts;
    QTimer poll;
    // Timeouts arrive while execSave() is still running the dialog. Ticks before the dialog is
    // visible do nothing; the first one after that reads it and rejects it, which lets execSave()
    // return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        texts << dialog->windowTitle();
        if (auto *box = dialog->findChild<QDialogButtonBox *>())
            for (QAbstractButton *b : box->buttons())
                texts << b->text();
        dialog->reject();
    });
    // Must be started before execSave(), since nothing after that call runs until the dialog is
    // gone. The timer is local, so it stops with this function and cannot touch the list later.
    poll.start(20);
    snap->execSave();
    return texts;
}

} // namespace

class TestTranslatedUi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The picture and the settings are written once, before any row creates a controller.
        QVERIFY(writePng(testPicture(320, 200), picture()));
        writeFloatcapSettings({{"is_menubar", 1}});
    }
    // Runs after each row, failed ones too. The rows assign a new controller to the pointer, and
    // the new one is built before the old one is released, so without this reset two would exist
    // at once.
    void cleanup() { controller_.reset(); }

    void textsInTheLanguage_data()
    {
        // The menu items and the Preferences title must match exactly; the two Save dialog texts
        // need only be among those collected from it.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("capture");     // the tray menu's first item
        QTest::addColumn<QString>("copy");        // a snap menu's first item
        QTest::addColumn<QString>("preferences"); // the Preferences window's title
        QTest::addColumn<QString>("save");        // the Save dialog's title
        QTest::addColumn<QString>("cancel");      // its button, in Qt's own catalogue
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("de") << "de"
                            << "Aufnehmen"
                            << "Kopieren"
                            << "Einstellungen"
                            << "Speichern"
                            << "Abbrechen" << false;
        QTest::newRow("zh_CN") << "zh_CN"
                               << "截图"
                               << "复制"
                               << "首选项"
                               << "保存"
                               << "取消" << false;
        QTest::newRow("ar") << "ar"
                            << "التقاط"
                            << "نسخ"
                            << "التفضيلات"
                            << "حفظ"
                            << "ألغِ" << true;
    }
    void textsInTheLanguage()
    {
        QFETCH(QString, language);
        useLanguage(language);
        // Floatcap takes its language at start, as every desktop program does.
        controller_ = std::make_unique<MyController>();
        controller_->applicationDidFinishLaunching();
        // The tray menu may appear only after events have been handled, so it is waited for rather
        // than looked up once.
        QVERIFY(waitUntil([] { return topLevel(QStringLiteral("trayMenu")) != nullptr; }));

        const auto *tray = qobject_cast<QMenu *>(topLevel(QStringLiteral("trayMenu")));
        QVERIFY(tray);
        QFETCH(QString, capture);
        // value(0) gives an empty string for an empty menu, so that case fails the comparison
        // instead of reading past the end.
        QCOMPARE(actionTexts(tray).value(0), capture);

        const Snaps snap = openSnap(picture(), false);
        QVERIFY(snap.window && snap.cmenu);
        QFETCH(QString, copy);
        QCOMPARE(actionTexts(snap.cmenu).value(0), copy);

        QFETCH(QString, save);
        QFETCH(QString, cancel);
        const QStringList dialog = saveDialogTexts(snap.window);
        QVERIFY2(dialog.contains(cancel), qPrintable(dialog.join(QLatin1Char('|'))));
        snap.window->execClose();

        QVERIFY2(dialog.contains(save), qPrintable(dialog.join(QLatin1Char('|'))));
        snap.window->execClose();

        controller_->openPereferecesWindow(nullptr);
        // The lookup also finds a hidden window, hence the visibility check that follows.
        QWidget *window = topLevel(QStringLiteral("preferencesWindow"));
        QVERIFY(window && window->isVisible());
        QFETCH(QString, preferences);
        QCOMPARE(window->windowTitle(), preferences);
        window->close();

        QFETCH(bool, rightToLeft);
        // The direction belongs to the whole application, so the left-to-right rows check it as
        // well as the Arabic one.
        QCOMPARE(QGuiApplication::isRightToLeft(), rightToLeft);
    }

    // --help of both programs, in every shipped language, without a display.
    void helpInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        const QDir catalogues(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../share/floatcap/translations"));
        const QStringList files = catalogues.entryList({QStringLiteral("floatcap_*.qm")});
        // The rows come from whatever the folder holds, so missing catalogues would otherwise just
        // mean fewer rows and still pass.
        QVERIFY(files.size() >= 14);
        for (const QString &file : files) {
            // Drops the 9 characters of "floatcap_" and the 3 of ".qm": "floatcap_zh_CN.qm"
            // becomes "zh_CN".
            const QString language = file.mid(9).chopped(3);
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void helpInEveryLanguage()
    {
        QFETCH(QString, language);
        // Loaded for lookup only and never installed, so this process keeps its own language while
        // the expected text is read.
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral("floatcap_") + language,
                               QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/../share/floatcap/translations")));
        const QString start = catalogue.translate("main", "Start a capture.");
        // translate() gives an empty string when the catalogue lacks the text, and every text
        // contains the empty string, so the check on the help output would then prove nothing.
        QVERIFY(!start.isEmpty());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Changed in a copy of the environment that only the child programs receive.
        environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.remove(QStringLiteral("DISPLAY"));
        for (const QString &program :
             {QStringLiteral("floatcap"), QStringLiteral("floatcap-grab")}) {
            QProcess help;
            help.setProcessEnvironment(environment);
            help.start(builtProgram(program), {QStringLiteral("--help")});
            QVERIFY(help.waitForFinished(kPatience));
            QCOMPARE(help.exitCode(), 0);
            const QString text = QString::fromUtf8(help.readAllStandardOutput());
            // The first program must show the translated line from the catalogue. For the other,
            // the untranslated program name shows that help was printed at all, and the absence of
            // the English sentence that it was translated.
            if (program == QLatin1String("floatcap"))
                QVERIFY2(text.contains(start), qPrintable(text));
            else // its own help text, translated as a whole
                QVERIFY2(text.contains(QLatin1String("floatcap-grab")) &&
                             !text.contains(QLatin1String("Captures the screen into FILE")),
                         qPrintable(text));
        }
    }

    // Longer words (German, Russian, ...) grow the windows instead of being cut off.
    void textsFitTheirPlace_data()
    {
        QTest::addColumn<QString>("language");
        // These rows carry no expected texts: the test compares each widget's size with what its
        // own text asks for.
        for (const char *language : {"de", "ru", "fr", "uk", "pl", "ja", "ar"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void textsFitTheirPlace()
    {
        QFETCH(QString, language);
        useLanguage(language);
        controller_ = std::make_unique<MyController>();
        controller_->applicationDidFinishLaunching();
        controller_->openWindow(nullptr);
        controller_->openPereferecesWindow(nullptr);
        for (const QString &name :
             {QStringLiteral("mainWindow"), QStringLiteral("preferencesWindow")}) {
            QWidget *window = topLevel(name);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window, kPatience));
            // Measured once laid out for what its texts say now, at a size the X server has
            // given it: a resize it asked for after showing is no longer on its way.
            QVERIFY(waitUntil([&] {
                // Repeated on each poll, because activating the layout can raise the minimum size
                // that the next conditions compare with. The last condition asks the X server for
                // its size, so the wait ends only when it and Qt agree.
                window->layout()->activate();
                return window->width() >= window->minimumWidth() &&
                       window->height() >= window->minimumHeight() &&
                       windowGeometry(window->winId()).size() == window->size();
            }));
            QList<QWidget *> texts;
            for (QLabel *label : window->findChildren<QLabel *>())
                texts << label;
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
                texts << button;
            for (const QWidget *w : texts) {
                // Widgets that are not on show may not have been laid out yet, so their size says
                // nothing about the fit.
                if (!w->isVisible())
                    continue;
                const QSize have = w->size();
                // A wrapping label needs its height at the width it has, not one width.
                const QSize need = w->hasHeightForWidth()
                                       ? QSize(0, w->heightForWidth(have.width()))
                                       : w->sizeHint();
                QVERIFY2(have.width() >= need.width() && have.height() >= need.height(),
                         qPrintable(QStringLiteral("%1 in %2: %3x%4 for %5x%6")
                                        .arg(w->objectName(), name)
                                        .arg(have.width())
                                        .arg(have.height())
                                        .arg(need.width())
                                        .arg(need.height())));
            }
            window->close();
        }
    }

private:
    // Used both to write the picture and to open it as a snap, so the two always name the same
    // file.
    static QString picture() { return QDir::temp().filePath(QStringLiteral("translated.png")); }

    // Holds at most the current row's controller, and cleanup() empties it while the application
    // object still exists.
    std::unique_ptr<MyController> controller_;
};

QTEST_MAIN(TestTranslatedUi)
#include "test_translated_ui.moc"
