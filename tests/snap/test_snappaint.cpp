// SPDX-License-Identifier: GPL-3.0-or-later
#include <snap/snaps.h>
#include <snap/snapview.h>
#include <snap/snapwindow.h>
#include <testsupport/desktop.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Paints the widget into an image without going through the screen. The image starts transparent
// and the window background is left out, so a spot the widget fails to paint stays transparent and
// can't pass for an opaque picture's pixel.
QImage render(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// How much darker the painted pixel is in grey levels: 200 painted over as 120 gives 80, and a
// brighter result is negative.
int darkness(QRgb painted, QRgb original)
{
    return qGray(original) - qGray(painted);
}

} // namespace

// How a snap's view paints: the picture over the whole view, the message overlay where
// its formula puts it; the opacity is the window's alone.
class TestSnapPaint : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QImage picture_;
    QString path_;

    // Returns null when the picture can't be loaded. QVERIFY returns without a value and so can't
    // be used in here; each test has to check the pointer before using it.
    std::unique_ptr<SnapWindow> openSnap()
    {
        auto window = std::make_unique<SnapWindow>(path_, SnapWindow::Opening::New);
        if (!window->isLoaded())
            return {};
        return window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        picture_ = testsupport::testPicture(300, 120);
        path_ = dir_.filePath(QStringLiteral("p.png"));
        QVERIFY(testsupport::writePng(picture_, path_));
    }

    void menuMarksTheSnapsState()
    {
        // Has to be written before loadSnaps, as the first check below expects the snap to start
        // with 100% marked.
        testsupport::writeFloatcapSettings({{"trans_value", 100}});
        const Snaps snaps = loadSnaps(path_);
        std::unique_ptr<SnapWindow> window(snaps.window);
        QVERIFY(window && snaps.cmenu);
        QMenu *opacity = nullptr;
        QMap<QString, QAction *> items;
        for (QAction *action : snaps.cmenu->actions()) {
            if (action->menu() && action->text() == QLatin1String("Opacity"))
                opacity = action->menu();
            // Menu texts may carry a shortcut after a tab, so only the part before it becomes the
            // key.
            items.insert(action->text().section(QLatin1Char('\t'), 0, 0), action);
        }
        QVERIFY(opacity);
        for (QAction *action : opacity->actions())
            items.insert(action->text(), action);
        // Emits aboutToShow by hand, so the menus can update their marks without being popped up.
        // The map iterates in key order, so the names come out sorted, digits before letters, and
        // the expected lists must be written that way.
        const auto marked = [&] {
            Q_EMIT snaps.cmenu->aboutToShow();
            Q_EMIT opacity->aboutToShow();
            QStringList names;
            for (auto it = items.begin(); it != items.end(); ++it)
                if (it.value()->isChecked())
                    names << it.key();
            return names;
        };
        QCOMPARE(marked(), (QStringList{"100%", "Afloat"}));
        // Both marks are turned round from the starting state, and the opacity is changed as well,
        // so a menu that kept its old marks would fail.
        window->doAfloat(false, false);
        window->doShadow(true, false);
        window->execOpaq30();
        QCOMPARE(marked(), (QStringList{"30%", "Shadow"}));
        // Checkable items the user picks still follow the snap, not their own toggling.
        items.value(QStringLiteral("50%"))->trigger();
        items.value(QStringLiteral("Afloat"))->trigger();
        QCOMPARE(marked(), (QStringList{"50%", "Afloat", "Shadow"}));
    }

    void pictureFillsTheView()
    {
        auto snap = openSnap();
        QVERIFY(snap);
        SnapView *view = snap->view();
        QCOMPARE(view->size(), QSize(300, 120));
        // A message still showing would be painted over the picture and spoil the exact
        // comparison.
        view->hideMessage();
        QCOMPARE(render(view), picture_);
    }

    void overlayLiesWhereItsFormulaSays()
    {
        auto snap = openSnap();
        QVERIFY(snap);
        SnapView *view = snap->view();
        view->showMessage(QStringLiteral("Zoom in"));
        const QImage painted = render(view);
        // From the view's bottom-left: (20, 24), text size + (60, 31).
        const QSizeF background = view->backgroundSize();
        // The sums follow the formula on a view 120 high: the background starts at x 20 and ends
        // at y 96. With text 12 high it would be 12 + 31 = 43 high, and top would be 53. The
        // probes keep 3 or 4 pixels off the edges, as the size may be fractional and is cut to
        // whole pixels.
        const int right = 20 + int(background.width());
        const int top = 120 - 24 - int(background.height());
        const QPoint inside(right - 4, top + 20);
        const QPoint besideRight(right + 3, top + 20);
        const QPoint aboveTop(right - 20, top - 3);
        // The overlay must darken the picture clearly, while the two probes just outside it must
        // match the picture exactly.
        QVERIFY(darkness(painted.pixel(inside), picture_.pixel(inside)) > 40);
        QCOMPARE(painted.pixel(besideRight), picture_.pixel(besideRight));
        QCOMPARE(painted.pixel(aboveTop), picture_.pixel(aboveTop));
        // White text starts 31 right of the background's left edge.
        bool whiteText = false;
        // Column 51 is 20 + 31, where the text starts. One nearly white pixel within 20 columns is
        // enough, so the test doesn't depend on the font's exact shapes.
        for (int y = top; y < 120 - 24; ++y)
            for (int x = 51; x < 51 + 20; ++x)
                whiteText |= qGray(painted.pixel(x, y)) > 230;
        QVERIFY(whiteText);
        bool nothingLeftOfText = true;
        // Columns 24 to 47 lie between the background's left edge at 20 and the text at 51, with a
        // margin on both sides and at the top and bottom.
        for (int y = top + 3; y < 120 - 27; ++y)
            for (int x = 24; x < 48; ++x)
                nothingLeftOfText &= qGray(painted.pixel(x, y)) < 200;
        QVERIFY(nothingLeftOfText);
    }

    void overlayIsGoneOnceTheMessageIsOver()
    {
        auto snap = openSnap();
        QVERIFY(snap);
        SnapView *view = snap->view();
        view->showMessage(QStringLiteral("Copy"));
        // The message ends by its own clock, so the state is polled rather than expected at once.
        QTRY_COMPARE_WITH_TIMEOUT(view->messageState(), MessageClock::State::Over,
                                  testsupport::kPatience);
        QCOMPARE(render(view), picture_);
        // The timer has to stop by itself after the message, or an idle snap would go on being
        // woken.
        QTRY_VERIFY_WITH_TIMEOUT(!view->isMessageTimerRunning(), testsupport::kPatience);
    }

    void opacityIsTheWindowsAlone()
    {
        auto snap = openSnap();
        QVERIFY(snap);
        SnapView *view = snap->view();
        view->hideMessage();
        // Set through the view but read back from the window. QWidget keeps opacity in steps of
        // 1/255, and 0.4 is exactly 102 of them, so it returns unchanged; 0.3 would be 76.5 steps
        // and would not.
        view->setOpaq(0.4);
        QCOMPARE(snap->windowOpacity(), 0.4);
        // The view draws at full strength: the window's opacity is not applied twice.
        QCOMPARE(render(view), picture_);
    }
};

QTEST_MAIN(TestSnapPaint)
#include "test_snappaint.moc"
