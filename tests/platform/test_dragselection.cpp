// SPDX-License-Identifier: GPL-3.0-or-later
// The data of a drag served as the X11 XdndSelection, read by another X client as a drop
// target reads it: each format whole, large ones in INCR steps, also when one requestor window
// takes two of them at once.
#include <platform/dragselection.h>
#include <platform/xcb.h>
#include <testsupport/desktop.h>

#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>
#include <QWindow>

#include <map>
#include <memory>
#include <xcb/xcb.h>

using namespace testsupport;

namespace {

// Hands a QMimeData to the X11 drag code on Qt's own connection, then reads it back over a second
// connection and compares the bytes. Requestor starts one transfer per format with convert(), and
// done() is polled until all have finished: a SelectionNotify brings either the whole value or the
// start of an INCR transfer, and PropertyNotify events bring the steps after that. The transfers
// share one window, so the property atom alone tells them apart.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The seed fixes the bytes from run to run. The test passes i + 1, so the two formats differ
    // and a step added to the wrong transfer shows in the comparison.
    QRandomGenerator random(seed);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// Another client that converts the selection into properties of a window of its own.
class Requestor
{
public:
    Requestor() : c_(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        // PropertyNotify comes only to clients that select it, and without it an INCR transfer
        // would never get past its start. SelectionNotify needs no mask.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &mask);
        xcb_flush(c_);
    }
    ~Requestor() { xcb_disconnect(c_); }
    Requestor(const Requestor &) = delete;
    Requestor &operator=(const Requestor &) = delete;

    void convert(const char *target, const char *property)
    {
        const xcb_atom_t atom = xcb::atom(c_, property);
        // Entered before the request goes out, since notified() ignores a property it does not
        // find here. Converting to the same property again starts from an empty transfer.
        transfers_[atom] = {};
        xcb_convert_selection(c_, window_, xcb::atom(c_, "XdndSelection"), xcb::atom(c_, target),
                              atom, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }

    // Handles what has come; true once every transfer is done.
    bool done()
    {
        // Empties the queue without blocking, so the caller can poll. xcb allocates events with
        // malloc, hence free as the deleter.
        while (const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event{
            xcb_poll_for_event(c_), &free}) {
            // The top bit marks an event sent by another client, as a selection owner sends
            // SelectionNotify: 31 arrives as 159, and the mask gives 31 again.
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY)
                notified(reinterpret_cast<const xcb_selection_notify_event_t &>(*event));
            else if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                changed(reinterpret_cast<const xcb_property_notify_event_t &>(*event));
        }
        for (const auto &[property, transfer] : transfers_)
            if (!transfer.done)
                return false;
        return true;
    }

    QByteArray bytes(const char *property) { return transfers_[xcb::atom(c_, property)].bytes; }

private:
    struct Transfer
    {
        bool incr = false;
        bool done = false;
        QByteArray bytes;
    };

    // Takes the property's value, deleting it: that asks an INCR owner for its next step.
    std::pair<xcb_atom_t, QByteArray> take(xcb_atom_t property)
    {
        // The 1 asks for deletion, which the server does only when the reply reaches the end of
        // the property. The length of ~0u therefore asks for all of it at once.
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply{
            xcb_get_property_reply(
                c_, xcb_get_property(c_, 1, window_, property, XCB_GET_PROPERTY_TYPE_ANY, 0, ~0u),
                nullptr),
            &free};
        xcb_flush(c_);
        if (!reply)
            return {XCB_ATOM_NONE, {}};
        return {reply->type,
                QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()))};
    }

    void notified(const xcb_selection_notify_event_t &n)
    {
        // A refused conversion names no property, so nothing is found and its transfer stays
        // unfinished; done() then keeps returning false.
        const auto transfer = transfers_.find(n.property);
        if (transfer == transfers_.end())
            return;
        const auto [type, value] = take(n.property);
        // The value that comes with INCR is only a size hint and is dropped. The data follows in
        // later property changes.
        if (type == xcb::atom(c_, "INCR")) {
            transfer->second.incr = true;
        } else {
            transfer->second.bytes = value;
            transfer->second.done = true;
        }
    }

    void changed(const xcb_property_notify_event_t &p)
    {
        const auto transfer = transfers_.find(p.atom);
        // The first value also raises a PropertyNotify, as does each deletion by take(). Only new
        // values of a running INCR transfer are steps; the rest must not be read here, or a value
        // meant for notified() would be taken too early.
        if (transfer == transfers_.end() || !transfer->second.incr || transfer->second.done ||
            p.state != XCB_PROPERTY_NEW_VALUE)
            return;
        const QByteArray value = take(p.atom).second;
        // An empty value is how an INCR owner marks the end.
        if (value.isEmpty())
            transfer->second.done = true;
        else
            transfer->second.bytes += value;
    }

    xcb_connection_t *c_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    std::map<xcb_atom_t, Transfer> transfers_;
};

} // namespace

class TestDragSelection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formatsArriveWhole_data()
    {
        QTest::addColumn<QList<qsizetype>>("sizes");
        QTest::newRow("one small") << QList<qsizetype>{1000};
        QTest::newRow("one in steps") << QList<qsizetype>{1500 * 1024};
        // 1,536,000 and 716,800 bytes: the second runs out first, and the first has to go on
        // undisturbed.
        QTest::newRow("two in steps at once, one ending first")
            << QList<qsizetype>{1500 * 1024, 700 * 1024};
    }
    void formatsArriveWhole()
    {
        QFETCH(QList<qsizetype>, sizes);
        const QStringList types{QStringLiteral("image/png"), QStringLiteral("text/plain")};
        QMimeData data;
        for (qsizetype i = 0; i < sizes.size(); ++i)
            data.setData(types[i], randomBytes(sizes[i], quint32(i + 1)));
        QWindow owner;
        owner.create();
        // The data is in place before the window owns the selection, so no request can find the
        // owner without it.
        serveDragData(data);
        xcb_connection_t *c = xcb::qtConnection();
        QVERIFY(c);
        xcb_set_selection_owner(c, xcb_window_t(owner.winId()), xcb::atom(c, "XdndSelection"),
                                XCB_CURRENT_TIME);
        // Without the flush the ownership request could still sit in this connection's buffer when
        // the other client asks for the selection.
        xcb_flush(c);

        Requestor requestor;
        const char *properties[] = {"FLOATCAP_TEST_A", "FLOATCAP_TEST_B"};
        for (qsizetype i = 0; i < sizes.size(); ++i)
            requestor.convert(types[i].toLatin1().constData(), properties[i]);
        QVERIFY(waitUntil([&] { return requestor.done(); }));
        for (qsizetype i = 0; i < sizes.size(); ++i)
            QCOMPARE(requestor.bytes(properties[i]), data.data(types[i]));
    }
};

QTEST_MAIN(TestDragSelection)
#include "test_dragselection.moc"
