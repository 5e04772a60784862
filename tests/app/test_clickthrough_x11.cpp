// SPDX-License-Identifier: GPL-3.0-or-later
// A snap that lets clicks through, with the real floatcap under openbox and a tray: clicks,
// drags and the wheel reach a window under it, and the tray menu, the snap's own key and the
// global key bring it back, also after floatcap was killed.
#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace testsupport;

namespace {

// The window under the snap: from 200,200, 1400 x 800.
const QStringList kUnder = {QStringLiteral("200"), QStringLiteral("200"), QStringLiteral("1400"),
                            QStringLiteral("800")};

bool pointerTo(QPoint at)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

bool key(const QString &keys)
{
    return xdotool({QStringLiteral("key"), keys});
}

QString pressed(int button, QPoint at)
{
    return QStringLiteral("press %1 %2 %3").arg(button).arg(at.x()).arg(at.y());
}
QString released(int button, QPoint at)
{
    return QStringLiteral("release %1 %2 %3").arg(button).arg(at.x()).arg(at.y());
}

// Within a pixel: a reopened snap may land one off, as every reopened snap may.
bool near(const QRect &a, const QRect &b)
{
    return qAbs(a.x() - b.x()) <= 1 && qAbs(a.y() - b.y()) <= 1 && a.size() == b.size();
}

bool isAbove(quint64 id)
{
    return xprop(id, QStringLiteral("_NET_WM_STATE"))
        .contains(QLatin1String("_NET_WM_STATE_ABOVE"));
}

// What the state file says of the one snap it keeps.
QJsonObject keptSnap()
{
    QFile file(floatcapStateFolder() + QStringLiteral("state.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.value(QStringLiteral("snap")).isObject())
            return object.value(QStringLiteral("snap")).toObject();
    }
    return {};
}

std::unique_ptr<Program> startFloatcap(const QStringList &files = {})
{
    return std::make_unique<Program>(
        builtProgram(QStringLiteral("floatcap")), files,
        QStringList{QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
}

} // namespace

class TestClickThroughX11 : public QObject
{
    Q_OBJECT
    QString picturePath_;

    // Chooses Stop Click-Through in the tray menu: sixth from its bottom.
    static bool stopFromTheTray()
    {
        const QRect icon = trayIconFrame();
        if (icon.isEmpty() || !pointerTo(icon.center()) ||
            !xdotool({QStringLiteral("click"), QStringLiteral("1")}) ||
            !waitUntil([] { return openMenuCount() == 1; }))
            return false;
        for (int i = 0; i < 6; ++i)
            key(QStringLiteral("Up"));
        return key(QStringLiteral("Return")) && waitUntil([] { return openMenuCount() == 0; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        picturePath_ = QDir::tempPath() + QStringLiteral("/reference.png");
        QVERIFY(writePng(testPicture(200, 100), picturePath_));
    }

    void clicksGoThroughAndComeBack()
    {
        writeFloatcapSettings(
            {{QStringLiteral("is_autohide"), 1},
             {QStringLiteral("clickthrough_shortcut"), QStringLiteral("Ctrl+Alt+L")}},
            SettingsWrite::Replace);
        forgetFloatcapState();
        Program under(builtProgram(QStringLiteral("button-logger")), kUnder);
        QVERIFY(under.waitForLog(QStringLiteral("ready")));
        // The snap opens with its lower-right corner at the pointer, over the window.
        QVERIFY(pointerTo({900, 600}));
        auto app = startFloatcap({picturePath_});
        QVERIFY(app->waitForLog(QStringLiteral("click-through key Ctrl+Alt+L registered")));
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));
        const quint64 id = snapWindows().first();
        QVERIFY(waitUntil([&] { return activeWindow() == id && isAbove(id); }));
        const QRect frame = windowGeometry(id);
        QVERIFY(QRect(300, 300, 1200, 600).contains(frame));

        // Its own key, while it has the keyboard.
        QVERIFY(key(QStringLiteral("ctrl+l")));
        QVERIFY(app->waitForLog(QStringLiteral("message 'Click Through on'")));
        const QPoint centre = frame.center();
        QVERIFY(pointerTo(centre));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY2(under.waitForLog(released(1, centre)), qPrintable(under.log()));
        QVERIFY(under.log().contains(pressed(1, centre)));
        // A drag at a hand's pace, and the wheel.
        const QPoint from = frame.topLeft() + QPoint(20, 20),
                     to = frame.topLeft() + QPoint(160, 80);
        QVERIFY(pointerTo(from));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        for (int i = 1; i <= 8; ++i)
            QVERIFY(pointerTo(from + (to - from) * i / 8));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QVERIFY(under.waitForLog(released(1, to)));
        QVERIFY(under.log().contains(pressed(1, from)));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("4")}));
        QVERIFY(under.waitForLog(pressed(4, to)));
        // It kept its place and its above state.
        QCOMPARE(windowGeometry(id), frame);
        QVERIFY(isAbove(id));

        // The tray brings it back: a drag then moves the snap, and the window under hears nothing.
        QVERIFY(stopFromTheTray());
        QVERIFY(app->waitForLog(QStringLiteral("message 'Click Through off'")));
        const int presses = under.countLog(QStringLiteral("press "));
        QVERIFY(pointerTo(centre));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(pointerTo(centre + QPoint(15, 10)));
        QVERIFY(pointerTo(centre + QPoint(30, 20)));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QVERIFY2(waitUntil([&] { return windowGeometry(id) == frame.translated(30, 20); }),
                 qPrintable(under.log() + app->log()));
        QCOMPARE(under.countLog(QStringLiteral("press ")), presses);
        QRect moved = frame.translated(30, 20);
        QVERIFY2(waitUntil([&] {
                     const QJsonObject f = keptSnap().value(QStringLiteral("frame")).toObject();
                     return f.value(QStringLiteral("x")).toInt() == moved.x();
                 }),
                 qPrintable(QString::fromUtf8(QJsonDocument(keptSnap()).toJson())));

        // The global key, with the pointer over the snap, and it is remembered.
        QVERIFY(pointerTo(moved.center()));
        QVERIFY(key(QStringLiteral("ctrl+alt+l")));
        QVERIFY(waitUntil(
            [&] { return app->countLog(QStringLiteral("message 'Click Through on'")) == 2; }));
        QVERIFY2(
            waitUntil([] { return keptSnap().value(QStringLiteral("click_through")).toBool(); }),
            "the state file lags");
        QVERIFY(run(QStringLiteral("kill"), {QStringLiteral("-KILL"), QString::number(app->pid())})
                    .exitCode == 0);
        QVERIFY(waitUntil([&] { return !app->isRunning() && snapWindows().isEmpty(); }));
        app = startFloatcap();
        QVERIFY(app->waitForLog(QStringLiteral("click-through key Ctrl+Alt+L registered")));
        QVERIFY2(waitUntil([&] {
                     return snapWindows().size() == 1 &&
                            near(windowGeometry(snapWindows().first()), moved);
                 }),
                 qPrintable(app->log() + QString::number(snapWindows().size()) +
                            QString::fromUtf8(QJsonDocument(keptSnap()).toJson())));
        const quint64 again = snapWindows().first();
        moved = windowGeometry(again);
        QVERIFY(pointerTo(moved.center()));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(under.waitForLog(released(1, moved.center())));
        QVERIFY(key(QStringLiteral("ctrl+alt+l")));
        QVERIFY(app->waitForLog(QStringLiteral("message 'Click Through off'")));
        const int before = under.countLog(QStringLiteral("press "));
        QVERIFY(pointerTo(moved.center()));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(pointerTo(moved.center() + QPoint(-10, -5)));
        QVERIFY(pointerTo(moved.center() + QPoint(-20, -10)));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QVERIFY(waitUntil([&] { return windowGeometry(again) == moved.translated(-20, -10); }));
        QCOMPARE(under.countLog(QStringLiteral("press ")), before);
    }
};

QTEST_MAIN(TestClickThroughX11)
#include "test_clickthrough_x11.moc"
