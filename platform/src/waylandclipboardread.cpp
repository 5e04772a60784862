// SPDX-License-Identifier: GPL-3.0-or-later
#include "waylandclipboardread.h"

#include "clipboardoffer.h"
#include "log.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

namespace {

// Reads the clipboard over a Wayland connection of its own, through the wlr data-control protocol.
// readWaylandClipboard connects, then calls bind() and watchSelection() in that order, since the
// device is made from the manager and seat that bind() finds. The listeners are static functions
// that get the DataControl as their data pointer and fill its fields while roundTrip() dispatches
// events. The types collected for the selection go to readOffer with a callback to receive(),
// which fetches one type through a pipe and needs a selection that is not null.
template <typename T, void (*destroy)(T *)> struct Destroy
{
    void operator()(T *p) const { destroy(p); }
};
template <typename T, void (*destroy)(T *)> using Owned = std::unique_ptr<T, Destroy<T, destroy>>;

// Sole owner of a descriptor, with -1 for none. Two copies would close the same number twice, and
// the second close could hit a descriptor opened in between.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }
    // Leaves -1 behind, so that the destructor does nothing after receive() has closed the write
    // end early.
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Waits for `pollfd` to be ready until `deadline`; false when it passed first.
bool ready(pollfd fd, const QDeadlineTimer &deadline)
{
    while (true) {
        // The time left is worked out again on each pass, so signals do not stretch the wait. A
        // negative timeout would make poll() wait without end, hence the 0.
        const int n = poll(&fd, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        // A hang-up or an error on the descriptor counts as ready too; the read that follows tells
        // which it was.
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

// The connection, the globals it needs and the selection the compositor announces.
class DataControl
{
public:
    explicit DataControl(wl_display *display) : display_(display) {}
    // The map holds bare pointers, so the offers are destroyed here, before the members release
    // the device, manager, seat and registry.
    ~DataControl()
    {
        for (auto &[offer, types] : offers_)
            zwlr_data_control_offer_v1_destroy(offer);
    }
    DataControl(const DataControl &) = delete;
    DataControl &operator=(const DataControl &) = delete;

    // The seat and the data-control manager, if the compositor has them.
    bool bind(const QDeadlineTimer &deadline)
    {
        registry_.reset(wl_display_get_registry(display_));
        wl_registry_add_listener(registry_.get(), &kRegistry, this);
        // One round trip is enough: the compositor announces its globals before it answers the
        // sync that was sent after the registry request.
        return roundTrip(deadline) && seat_ && manager_;
    }

    // The compositor announces the current selection as the device is made.
    bool watchSelection(const QDeadlineTimer &deadline)
    {
        device_.reset(zwlr_data_control_manager_v1_get_data_device(manager_.get(), seat_.get()));
        zwlr_data_control_device_v1_add_listener(device_.get(), &kDevice, this);
        // selection_ is null both before any announcement and for an empty clipboard;
        // selectionKnown_ tells the two apart.
        return roundTrip(deadline) && selectionKnown_ && !finished_;
    }

    zwlr_data_control_offer_v1 *selection() const { return selection_; }
    QList<QByteArray> types() const
    {
        const auto it = offers_.find(selection_);
        return it == offers_.end() ? QList<QByteArray>{} : it->second;
    }

    // The selection as `type`, through a pipe: each piece of it has `answerMs` to come.
    OwnerAnswer receive(const QByteArray &type, qint64 limit, const FirstBytesCheck &refuse,
                        int answerMs)
    {
        int ends[2];
        // Without O_CLOEXEC a child process started meanwhile could inherit the write end, and the
        // data would not end until that child closed it.
        if (pipe2(ends, O_CLOEXEC) != 0) {
            qCWarning(lcPlatform) << "clipboard: no pipe for the transfer:" << strerror(errno);
            return {OwnerAnswer::Got::Refused, {}};
        }
        FileDescriptor in(ends[0]);
        FileDescriptor out(ends[1]);
        // libwayland duplicates the descriptor when it queues the request, so ours can be closed
        // before the flush.
        zwlr_data_control_offer_v1_receive(selection_, type.constData(), out.get());
        // The owner writes to its copy of the pipe; with ours closed, its close ends the data.
        out.reset();
        if (wl_display_flush(display_) < 0)
            return {OwnerAnswer::Got::Refused, {}};
        OwnerAnswer answer{OwnerAnswer::Got::Data, {}};
        bool judged = false;
        char piece[64 * 1024];
        while (true) {
            // The deadline starts anew for each piece: a slow owner that keeps writing is waited
            // for, and only a silence of `answerMs` ends the transfer.
            if (!ready({in.get(), POLLIN, 0}, QDeadlineTimer(answerMs)))
                return {OwnerAnswer::Got::NoAnswer, {}};
            const ssize_t n = ::read(in.get(), piece, sizeof piece);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                qCWarning(lcPlatform) << "clipboard: reading" << type << strerror(errno);
                return {OwnerAnswer::Got::Refused, {}};
            }
            // End of data: every write end is closed. A transfer shorter than kFirstBytes gets
            // here without `refuse` being asked.
            if (n == 0)
                return answer;
            // Checked before appending, so the answer never exceeds `limit`. With a limit of
            // 100000 and 65536 bytes held, a piece of 40000 would make 105536 and ends the
            // transfer; exactly 100000 would pass.
            if (answer.bytes.size() + n > limit)
                return {OwnerAnswer::Got::TooLarge, {}};
            answer.bytes.append(piece, n);
            // Asked once, with all that has come so far, which can be more than kFirstBytes. On a
            // refusal the return closes the read end, so the owner cannot go on writing.
            if (!judged && refuse && answer.bytes.size() >= kFirstBytes) {
                judged = true;
                if (refuse(answer.bytes))
                    return {OwnerAnswer::Got::TooLarge, {}};
            }
        }
    }

private:
    // Every event until the compositor has answered what was asked so far.
    bool roundTrip(const QDeadlineTimer &deadline)
    {
        bool done = false;
        // The callback holds a pointer to the local `done`; destroying it on every return keeps a
        // late event from writing there.
        const Owned<wl_callback, wl_callback_destroy> sync(wl_display_sync(display_));
        wl_callback_add_listener(sync.get(), &kSync, &done);
        while (!done) {
            // prepare_read fails while events are still queued, so the queue is emptied first.
            while (wl_display_prepare_read(display_) != 0)
                if (wl_display_dispatch_pending(display_) < 0)
                    return false;
            // The dispatch above may have run synced() already, and poll() could then wait for
            // events that do not come. A prepared read must be either read or cancelled, here and
            // on the failures below.
            if (done) {
                wl_display_cancel_read(display_);
                break;
            }
            // EAGAIN means only that the socket is full; what is left stays queued for a later
            // flush.
            if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
                wl_display_cancel_read(display_);
                return false;
            }
            if (!ready({wl_display_get_fd(display_), POLLIN, 0}, deadline)) {
                wl_display_cancel_read(display_);
                return false;
            }
            // read_events ends the prepared read even when it fails, so nothing is cancelled here.
            // It only queues the events; the dispatch runs the listeners.
            if (wl_display_read_events(display_) < 0 || wl_display_dispatch_pending(display_) < 0)
                return false;
        }
        return true;
    }

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface,
                       uint32_t)
    {
        auto *self = static_cast<DataControl *>(data);
        // The first seat announced is kept, and later ones are ignored.
        if (!self->seat_ && std::strcmp(interface, wl_seat_interface.name) == 0)
            self->seat_.reset(
                static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1)));
        else if (!self->manager_ &&
                 std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
            // Version 1: the clipboard alone, no primary selection to hear of.
            self->manager_.reset(static_cast<zwlr_data_control_manager_v1 *>(
                wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1)));
    }
    // libwayland aborts on an event whose listener entry is null, so the entry is filled though
    // nothing is done.
    static void globalRemoved(void *, wl_registry *, uint32_t) {}

    static void offered(void *data, zwlr_data_control_offer_v1 *offer, const char *type)
    {
        auto &types = static_cast<DataControl *>(data)->offers_[offer];
        // More types than any program offers; the rest are not looked at.
        if (types.size() < 512)
            types << QByteArray(type);
    }
    static void dataOffer(void *data, zwlr_data_control_device_v1 *,
                          zwlr_data_control_offer_v1 *offer)
    {
        auto *self = static_cast<DataControl *>(data);
        // Makes an empty entry, so that the destructor finds the offer even if no type follows.
        self->offers_[offer];
        // Added while the offer is being introduced, because its type events come right after.
        zwlr_data_control_offer_v1_add_listener(offer, &kOffer, self);
    }
    static void selection(void *data, zwlr_data_control_device_v1 *,
                          zwlr_data_control_offer_v1 *offer)
    {
        auto *self = static_cast<DataControl *>(data);
        // Null when the clipboard is empty. The offer replaced stays in offers_ until the
        // destructor.
        self->selection_ = offer;
        self->selectionKnown_ = true;
    }
    static void finished(void *data, zwlr_data_control_device_v1 *)
    {
        static_cast<DataControl *>(data)->finished_ = true;
    }
    static void primarySelection(void *, zwlr_data_control_device_v1 *,
                                 zwlr_data_control_offer_v1 *)
    {}
    static void synced(void *data, wl_callback *, uint32_t) { *static_cast<bool *>(data) = true; }

    // libwayland keeps the pointer to a listener, not a copy, so these must outlive the objects
    // they are added to.
    static constexpr wl_registry_listener kRegistry{global, globalRemoved};
    static constexpr zwlr_data_control_device_v1_listener kDevice{dataOffer, selection, finished,
                                                                  primarySelection};
    static constexpr zwlr_data_control_offer_v1_listener kOffer{offered};
    static constexpr wl_callback_listener kSync{synced};

    wl_display *display_;
    Owned<wl_registry, wl_registry_destroy> registry_;
    Owned<wl_seat, wl_seat_destroy> seat_;
    Owned<zwlr_data_control_manager_v1, zwlr_data_control_manager_v1_destroy> manager_;
    Owned<zwlr_data_control_device_v1, zwlr_data_control_device_v1_destroy> device_;
    std::map<zwlr_data_control_offer_v1 *, QList<QByteArray>> offers_;
    zwlr_data_control_offer_v1 *selection_ = nullptr;
    bool selectionKnown_ = false;
    bool finished_ = false;
};

} // namespace

// nullopt means that this way of reading is not available, while an empty clipboard is a reading
// with a message. Both set-up steps have a deadline of their own: with `answerMs` 500 they can
// take about 1000 ms before any data is asked for.
std::optional<ClipboardReading> readWaylandClipboard(const QByteArray &display, int answerMs)
{
    if (display.isEmpty())
        return std::nullopt;
    const Owned<wl_display, wl_display_disconnect> connection(
        wl_display_connect(display.constData()));
    if (!connection) {
        qCDebug(lcPlatform) << "clipboard: cannot connect to the Wayland display" << display;
        return std::nullopt;
    }
    // Declared after the connection, so that its objects go before it.
    DataControl control(connection.get());
    if (!control.bind(QDeadlineTimer(answerMs))) {
        qCDebug(lcPlatform) << "clipboard: the compositor offers no data-control";
        return std::nullopt;
    }
    if (!control.watchSelection(QDeadlineTimer(answerMs))) {
        qCWarning(lcPlatform) << "clipboard: the compositor did not tell its selection";
        return std::nullopt;
    }
    qCDebug(lcPlatform) << "clipboard: read through the compositor's data-control";
    if (!control.selection())
        return ClipboardReading{
            ClipboardReading::Outcome::Read, {}, QStringLiteral("the clipboard is empty")};
    return readOffer(control.types(),
                     [&](const QByteArray &type, qint64 limit, const FirstBytesCheck &refuse) {
                         return control.receive(type, limit, refuse, answerMs);
                     });
}
