// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11clipboardread.h"

#include "clipboardoffer.h"
#include "log.h"
#include "platform/xcb.h"

#include <QDeadlineTimer>

#include <functional>
#include <poll.h>

namespace {

// More targets than any program offers; the rest are not looked at.
constexpr int kMaxTargets = 512;

using Event = xcb::Reply<xcb_generic_event_t>;

// Reads the clipboard as an X11 client of its own, by having the selection's owner write into a
// property of a window made for that. readX11Clipboard() connects, starts a Transfer, looks for an
// owner, converts TARGETS to learn the types and hands them to readOffer with a callback to
// convert(). start() must come first, since hasOwner() and convert() use the atoms and the window
// it makes. convert() takes the property in one go, or passes to incremental() when the owner
// announces pieces. waitFor() drops the events it is not asked for, so only one transfer can run
// at a time.
class Transfer
{
public:
    Transfer(xcb_connection_t *c, int answerMs) : c_(c), answerMs_(answerMs) {}
    ~Transfer()
    {
        if (window_)
            xcb_destroy_window(c_, window_);
    }
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    bool start()
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        if (!screen)
            return false;
        clipboard_ = xcb::atom(c_, "CLIPBOARD");
        property_ = xcb::atom(c_, "FLOATCAP_CLIPBOARD");
        incr_ = xcb::atom(c_, "INCR");
        window_ = xcb_generate_id(c_);
        // The pieces of an incremental transfer are announced by property events on this window;
        // without the mask incremental() would wait in vain.
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        return true;
    }

    bool hasOwner()
    {
        const auto owner = xcb::own(
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, clipboard_), nullptr));
        return owner && owner->owner != XCB_NONE;
    }

    using Got = OwnerAnswer::Got;
    using Answer = OwnerAnswer;

    // The selection converted to `target`; `limit` bytes at most, and `refuse` judges the
    // first bytes of an incremental transfer before the rest come.
    Answer convert(xcb_atom_t target, qint64 limit, const FirstBytesCheck &refuse = {})
    {
        // A transfer given up as too large leaves its property behind, which could otherwise be
        // taken for the new answer.
        xcb_delete_property(c_, window_, property_);
        xcb_convert_selection(c_, window_, clipboard_, target, property_, XCB_CURRENT_TIME);
        xcb_flush(c_);
        // The owner sends this event itself, which sets the top bit of the type, so the bit is
        // masked off. The property event of an INCR announcement comes earlier and is dropped
        // here; incremental() would take it for the first piece.
        const Event notified = waitFor([&](const xcb_generic_event_t *e) {
            if ((e->response_type & ~0x80) != XCB_SELECTION_NOTIFY)
                return false;
            const auto *n = reinterpret_cast<const xcb_selection_notify_event_t *>(e);
            return n->requestor == window_ && n->selection == clipboard_;
        });
        if (!notified)
            return {Got::NoAnswer, {}};
        const auto *n = reinterpret_cast<const xcb_selection_notify_event_t *>(notified.get());
        // The owner's way of saying that it cannot convert to `target`.
        if (n->property == XCB_NONE)
            return {Got::Refused, {}};

        // Reading zero bytes gives the type, and the size in bytes_after, without moving any data.
        const auto head = property(false, 0);
        if (!head)
            return {Got::Refused, {}};
        if (head->type == incr_)
            return incremental(limit, refuse);
        if (head->bytes_after > limit)
            return {Got::TooLarge, {}};
        // Reading to the end with `remove` set also deletes the property.
        const auto whole = property(true, head->bytes_after);
        if (!whole)
            return {Got::Refused, {}};
        return {Got::Data, bytesOf(whole.get())};
    }

    // `atoms` is the raw TARGETS data, four bytes an atom. All names are asked for before the
    // first reply is awaited, so the list costs about one round trip; an atom without a name is
    // left out.
    QList<QByteArray> atomNames(const QByteArray &atoms)
    {
        QList<xcb_get_atom_name_cookie_t> cookies;
        const auto *list = reinterpret_cast<const xcb_atom_t *>(atoms.constData());
        const int count = qMin<int>(int(atoms.size() / sizeof(xcb_atom_t)), kMaxTargets);
        for (int i = 0; i < count; ++i)
            cookies << xcb_get_atom_name(c_, list[i]);
        QList<QByteArray> names;
        for (const xcb_get_atom_name_cookie_t cookie : cookies) {
            const auto name = xcb::own(xcb_get_atom_name_reply(c_, cookie, nullptr));
            if (name)
                names << QByteArray(xcb_get_atom_name_name(name.get()),
                                    xcb_get_atom_name_name_length(name.get()));
        }
        return names;
    }

    xcb_atom_t atom(const QByteArray &name) { return xcb::atom(c_, name.constData()); }

private:
    xcb::Reply<xcb_get_property_reply_t> property(bool remove, uint32_t bytes)
    {
        // The protocol counts in 4-byte words, rounded up: 10 bytes ask for 3 words, and the
        // server returns just the 10. The wider type keeps the sum from wrapping near the top of
        // the range.
        const uint32_t words = uint32_t((qint64(bytes) + 3) / 4);
        return xcb::own(xcb_get_property_reply(
            c_,
            xcb_get_property(c_, remove, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
            nullptr));
    }

    static QByteArray bytesOf(xcb_get_property_reply_t *reply)
    {
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    }

    // The owner hands the data over piece by piece, each time the last one was taken.
    Answer incremental(qint64 limit, const FirstBytesCheck &refuse)
    {
        // Deleting the announcement tells the owner to begin with the first piece.
        const auto announced = property(true, 4);
        if (!announced)
            return {Got::Refused, {}};
        // The announced size is a lower bound of the whole.
        if (xcb_get_property_value_length(announced.get()) >= 4 &&
            *static_cast<const uint32_t *>(xcb_get_property_value(announced.get())) > limit)
            return {Got::TooLarge, {}};
        xcb_flush(c_);
        Answer answer{Got::Data, {}};
        bool judged = false;
        while (true) {
            // Our own deletions raise property events as well; only a new value is a piece. Each
            // call has a fresh deadline, so `answerMs` bounds the wait for one piece and not the
            // whole transfer.
            const Event next = waitFor([&](const xcb_generic_event_t *e) {
                if ((e->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(e);
                return p->window == window_ && p->atom == property_ &&
                       p->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!next)
                return {Got::NoAnswer, {}};
            const auto size = property(false, 0);
            if (!size)
                return {Got::Refused, {}};
            if (answer.bytes.size() + qint64(size->bytes_after) > limit)
                return {Got::TooLarge, {}};
            // Judged before it is taken: taking it asks the owner for the next piece.
            const auto piece = property(false, size->bytes_after);
            if (!piece)
                return {Got::Refused, {}};
            // An empty piece ends the transfer, and is deleted like the others to let the owner
            // finish.
            if (xcb_get_property_value_length(piece.get()) == 0) {
                xcb_delete_property(c_, window_, property_);
                xcb_flush(c_);
                qCDebug(lcPlatform)
                    << "clipboard: taken incrementally," << answer.bytes.size() << "bytes";
                return answer;
            }
            answer.bytes += bytesOf(piece.get());
            if (!judged && refuse && answer.bytes.size() >= kFirstBytes) {
                judged = true;
                // Returning with the piece still in place means that the owner is not asked for
                // more.
                if (refuse(answer.bytes))
                    return {Got::TooLarge, {}};
            }
            // The deletion asks for the next piece, so it comes only after this one has been
            // copied.
            xcb_delete_property(c_, window_, property_);
            xcb_flush(c_);
        }
    }

    Event waitFor(const std::function<bool(const xcb_generic_event_t *)> &wanted)
    {
        const QDeadlineTimer deadline(answerMs_);
        while (true) {
            // Events may have been read from the socket along with an earlier reply, and poll()
            // would not report those, so the queue is emptied first.
            while (Event event = xcb::own(xcb_poll_for_event(c_)))
                if (wanted(event.get()))
                    return event;
            if (xcb_connection_has_error(c_) || deadline.hasExpired())
                return {};
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            // The result is not needed: after data, a timeout or a signal the loop checks the
            // queue and the deadline again. At least 1 ms keeps it from spinning at the end.
            poll(&fd, 1, int(qMax<qint64>(1, deadline.remainingTime())));
        }
    }

    xcb_connection_t *c_;
    int answerMs_;
    xcb_window_t window_ = 0;
    xcb_atom_t clipboard_ = XCB_NONE;
    xcb_atom_t property_ = XCB_NONE;
    xcb_atom_t incr_ = XCB_NONE;
};

} // namespace

ClipboardReading readX11Clipboard(const QByteArray &display, int answerMs)
{
    const auto disconnect = [](xcb_connection_t *c) { xcb_disconnect(c); };
    // An empty name is passed as null, which makes xcb use DISPLAY. xcb_connect gives a connection
    // object even on failure, and that too has to be disconnected.
    const std::unique_ptr<xcb_connection_t, decltype(disconnect)> c(
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr), disconnect);
    if (xcb_connection_has_error(c.get()))
        return {ClipboardReading::Outcome::Failed,
                {},
                QStringLiteral("cannot connect to the display %1")
                    .arg(QString::fromLocal8Bit(display))};
    // Declared after the connection, so its window is destroyed while the connection is still
    // open.
    Transfer transfer(c.get(), answerMs);
    if (!transfer.start())
        return {ClipboardReading::Outcome::Failed, {}, QStringLiteral("the display has no screen")};
    if (!transfer.hasOwner())
        return {ClipboardReading::Outcome::Read, {}, QStringLiteral("the clipboard is empty")};

    // 512 targets of 4 bytes each make a limit of 2048 bytes.
    const Transfer::Answer targets = transfer.convert(transfer.atom("TARGETS"), kMaxTargets * 4);
    if (targets.got == Transfer::Got::NoAnswer)
        return ownerDidNotAnswer("TARGETS");
    // An owner that refuses TARGETS is not a failure here: readOffer gets an empty list and
    // decides.
    const QList<QByteArray> offered = targets.got == Transfer::Got::Data
                                          ? transfer.atomNames(targets.bytes)
                                          : QList<QByteArray>{};
    return readOffer(offered,
                     [&](const QByteArray &type, qint64 limit, const FirstBytesCheck &refuse) {
                         return transfer.convert(transfer.atom(type), limit, refuse);
                     });
}
