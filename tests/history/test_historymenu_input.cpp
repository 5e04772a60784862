// SPDX-License-Identifier: GPL-3.0-or-later
#include <history/historymenu.h>
#include <testsupport/desktop.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {

// Pops up a HistoryMenu on the X display and chooses from it with pointer and key events sent by
// xdotool, then checks which path the opener was given. Each data row pairs a way of choosing with
// a pattern for the message that choice must log. The events come from outside the program and
// arrive later, so the test waits for the menu to show its reaction before it clicks or presses
// Return. glideTo makes the pointer motion for the two rows that click.
const QString kOlder = QStringLiteral("20240315142207.png");
const QString kNewer = QStringLiteral("20240315142300.png");

// Where this program last saw the pointer move to.
class MotionSeen : public QObject
{
public:
    // Starts off the screen, so a target on the screen cannot match before a motion has arrived.
    QPoint at{-1, -1};
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        // Returning false passes the event on, so the menu still receives the motion recorded
        // here.
        return false;
    }
};

// A pointer glides in small motions, as a hand moves it; menus ignore a lone jump. Each
// motion reaches the menu, which holds the pointer, before the next is made.
bool glideTo(QPoint global)
{
    MotionSeen seen;
    qApp->installEventFilter(&seen);
    // Nine motions, 3 pixels apart, approach from the left and end on the target: for x = 300 they
    // run 276, 279 and so on to 300.
    for (int step = 8; step >= 0; --step) {
        const QPoint at = global - QPoint(3 * step, 0);
        if (!xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())}) ||
            !waitUntil([&] { return seen.at == at; }))
            return false;
    }
    return true;
}

} // namespace

// Choosing history items with the real pointer and keyboard on the X display.
class TestHistoryMenuInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosingOpensTheCapture_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("click on the entry") << "click entry"
                                            << "^item QAction.*,1\\. \\(320x200\\),";
        QTest::newRow("Return on the entry") << "return"
                                             << "^item QAction.*,1\\. \\(320x200\\),";
        // The submenu's item logs its own text, the capture's file name, where the entry logs its
        // number and picture size.
        QTest::newRow("click on the full-size item")
            << "click full size"
            << "^item QAction\\(0x[0-9a-f]+.*\\),20240315142300\\.png$";
    }
    void choosingOpensTheCapture()
    {
        QFETCH(QString, how);
        QFETCH(QString, logLine);
        QTemporaryDir directory;
        const QString folder = directory.path() + QLatin1Char('/');
        QStringList opened;
        QMenu menu;
        menu.addSeparator();
        menu.addAction(QStringLiteral("Clear History"));
        HistoryMenu history(&menu, folder);
        history.setHistoryMax(50);
        // Records the path and starts no viewer; the result tells the menu whether the file was
        // there.
        history.setOpener([&](const QString &path) {
            opened << path;
            return QFileInfo::exists(path);
        });
        // The newer capture is added last and must end up at index 0, the entry chosen below.
        for (const QString &name : {kOlder, kNewer}) {
            QImage picture(320, 200, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            QVERIFY(writePng(picture, folder + name));
            history.addHistory(HeldFile::open(folder + name), name);
        }
        QAction *entry = menu.actions().at(0);
        QMenu *original = entry->menu();

        // Parks the pointer away from the spot where the menu pops up, so nothing is highlighted
        // by chance.
        QVERIFY(xdotool({"mousemove", "5", "5"}));
        menu.popup(QPoint(200, 150));
        QVERIFY(QTest::qWaitForWindowExposed(&menu, kPatience));
        // Has to come before the choice; the test fails if no message matches by its end.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(logLine));
        const QPoint onEntry = menu.mapToGlobal(menu.actionGeometry(entry).center());
        if (how == "return") {
            QVERIFY(xdotool({"key", "Down"}));
            QVERIFY(waitUntil([&] { return menu.activeAction() == entry; }));
            QVERIFY(xdotool({"key", "Return"}));
        } else if (how == "click entry") {
            QVERIFY(glideTo(onEntry));
            QVERIFY(waitUntil([&] { return menu.activeAction() == entry; }));
            QVERIFY(xdotool({"click", "1"}));
        } else {
            QVERIFY(glideTo(onEntry));
            QVERIFY(waitUntil([&] { return original->isVisible(); }));
            QVERIFY(QTest::qWaitForWindowExposed(original, kPatience));
            QAction *item = original->actions().at(0);
            QVERIFY(glideTo(original->mapToGlobal(original->actionGeometry(item).center())));
            QVERIFY(waitUntil([&] { return original->activeAction() == item; }));
            QVERIFY(xdotool({"click", "1"}));
        }
        QVERIFY(waitUntil([&] { return !opened.isEmpty(); }));
        // Comparing the whole list also catches a choice that opens twice.
        QCOMPARE(opened, QStringList{folder + kNewer});
        QVERIFY(waitUntil([&] { return !menu.isVisible() && !original->isVisible(); }));
    }
};

QTEST_MAIN(TestHistoryMenuInput)
#include "test_historymenu_input.moc"
