// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clipboardreader.h"

#include <QByteArray>
#include <QList>

#include <functional>

// What the clipboard's owner gave for one of the types it offers.
struct OwnerAnswer
{
    enum class Got { Data, Refused, NoAnswer, TooLarge };
    Got got = Got::Refused;
    QByteArray bytes;
};

// Judges the first bytes of a transfer, before the rest come: true refuses it.
using FirstBytesCheck = std::function<bool(const QByteArray &)>;

// Asks the owner for `type`, at most `limit` bytes of it.
using FetchType =
    std::function<OwnerAnswer(const QByteArray &type, qint64 limit, const FirstBytesCheck &refuse)>;

// How many first bytes a FirstBytesCheck is given at least, when the data has as many.
constexpr qsizetype kFirstBytes = 64;

// One reading of an offer whose types are `offered`, whichever the protocol: the best picture
// type first (image/png, another image type Qt reads, the files of text/uri-list), each
// fetched with the limits of its kind, until one holds what opens as snaps.
ClipboardReading readOffer(const QList<QByteArray> &offered, const FetchType &fetch);

ClipboardReading ownerDidNotAnswer(const QByteArray &what);
