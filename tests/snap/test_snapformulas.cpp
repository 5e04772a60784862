// SPDX-License-Identifier: GPL-3.0-or-later
#include <snap/messageclock.h>
#include <snap/orientation.h>
#include <snap/quicksave.h>
#include <snap/snapgeometry.h>
#include <snap/snapkeys.h>
#include <snap/snapopacity.h>

#include <QTest>

using snapgeometry::Zoom;
using snapkeys::Command;
using snapopacity::Pointer;

namespace {

// Runs a message clock as the view does: a 0.5 s repeating timer from each show, with the
// shows at the given times (ms). Gives the time the overlay comes down (the redraw that
// takes it away) and the most timers that ever ran at once.
struct Timeline
{
    // Stays -1 when no effect asks for the final redraw, so a message that does not come down
    // fails the comparison with the expected time.
    int downAt = -1;
    int mostTimers = 0;
    bool overlayAt(int ms) const { return ms >= 0 && ms < downAt; }
};

// Plays 10 s in steps of 100 ms and feeds the clock by hand, without a real timer. The times in
// `shows` must be ascending multiples of 100 up to 10000: they are matched by equality, in order,
// so a show at 250 would not be played and would hold back those after it.
Timeline runClock(int showTime, const QList<int> &shows)
{
    MessageClock clock;
    clock.setShowTime(showTime);
    Timeline result;
    // A list, not a flag: a show that started a second timer without stopping the first leaves two
    // entries here, and mostTimers records it.
    QList<int> timers; // start times of the running timers
    auto apply = [&](const MessageClock::Effects &e, int now) {
        // Stopping comes before starting, because a restart asks for both at once. In the other
        // order the timer just started would be cleared too, and the message would get no more
        // ticks.
        if (e.stopTimer)
            timers.clear();
        if (e.startTimer)
            timers << now;
        // A later redraw overwrites an earlier one, so the last one in the run is the time
        // compared.
        if (e.displayValid)
            result.downAt = now;
        // Measured after both effects, so a clean restart counts as one timer and not two.
        result.mostTimers = std::max(result.mostTimers, int(timers.size()));
    };
    int nextShow = 0;
    for (int now = 0; now <= 10000; now += 100) {
        if (nextShow < shows.size() && shows[nextShow] == now) {
            // The clock does not know of the timer itself; it is told whether one runs and answers
            // with what is to be done. A show due at the same moment as a tick goes first, and
            // when it restarts the timer the old tick falls away.
            apply(clock.show(!timers.isEmpty()), now);
            ++nextShow;
        }
        // Goes over a copy, since apply() may clear `timers` in the middle of the loop. The test
        // `now > start` keeps a timer from ticking at the moment it starts; one started at 800
        // ticks at 1300, 1800 and 2300.
        for (int start : QList<int>(timers))
            if (now > start && (now - start) % MessageClock::kTickMs == 0)
                apply(clock.tick(), now);
    }
    return result;
}

} // namespace

// Checks the snap's rules as plain functions of numbers, mostly from tables: Qt Test calls the
// slot ending in _data first, then runs the slot of the same name once for each row. A new rule
// needs a row there, not a new slot.
class TestSnapFormulas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Here y grows upward and a rectangle's origin is its lower-left corner. The origin is the
    // pointer less the width in x and the pointer itself in y: 500 - 200 = 300, and 300 stays. The
    // screen is 1440 x 900 with its origin at 0, 0.
    void placement_data()
    {
        QTest::addColumn<QSizeF>("image");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("lower-right corner at the pointer")
            << QSizeF(200, 100) << QPointF(500, 300) << QRectF(300, 300, 200, 100);
        // 850 + 100 = 950 is past the top at 900, so y falls to 900 - 100 = 800. The next row ends
        // exactly at 900 and must stay as it is.
        QTest::newRow("top edge clamps")
            << QSizeF(200, 100) << QPointF(500, 850) << QRectF(300, 800, 200, 100);
        QTest::newRow("top edge touching is not above")
            << QSizeF(200, 100) << QPointF(500, 800) << QRectF(300, 800, 200, 100);
        // 320.7 - 200.5 = 120.2 becomes 120 and 40.2 becomes 40; the window's size loses its
        // fraction as well.
        QTest::newRow("fractions truncate toward zero")
            << QSizeF(200.5, 100.5) << QPointF(320.7, 40.2) << QRectF(120, 40, 200, 100);
        // 500 - 200.9 = 299.1 becomes 299. Truncating the width before subtracting would give 300,
        // so the order of the two steps matters.
        QTest::newRow("200.9 x 100.9 truncates but subtracts the full width")
            << QSizeF(200.9, 100.9) << QPointF(500, 300) << QRectF(299, 300, 200, 100);
        QTest::newRow("left edge clamps")
            << QSizeF(200, 100) << QPointF(10, 300) << QRectF(0, 300, 200, 100);
        QTest::newRow("bottom edge clamps")
            << QSizeF(200, 100) << QPointF(500, -50) << QRectF(300, 0, 200, 100);
        QTest::newRow("right edge clamps")
            << QSizeF(200, 100) << QPointF(1500, 300) << QRectF(1240, 300, 200, 100);
        QTest::newRow("whole screen with the pointer inside")
            << QSizeF(1440, 900) << QPointF(1000, 450) << QRectF(0, 0, 1440, 900);
        // The two vertical limits conflict: the bottom edge asks for y = 0, the top edge for 900 -
        // 1000 = -100. The top has to win, so that the part hanging off the screen is the lower
        // one. In x the left edge wins in the same way, 1000 - 1600 = -600 giving 0.
        QTest::newRow("larger than the screen: top-left corner wins")
            << QSizeF(1600, 1000) << QPointF(1000, 450) << QRectF(0, -100, 1600, 1000);
        // A drag into the last column and row takes them: the snap covers them too.
        QTest::newRow("lower-right corner of the screen")
            << QSizeF(120, 180) << QPointF(1439, 1) << QRectF(1320, 0, 120, 180);
        // 1439 - 120 would be 1319 and leave the last column bare; a pointer in that column counts
        // as the screen's edge, which gives 1320. The row is an ordinary one here, so y stays 300.
        QTest::newRow("last column only")
            << QSizeF(120, 180) << QPointF(1439, 300) << QRectF(1320, 300, 120, 180);
    }
    // Origin and size come from two functions and are compared as one rectangle, so a row fails if
    // they disagree on how fractions are cut.
    void placement()
    {
        QFETCH(QSizeF, image);
        QFETCH(QPointF, pointer);
        QFETCH(QRectF, frame);
        const QPointF origin = snapgeometry::placement(image, pointer, QRectF(0, 0, 1440, 900));
        QCOMPARE(QRectF(origin, snapgeometry::windowSize(image)), frame);
    }
    // Unlike in placement(), the top left is at the smaller y: a frame too large for the screen
    // goes to 0, 0, where placement() would give a negative y. Only the position may change; 1400
    // + 200 is past 1440, so x becomes 1240, and the size is kept.
    void keptWithinTheScreen_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QRectF>("kept");
        const QRectF size(0, 0, 200, 100);
        QTest::newRow("inside stays") << size.translated(50, 50) << size.translated(50, 50);
        QTest::newRow("past the right and bottom")
            << size.translated(1400, 850) << size.translated(1240, 800);
        QTest::newRow("past the left and top") << size.translated(-30, -40) << size;
        QTest::newRow("larger than the screen: from the top left")
            << QRectF(-10, -10, 2000, 1000) << QRectF(0, 0, 2000, 1000);
    }
    void keptWithinTheScreen()
    {
        QFETCH(QRectF, frame);
        QFETCH(QRectF, kept);
        QCOMPARE(snapgeometry::keptWithin(frame, QRectF(0, 0, 1440, 900)), kept);
    }

    // An empty screen still limits the top: 300 + 100 is above 0, so y becomes 0 - 100 = -100. In
    // x the plain 500 - 200 = 300 is expected, not pulled back to a right edge at 0.
    void placementWithoutScreenComparesWithZero()
    {
        QCOMPARE(snapgeometry::placement({200, 100}, {500, 300}, QRectF()), QPointF(300, -100));
    }

    // The button hangs from the top edge while y grows upward, so its y is the truncated height
    // less 25: 100.9 gives 100 - 25 = 75. It follows the height after a zoom and is not held at
    // zero; a height of 9 puts it at -16.
    void closeButton_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<QPointF>("position");
        QTest::newRow("height 100") << 100.0 << QPointF(5, 75);
        QTest::newRow("height 100.9 truncates") << 100.9 << QPointF(5, 75);
        QTest::newRow("after zoom in") << 110.0 << QPointF(5, 85);
        QTest::newRow("lower than the button") << 9.0 << QPointF(5, -16);
    }
    void closeButton()
    {
        QFETCH(double, height);
        QFETCH(QPointF, position);
        QCOMPARE(snapgeometry::closeButtonPosition(height), position);
    }

    // The background is the text's size plus 60 in width and 31 in height, at a fixed origin: 37 x
    // 17 gives 97 x 48. Fractions are kept here, unlike in the window's size, and an empty text
    // still leaves 60 x 31.
    void messageBackground_data()
    {
        QTest::addColumn<QSizeF>("text");
        QTest::addColumn<QRectF>("background");
        QTest::newRow("Copy") << QSizeF(37, 17) << QRectF(20, 24, 97, 48);
        QTest::newRow("empty text") << QSizeF(0, 0) << QRectF(20, 24, 60, 31);
        QTest::newRow("fractional width") << QSizeF(120.5, 16.5) << QRectF(20, 24, 180.5, 47.5);
    }
    void messageBackground()
    {
        QFETCH(QSizeF, text);
        QFETCH(QRectF, background);
        QCOMPARE(snapgeometry::messageBackground(text), background);
        // The text's origin does not depend on its size: it lies 51 - 20 = 31 and 40.5 - 24 = 16.5
        // inside the background's corner. Moving the background means moving this constant with
        // it.
        QCOMPARE(snapgeometry::kMessageTextOrigin, QPointF(51, 40.5));
    }

    // With a show time of 1, the message is over at the tick at 1000 and comes down one tick
    // later, at 1500. A show time of 0 still needs two ticks, one to be over and one to come down,
    // hence 1000.
    void messageTimeline_data()
    {
        QTest::addColumn<int>("showTime");
        QTest::addColumn<QList<int>>("shows");
        QTest::addColumn<int>("downAt");
        QTest::newRow("one message stays 1.5 s") << 1 << QList<int>{0} << 1500;
        QTest::newRow("a second message in state 1 restarts") << 1 << QList<int>{0, 800} << 2300;
        // At 1200 the first message is over but still on screen. The new show counts from its own
        // start, with ticks at 1700, 2200 and 2700.
        QTest::newRow("a second message in state 2 restarts") << 1 << QList<int>{0, 1200} << 2700;
        QTest::newRow("show time 3 stays 3.5 s") << 3 << QList<int>{0} << 3500;
        QTest::newRow("show time 0 stays 1.0 s") << 0 << QList<int>{0} << 1000;
    }
    void messageTimeline()
    {
        QFETCH(int, showTime);
        QFETCH(QList<int>, shows);
        QFETCH(int, downAt);
        const Timeline timeline = runClock(showTime, shows);
        QCOMPARE(timeline.downAt, downAt);
        // Two timers running at once would tick the clock twice as often and cut the second
        // message short.
        QCOMPARE(timeline.mostTimers, 1);
    }
    // The clock is left at its default show time, which behaves as a show time of 1 does in
    // messageTimeline().
    void messageStates()
    {
        // The worked example, tick by tick.
        MessageClock clock;
        QVERIFY(clock.show(false).redraw);
        QCOMPARE(clock.state(), MessageClock::State::On);
        clock.tick(); // 0.5 s
        QCOMPARE(clock.state(), MessageClock::State::On);
        QCOMPARE(clock.count(), 1);
        // The tick that reaches the show time also sets the count back to 0, and asks for nothing:
        // no redraw and no stop. The timer has to go on, because the next tick is the one that
        // takes the message down.
        const auto atOne = clock.tick(); // 1.0 s: over, but still on screen
        QCOMPARE(clock.state(), MessageClock::State::Over);
        QCOMPARE(clock.count(), 0);
        QVERIFY(!atOne.redraw && !atOne.displayValid && !atOne.stopTimer);
        // The state and the screen differ for half a second: the overlay no longer counts as
        // drawn, yet what was painted remains until the redraw asked for at 1.5 s.
        QVERIFY(!clock.overlayDrawn());
        const auto atOneAndHalf = clock.tick(); // 1.5 s
        QCOMPARE(clock.state(), MessageClock::State::Idle);
        QVERIFY(atOneAndHalf.stopTimer && atOneAndHalf.displayValid);
        // Starting from idle stops no timer.
        QVERIFY(!clock.show(false).stopTimer);
        // The clock is already on from the show before, and the caller says that a timer runs, so
        // that one has to be stopped first.
        QVERIFY(clock.show(true).stopTimer);
        // hide() goes straight to idle from a running message, without passing through the over
        // state or waiting for a tick.
        clock.hide();
        QCOMPARE(clock.state(), MessageClock::State::Idle);
    }

    // The setting is a percentage, divided by 100 and held at 0.1 or more, so that neither a zero
    // nor a negative value makes a snap invisible. There is no upper limit: 150 comes out as 1.5,
    // and a caller must be ready for more than 1.
    void transValue_data()
    {
        QTest::addColumn<int>("transValue");
        QTest::addColumn<double>("opaqValue");
        QTest::newRow("100") << 100 << 1.0;
        QTest::newRow("55") << 55 << 0.55;
        QTest::newRow("35") << 35 << 0.35;
        QTest::newRow("10") << 10 << 0.1;
        QTest::newRow("9 floors") << 9 << 0.1;
        QTest::newRow("5 floors") << 5 << 0.1;
        QTest::newRow("0 floors") << 0 << 0.1;
        QTest::newRow("negative floors") << -5 << 0.1;
        QTest::newRow("150 has no ceiling") << 150 << 1.5;
    }
    void transValue()
    {
        QFETCH(int, transValue);
        QFETCH(double, opaqValue);
        QCOMPARE(snapopacity::fromTransValue(transValue), opaqValue);
    }

    // Entering multiplies the snap's own opacity by the first factor and pressing or dragging by
    // the second: 0.5 gives 0.5 x 0.9 = 0.45 and 0.5 x 0.4 = 0.2. Releasing and leaving give back
    // the snap's own opacity, not 1.0.
    void pointerFeedback_data()
    {
        QTest::addColumn<double>("opaq");
        QTest::addColumn<int>("event");
        QTest::addColumn<double>("opacity");
        QTest::newRow("entered at 1.0") << 1.0 << int(Pointer::Entered) << 0.9;
        QTest::newRow("pressed at 1.0") << 1.0 << int(Pointer::Pressed) << 0.4;
        QTest::newRow("dragged at 1.0") << 1.0 << int(Pointer::Dragged) << 0.4;
        QTest::newRow("released at 1.0") << 1.0 << int(Pointer::Released) << 1.0;
        QTest::newRow("exited at 1.0") << 1.0 << int(Pointer::Exited) << 1.0;
        QTest::newRow("entered at 0.5") << 0.5 << int(Pointer::Entered) << 0.45;
        QTest::newRow("pressed at 0.5") << 0.5 << int(Pointer::Pressed) << 0.2;
        QTest::newRow("exited at 0.5") << 0.5 << int(Pointer::Exited) << 0.5;
    }
    void pointerFeedback()
    {
        QFETCH(double, opaq);
        QFETCH(int, event);
        QFETCH(double, opacity);
        QCOMPARE(snapopacity::viewOpacity(Pointer(event), opaq, 0.9, 0.4), opacity);
    }

    // A step changes each side by a tenth of its present length, cut to a whole number, and moves
    // the origin by half of that change, so the snap zooms about its middle. For 200 x 100 the
    // changes are 20 and 10, and the origin moves by 10 and 5.
    void zoom_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QList<int>>("steps"); // 1 in, -1 out
        QTest::addColumn<QRectF>("result");
        const QRectF frame(300, 400, 200, 100);
        QTest::newRow("zoom in") << frame << QList<int>{1} << QRectF(290, 395, 220, 110);
        QTest::newRow("zoom out") << frame << QList<int>{-1} << QRectF(310, 405, 180, 90);
        // The second step takes a tenth of the grown size: 220 - 22 = 198 and 110 - 11 = 99. The
        // origin goes from 290, 395 to 301, 400, as half of 11 is cut to 5.
        QTest::newRow("zoom in then out are no inverses")
            << frame << QList<int>{1, -1} << QRectF(301, 400, 198, 99);
        // A tenth of 215 is 21.5, cut to 21, and half of that is cut again to 10: the width
        // becomes 236 and x becomes 290.
        QTest::newRow("width 215 in")
            << QRectF(300, 400, 215, 100) << QList<int>{1} << QRectF(290, 395, 236, 110);
        QTest::newRow("width 215 out")
            << QRectF(300, 400, 215, 100) << QList<int>{-1} << QRectF(310, 405, 194, 90);
        // Tenths of 10 and 19 both cut to 1, and half of 1 cuts to 0, so the size shrinks while
        // the origin stays.
        QTest::newRow("10 x 19 out halves 1 to 0")
            << QRectF(50, 60, 10, 19) << QList<int>{-1} << QRectF(50, 60, 9, 18);
        // A tenth of 9 cuts to 0, so a side below 10 no longer changes in either direction.
        // Zooming out therefore cannot reach an empty frame, and so small a snap cannot be zoomed
        // in again by steps.
        QTest::newRow("9 x 9 keeps its size in")
            << QRectF(50, 60, 9, 9) << QList<int>{1} << QRectF(50, 60, 9, 9);
        QTest::newRow("9 x 9 keeps its size out")
            << QRectF(50, 60, 9, 9) << QList<int>{-1} << QRectF(50, 60, 9, 9);
    }
    void zoom()
    {
        QFETCH(QRectF, frame);
        QFETCH(QList<int>, steps);
        QFETCH(QRectF, result);
        // Each step starts from the frame the step before it gave, so the cut fractions add up as
        // they do for a user who zooms several times.
        for (int step : steps)
            frame = snapgeometry::zoomed(frame, 0.1, step > 0 ? Zoom::In : Zoom::Out);
        QCOMPARE(frame, result);
    }
    // The origin is kept and not the middle, so this does not undo a zoom: a snap zoomed in from
    // 300, 400 stays at 290, 395 when its size goes back to 200 x 100.
    void originalSizeKeepsTheBottomLeftCorner()
    {
        QCOMPARE(snapgeometry::originalSize(QRectF(290, 395, 220, 110), QSizeF(200, 100)),
                 QRectF(290, 395, 200, 100));
    }

    // A step is 1, or 10 with Shift. Up adds to y, since y grows upward here as in placement().
    void arrows_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPointF>("origin");
        using D = snapgeometry::Direction;
        QTest::newRow("left") << int(D::Left) << false << QPointF(99, 200);
        QTest::newRow("shift left") << int(D::Left) << true << QPointF(90, 200);
        QTest::newRow("right") << int(D::Right) << false << QPointF(101, 200);
        QTest::newRow("up grows y") << int(D::Up) << false << QPointF(100, 201);
        QTest::newRow("shift down") << int(D::Down) << true << QPointF(100, 190);
    }
    void arrows()
    {
        QFETCH(int, direction);
        QFETCH(bool, shift);
        QFETCH(QPointF, origin);
        QCOMPARE(snapgeometry::moved({100, 200}, snapgeometry::Direction(direction), shift),
                 origin);
    }

    // For letters Shift selects a different command, so Ctrl+C and Ctrl+Shift+C must not be folded
    // together. For signs such as plus, Shift or the keypad may just be how the sign is typed, and
    // must not get in the way. The text column holds what such a key press brings along, often a
    // control character.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        // Whether Escape is set to close the snap. It bears on the Escape key alone; the arrow
        // rows pass false and still move.
        QTest::addColumn<bool>("isEscape");
        QTest::addColumn<int>("command");
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier, alt = Qt::AltModifier;
        QTest::newRow("ctrl+w closes")
            << int(Qt::Key_W) << ctrl << "\x17" << true << int(Command::Close);
        QTest::newRow("ctrl+shift+w is a capital and matches nothing")
            << int(Qt::Key_W) << (ctrl | shift) << "\x17" << true << int(Command::None);
        QTest::newRow("w alone") << int(Qt::Key_W) << 0 << "w" << true << int(Command::None);
        // Alt does not block a Ctrl command, and the text is empty, so the match has to come from
        // the key code.
        QTest::newRow("ctrl+alt+s still saves")
            << int(Qt::Key_S) << (ctrl | alt) << "" << true << int(Command::Save);
        QTest::newRow("ctrl+c") << int(Qt::Key_C) << ctrl << "\x03" << true << int(Command::Copy);
        QTest::newRow("ctrl+shift+c copies the text")
            << int(Qt::Key_C) << (ctrl | shift) << "\x03" << true << int(Command::CopyText);
        QTest::newRow("ctrl+x") << int(Qt::Key_X) << ctrl << "\x18" << true << int(Command::Cut);
        QTest::newRow("ctrl+a") << int(Qt::Key_A) << ctrl << "\x01" << true << int(Command::Afloat);
        QTest::newRow("ctrl+plus from shift and =")
            << int(Qt::Key_Plus) << (ctrl | shift) << "+" << true << int(Command::ZoomIn);
        QTest::newRow("ctrl+plus from the keypad")
            << int(Qt::Key_Plus) << (ctrl | keypad) << "+" << true << int(Command::ZoomIn);
        QTest::newRow("plus without ctrl")
            << int(Qt::Key_Plus) << shift << "+" << true << int(Command::None);
        QTest::newRow("ctrl+minus")
            << int(Qt::Key_Minus) << ctrl << "-" << true << int(Command::ZoomOut);
        QTest::newRow("ctrl+asterisk from the keypad")
            << int(Qt::Key_Asterisk) << (ctrl | keypad) << "*" << true << int(Command::Shadow);
        QTest::newRow("ctrl+0") << int(Qt::Key_0) << ctrl << "0" << true << int(Command::Origin);
        QTest::newRow("ctrl+equal zooms in as well: + is shift and = on most layouts")
            << int(Qt::Key_Equal) << ctrl << "=" << true << int(Command::ZoomIn);
        QTest::newRow("escape closes when set")
            << int(Qt::Key_Escape) << 0 << "\x1b" << true << int(Command::Close);
        QTest::newRow("escape does nothing when not set")
            << int(Qt::Key_Escape) << ctrl << "\x1b" << false << int(Command::None);
        // The arrows need no Ctrl and ignore what else is held; whether Shift makes the step
        // longer is tested in arrows().
        QTest::newRow("arrow with any modifier")
            << int(Qt::Key_Left) << (ctrl | alt) << "" << false << int(Command::MoveLeft);
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << "" << false << int(Command::MoveUp);
        QTest::newRow("ctrl+r turns clockwise")
            << int(Qt::Key_R) << ctrl << "\x12" << true << int(Command::RotateClockwise);
        QTest::newRow("ctrl+shift+r turns counter-clockwise")
            << int(Qt::Key_R) << (ctrl | shift) << "\x12" << true
            << int(Command::RotateCounterClockwise);
        QTest::newRow("ctrl+shift+h flips left to right")
            << int(Qt::Key_H) << (ctrl | shift) << "\x08" << true << int(Command::FlipHorizontal);
        QTest::newRow("ctrl+shift+v flips top to bottom")
            << int(Qt::Key_V) << (ctrl | shift) << "\x16" << true << int(Command::FlipVertical);
        QTest::newRow("ctrl+t shrinks")
            << int(Qt::Key_T) << ctrl << "\x14" << true << int(Command::Shrink);
        // Both flips need Shift with Ctrl, so Ctrl+H without it has to fall through to no command.
        QTest::newRow("ctrl+h alone is no flip")
            << int(Qt::Key_H) << ctrl << "\x08" << true << int(Command::None);
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, isEscape);
        QFETCH(int, command);
        QCOMPARE(
            int(snapkeys::commandForKey(key, Qt::KeyboardModifiers(modifiers), text, isEscape)),
            command);
    }

    // The longer side is scaled down to `side` and the other in proportion: 200 x 100 at 96
    // becomes 96 x 48. The frame's corner towards the nearest corner of the screen stays in place.
    void shrunk_data()
    {
        // Qt's coordinates, y down; the screen is 1920 x 1080.
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<double>("side");
        QTest::addColumn<QRectF>("tile");
        QTest::newRow("upper left: top-left corner")
            << QRectF(100, 100, 200, 100) << 96.0 << QRectF(100, 100, 96, 48);
        // The right and bottom edges are at 1900 and 1000 and must stay there: 400 x 100 becomes
        // 96 x 24, so the origin is 1900 - 96 = 1804 and 1000 - 24 = 976.
        QTest::newRow("lower right: bottom-right corner")
            << QRectF(1500, 900, 400, 100) << 96.0 << QRectF(1804, 976, 96, 24);
        QTest::newRow("tall, upper right")
            << QRectF(1500, 10, 100, 300) << 96.0 << QRectF(1568, 10, 32, 96);
        QTest::newRow("half the side at a scale of 2")
            << QRectF(100, 100, 200, 100) << 48.0 << QRectF(100, 100, 48, 24);
        // Shrinking does not enlarge: with a longer side of 40, already under 96, the frame comes
        // back unchanged.
        QTest::newRow("smaller than a tile stays")
            << QRectF(10, 10, 40, 20) << 96.0 << QRectF(10, 10, 40, 20);
        // 2 x 96 / 1000 is about 0.19, which would leave the tile without any height; a side is
        // held at 1 or more.
        QTest::newRow("a sliver keeps a pixel")
            << QRectF(10, 10, 1000, 2) << 96.0 << QRectF(10, 10, 96, 1);
    }
    void shrunk()
    {
        QFETCH(QRectF, frame);
        QFETCH(double, side);
        QFETCH(QRectF, tile);
        QCOMPARE(snapgeometry::shrunk(frame, side, QRectF(0, 0, 1920, 1080)), tile);
    }

    // Known fields are filled in, a doubled percent sign gives one, and an unknown field or a lone
    // percent at the end stays as typed. Patterns with a slash, a double dot, a leading dot, a
    // control character or nothing but blanks are refused, not repaired.
    void quickSaveNames_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name"); // empty: refused
        QTest::newRow("the default")
            << QString::fromLatin1(quicksave::kDefaultPattern) << "Floatcap 2027-01-03 07-05-09";
        QTest::newRow("a percent sign and an unknown field") << "100%% %q %Y"
                                                             << "100% %q 2027";
        QTest::newRow("a trailing percent") << "shot %"
                                            << "shot %";
        QTest::newRow("a slash") << "a/%Y"
                                 << "";
        QTest::newRow("dots") << ".."
                              << "";
        QTest::newRow("dots inside") << "a..b"
                                     << "";
        QTest::newRow("hidden") << ".shot"
                                << "";
        QTest::newRow("blank") << "  "
                               << "";
        QTest::newRow("a control character") << "a\tb"
                                             << "";
    }
    void quickSaveNames()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        // Single-digit month, day, hour, minute and second, so that a field without its leading
        // zero shows up in the default name.
        const QDateTime when(QDate(2027, 1, 3), QTime(7, 5, 9));
        // expand() gives no value for a refused pattern; value_or() turns that into the empty name
        // the table uses.
        QCOMPARE(quicksave::expand(pattern, when).value_or(QString()), name);
    }

    // A result of 0 means that the key sets no opacity, which is free for that use because the
    // digit 0 stands for 100 %. Shift and the keypad are let through, as some layouts need Shift
    // for digits, while Ctrl and Alt are not: Ctrl+0 belongs to the original size in keys().
    void opacityDigits_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("percent");
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        QTest::newRow("1 is 10 %") << int(Qt::Key_1) << 0 << 10;
        QTest::newRow("5 is 50 %") << int(Qt::Key_5) << 0 << 50;
        QTest::newRow("9 is 90 %") << int(Qt::Key_9) << 0 << 90;
        QTest::newRow("0 is 100 %") << int(Qt::Key_0) << 0 << 100;
        QTest::newRow("keypad 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << 30;
        QTest::newRow("shift+7, a layout's digit") << int(Qt::Key_7) << shift << 70;
        QTest::newRow("ctrl+0 is original size, no opacity") << int(Qt::Key_0) << ctrl << 0;
        QTest::newRow("alt+4") << int(Qt::Key_4) << int(Qt::AltModifier) << 0;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << 0;
    }
    void opacityDigits()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, percent);
        QCOMPARE(snapkeys::opacityForKey(key, Qt::KeyboardModifiers(modifiers)), percent);
    }

    // A step on the orientation gives what the same step does to the picture as it shows.
    void orientationSteps_data()
    {
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<int>("step");
        using Step = Orientation::Step;
        // Covers 4 turns x 2 mirrorings x 4 steps = 32 cases, every state with every step.
        // Mirroring reverses the sense of a turn, so a mistake in combining the two may show in
        // only some of these.
        for (int turns = 0; turns < 4; ++turns)
            for (bool mirrored : {false, true})
                for (const auto &[step, name] : {std::pair{Step::Clockwise, "clockwise"},
                                                 {Step::CounterClockwise, "counter-clockwise"},
                                                 {Step::FlipHorizontal, "flip left to right"},
                                                 {Step::FlipVertical, "flip top to bottom"}})
                    QTest::addRow("%d turns%s, then %s", turns, mirrored ? " mirrored" : "", name)
                        << turns << mirrored << int(step);
    }
    void orientationSteps()
    {
        QFETCH(int, turns);
        QFETCH(bool, mirrored);
        QFETCH(int, step);
        // Of distinct pixels, wider than high.
        QImage picture(5, 3, QImage::Format_RGB32);
        // Red tells the column and green the row, so two swapped pixels cannot pass for each
        // other; the uneven sides also show a width taken for a height.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                picture.setPixel(x, y, qRgb(x * 40, y * 80, 7));
        const Orientation before{turns, mirrored};
        const QImage shown = before.apply(picture);
        QImage expected;
        // The expected picture is made by Qt from the picture as shown, independently of
        // Orientation's own arithmetic. With y pointing down, a rotation by 90 degrees turns
        // clockwise.
        switch (Orientation::Step(step)) {
        case Orientation::Step::Clockwise:
            expected = shown.transformed(QTransform().rotate(90));
            break;
        case Orientation::Step::CounterClockwise:
            expected = shown.transformed(QTransform().rotate(-90));
            break;
        case Orientation::Step::FlipHorizontal:
            expected = shown.mirrored(true, false);
            break;
        case Orientation::Step::FlipVertical:
            expected = shown.mirrored(false, true);
            break;
        }
        const Orientation after = before.then(Orientation::Step(step));
        QCOMPARE(after.apply(picture), expected);
        // turned() has to foretell the size without making the picture: 5 x 3 becomes 3 x 5 after
        // an odd number of quarter turns.
        QCOMPARE(after.turned(picture.size()), expected.size());
        // The transform takes each pixel's centre to where apply() put the pixel.
        const QTransform map = after.transform(QSizeF(picture.size()));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                // Centres are mapped and not corners, since a corner can land on the far edge:
                // after a half turn x = 0 goes to 5, outside the columns 0 to 4, while the centre
                // 0.5 goes to 4.5 and is cut to column 4.
                const QPointF centre = map.map(QPointF(x + 0.5, y + 0.5));
                QCOMPARE(expected.pixel(int(centre.x()), int(centre.y())), picture.pixel(x, y));
            }
    }
};

// Runs without a GUI application, so no display is needed. Tests added here must keep to what
// works without one, such as QImage, and not open windows or use pixmaps.
QTEST_GUILESS_MAIN(TestSnapFormulas)
#include "test_snapformulas.moc"
