// SPDX-License-Identifier: GPL-3.0-or-later
// Quick save's rows of Preferences, driven with real clicks and keys: the pattern with the name
// it makes as it is typed, a pattern that makes none, the folder and the auto-save switch, each
// written to the settings at once.
#include "preferencesdriver.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

using namespace preferencesdriver;

// Drives the preferences window as a user would and checks both what it shows and what reaches the
// settings. Qt Test runs the slots in order around one shared controller and window: initTestCase
// opens the window, and the tests look up its widgets by object name, send real input and poll for
// the result.
class TestQuickSavePrefsX11 : public QObject
{
    Q_OBJECT
    std::unique_ptr<MyController> controller_;
    QWidget *window_ = nullptr;

    template <typename T> T *child(const char *name)
    {
        // The lookup goes through all descendants and gives null when the name or the type does
        // not match, so callers check the pointer before use.
        return window_->findChild<T *>(QString::fromLatin1(name));
    }

    // Replaces the field's text by typing, as a user does.
    static bool typeInto(QLineEdit *field, const QString &text)
    {
        // The steps stop at the first failure. Focus comes first because the keys go to whichever
        // widget holds it. Nothing here waits for the field to show the text, so callers poll for
        // its effect.
        return click(field) && waitUntil([&] { return field->hasFocus(); }, kPatience) &&
               xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"),
                        QStringLiteral("BackSpace")}) &&
               xdotool(
                   {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    }

private Q_SLOTS:
    void initTestCase()
    {
        controller_ = startController();
        QVERIFY(controller_);
        controller_->openPereferecesWindow(nullptr);
        window_ = topLevel(QStringLiteral("preferencesWindow"));
        QVERIFY(window_);
        // Typed keys reach the active window only, so no test may start before this one is active.
        QVERIFY(QTest::qWaitForWindowActive(window_, kPatience));
    }

    void cleanupTestCase()
    {
        controller_->applicationWillTerminate();
        controller_.reset();
    }

    void thePatternShowsTheNameItMakes()
    {
        auto *pattern = child<QLineEdit>("quickSaveName");
        auto *preview = child<QLabel>("quickSaveNamePreview");
        QVERIFY(pattern && preview);
        const QString year = QString::number(QDate::currentDate().year());
        // The default, before anything is typed.
        QVERIFY2(preview->text().startsWith(QStringLiteral("Saved as “Floatcap %1-").arg(year)),
                 qPrintable(preview->text()));
        QVERIFY(typeInto(pattern, QStringLiteral("shot %Y")));
        // In 2025, for example, "shot %Y" has to show “shot 2025.png”: the year filled in and the
        // extension added.
        QTRY_COMPARE_WITH_TIMEOUT(preview->text(),
                                  QStringLiteral("Saved as “shot %1.png”").arg(year), kPatience);
        // The setting keeps the pattern as typed, not the name made from it.
        QCOMPARE(floatcapSetting(QStringLiteral("quick_save_name")).toString(),
                 QStringLiteral("shot %Y"));
        QVERIFY(waitUntil([&] { return shownOnScreen(preview); }, kPatience));
        // A slash separates folders, so no file name can contain it.
        QVERIFY(typeInto(pattern, QStringLiteral("a/b")));
        QTRY_VERIFY_WITH_TIMEOUT(
            preview->text().startsWith(QStringLiteral("This pattern makes no file name")),
            kPatience);
    }

    void theFolderAndTheSwitch()
    {
        auto *folder = child<QLineEdit>("quickSaveFolder");
        auto *autoSave = child<QCheckBox>("autoSave");
        QVERIFY(folder && autoSave);
        // The box has to start unchecked, since the single click below is expected to store 1.
        QVERIFY(!autoSave->isChecked());
        const QString elsewhere = QDir::tempPath() + QStringLiteral("/elsewhere");
        QVERIFY(typeInto(folder, elsewhere));
        // Return makes a QLineEdit report that editing is finished.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE_WITH_TIMEOUT(floatcapSetting(QStringLiteral("quick_save_folder")).toString(),
                                  elsewhere, kPatience);
        QVERIFY(click(autoSave));
        QTRY_COMPARE_WITH_TIMEOUT(floatcapSetting(QStringLiteral("auto_save")).toInt(), 1,
                                  kPatience);
    }
};

QTEST_MAIN(TestQuickSavePrefsX11)
#include "test_quicksaveprefs_x11.moc"
