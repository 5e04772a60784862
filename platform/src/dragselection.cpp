// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dragselection.h"

#include "log.h"
#include "platform/xcb.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QList>
#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace {

// What one step of an INCR transfer carries; the whole is sent at once below it.
constexpr qsizetype kChunk = 256 * 1024;
// A requestor that asks for no next step in this long has gone away.
constexpr int kStalledMs = 30000;

// Answers other programs' requests for the data of a drag ahead of Qt, from the native event
// filter. serve() sets what is on offer; request() then writes small data into the requestor's
// property in one go, or opens an INCR transfer that nextStep() carries on each time the requestor
// deletes the property. Events it returns false for go on to Qt.
class DragSelection : public QObject, public QAbstractNativeEventFilter
{
public:
    DragSelection(xcb_connection_t *c, QObject *parent)
        : QObject(parent), c_(c), selection_(xcb::atom(c, "XdndSelection")),
          targets_(xcb::atom(c, "TARGETS")), incr_(xcb::atom(c, "INCR"))
    {
        // A request must fit the server's limit with room for its header.
        const qsizetype limit = qsizetype(xcb_get_maximum_request_length(c)) * 4 - 64;
        // The server counts its limit in units of 4 bytes: 65535 units give 262140 - 64 = 262076,
        // a little less than kChunk.
        chunk_ = std::min(kChunk, limit);
        qApp->installNativeEventFilter(this);
    }

    // Replaces the formats of the drag before and drops its unfinished transfers. The bytes of
    // each format are fetched now, so `data` need not outlive the call.
    void serve(const QMimeData &data)
    {
        formats_.clear();
        transfers_.clear();
        for (const QString &format : data.formats())
            add(format, data.data(format));
        // Qt's drag lists files also as text/x-moz-url and text/plain, which X11 programs get
        // from Qt itself: the first URL and a line break in UTF-16, and the URLs as text.
        if (data.hasUrls()) {
            // size() counts 16-bit units, hence twice as many bytes. The length is passed along
            // because UTF-16 text has zero bytes within it.
            const QString moz = data.urls().constFirst().toString(QUrl::FullyEncoded) + u'\n';
            add(QStringLiteral("text/x-moz-url"),
                QByteArray(reinterpret_cast<const char *>(moz.utf16()), moz.size() * 2));
            // Text that the drag brings itself comes first; the URLs as text only fill the gap.
            if (!data.formats().contains(QStringLiteral("text/plain")))
                add(QStringLiteral("text/plain"), data.text().toUtf8());
        }
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit only marks an event that another client sent, so it is masked off before
        // comparing.
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
            return request(*reinterpret_cast<const xcb_selection_request_event_t *>(event));
        case XCB_PROPERTY_NOTIFY:
            return nextStep(*reinterpret_cast<const xcb_property_notify_event_t *>(event));
        default:
            return false;
        }
    }

private:
    void add(const QString &format, const QByteArray &bytes)
    {
        formats_.append({xcb::atom(c_, format.toLatin1().constData()), format, bytes});
    }

    struct Format
    {
        xcb_atom_t target;
        QString name;
        QByteArray bytes;
    };
    // An INCR transfer under way, found again by requestor and property together, as one window
    // may take several formats at once.
    struct Transfer
    {
        xcb_window_t requestor;
        xcb_atom_t property;
        xcb_atom_t target;
        QByteArray bytes;
        // Where the next step starts in `bytes`; equal to their size once only the empty last step
        // is left.
        qsizetype sent = 0;
        // Renewed at each step. No timer watches it: expired transfers are removed when the next
        // INCR transfer begins.
        QDeadlineTimer stalled;
    };

    bool request(const xcb_selection_request_event_t &r)
    {
        // Before the first serve() there are no formats, and requests pass on to Qt.
        if (r.selection != selection_ || formats_.isEmpty())
            return false;
        // Requestors of the oldest convention name no property: the target stands in.
        const xcb_atom_t property = r.property != XCB_ATOM_NONE ? r.property : r.target;
        // The list names TARGETS itself and then each format. The atoms are 32 bits wide, so the
        // list's memory serves as the property's items directly.
        if (r.target == targets_) {
            QList<xcb_atom_t> atoms{targets_};
            for (const Format &f : formats_)
                atoms.append(f.target);
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, r.requestor, property, XCB_ATOM_ATOM, 32,
                                uint32_t(atoms.size()), atoms.constData());
            qCDebug(lcPlatform).noquote()
                << QStringLiteral("drag data: TARGETS for window %1").arg(r.requestor);
            notify(r, property);
            return true;
        }
        const auto format = std::find_if(formats_.cbegin(), formats_.cend(),
                                         [&](const Format &f) { return f.target == r.target; });
        // A target not on offer here is left for Qt to answer.
        if (format == formats_.cend())
            return false;
        qCDebug(lcPlatform).noquote() << QStringLiteral("drag data: %1 bytes of %2 for window %3")
                                             .arg(format->bytes.size())
                                             .arg(format->name)
                                             .arg(r.requestor);
        if (format->bytes.size() <= chunk_) {
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, r.requestor, property, r.target, 8,
                                uint32_t(format->bytes.size()), format->bytes.constData());
        } else {
            // The requestor deletes the property for each next step.
            const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            // Must come before notify(): the requestor may delete the property as soon as it is
            // told, and that first deletion starts the steps. The mask is this client's own and
            // leaves the events other clients chose on the window alone.
            xcb_change_window_attributes(c_, r.requestor, XCB_CW_EVENT_MASK, &mask);
            const uint32_t size = uint32_t(format->bytes.size());
            // An INCR property carries the size of the whole as a single 32-bit item, not data.
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, r.requestor, property, incr_, 32, 1,
                                &size);
            // A request again for the same property starts afresh.
            transfers_.removeIf([&](const Transfer &t) {
                // Keeps at most one transfer for each requestor and property, so nextStep() cannot
                // find an older one first.
                return t.stalled.hasExpired() ||
                       (t.requestor == r.requestor && t.property == property);
            });
            transfers_.append(
                {r.requestor, property, r.target, format->bytes, 0, QDeadlineTimer(kStalledMs)});
        }
        // Sent after the property is written, since the requestor reads it on this event.
        notify(r, property);
        return true;
    }

    bool nextStep(const xcb_property_notify_event_t &p)
    {
        // The writes made here raise this event too, with the state for a new value; only a
        // deletion asks for more.
        if (p.state != XCB_PROPERTY_DELETE)
            return false;
        const auto transfer =
            std::find_if(transfers_.begin(), transfers_.end(), [&](const Transfer &t) {
                return t.requestor == p.window && t.property == p.atom;
            });
        if (transfer == transfers_.end())
            return false;
        // With chunk_ at 262144, 600000 bytes go in steps of 262144, 262144 and 75712, then 0.
        // Data that is an exact multiple of chunk_ ends with an empty step as well.
        const qsizetype size = std::min(chunk_, transfer->bytes.size() - transfer->sent);
        // The last step is an empty one.
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, p.window, p.atom, transfer->target, 8,
                            uint32_t(size), transfer->bytes.constData() + transfer->sent);
        xcb_flush(c_);
        if (size == 0) {
            transfers_.erase(transfer);
            // The window may be taking another format in steps still.
            if (std::none_of(transfers_.cbegin(), transfers_.cend(),
                             [&](const Transfer &t) { return t.requestor == p.window; })) {
                // Without this the server would go on reporting each property change of a window
                // that is no longer served.
                const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
                xcb_change_window_attributes(c_, p.window, XCB_CW_EVENT_MASK, &none);
            }
        } else {
            // The transfer stays listed even when all bytes are sent: the next deletion has to
            // find it to get the empty step.
            transfer->sent += size;
            transfer->stalled.setRemainingTime(kStalledMs);
        }
        return true;
    }

    // Time, selection and target are those of the request, by which the requestor knows the answer
    // as its own; `property` says where the data lies. With an empty event mask the server sends
    // the event to the client that created the window.
    void notify(const xcb_selection_request_event_t &r, xcb_atom_t property)
    {
        xcb_selection_notify_event_t n{};
        n.response_type = XCB_SELECTION_NOTIFY;
        n.time = r.time;
        n.requestor = r.requestor;
        n.selection = r.selection;
        n.target = r.target;
        n.property = property;
        xcb_send_event(c_, false, r.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&n));
        // Also pushes out the property and event mask changes queued before it.
        xcb_flush(c_);
    }

    xcb_connection_t *c_;
    xcb_atom_t selection_;
    xcb_atom_t targets_;
    xcb_atom_t incr_;
    // The most bytes written to a property at once, and the size above which a transfer goes in
    // steps.
    qsizetype chunk_ = kChunk;
    QList<Format> formats_;
    QList<Transfer> transfers_;
};

} // namespace

void serveDragData(const QMimeData &data)
{
    xcb_connection_t *c = xcb::qtConnection();
    if (!c)
        return;
    // One object serves all drags, so a single event filter is installed. It is qApp's child, and
    // the QPointer turns null when it is deleted with qApp.
    static QPointer<DragSelection> selection;
    if (!selection)
        selection = new DragSelection(c, qApp);
    selection->serve(data);
}
