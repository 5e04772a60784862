// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// A picture file as every reader in Floatcap takes it: a regular file only, opened without
// blocking, so that a FIFO or a device named like a picture can neither hang Floatcap nor
// flood it, and no larger than picturelimits::kMaxFileBytes.
struct PictureFile
{
    enum class Error { None, Missing, NotRegular, Unreadable, TooLarge, Empty };
    QByteArray bytes;
    Error error = Error::None;
    QString detail; // for the log
};

PictureFile readPictureFile(const QString &path);

// A picture file held open instead of read: its content stays readable when the file is
// removed or replaced under its name, and costs Floatcap no memory until it is read. Copies
// share the one open file.
class HeldFile
{
public:
    HeldFile() = default;
    // By readPictureFile's rules; an empty HeldFile, with the reason in `refusal`, when the
    // file is refused.
    static HeldFile open(const QString &path, PictureFile *refusal = nullptr);
    // Bytes that never had a file, held in an anonymous one.
    static HeldFile ofBytes(const QByteArray &bytes);

    bool isNull() const { return !descriptor_; }
    // The whole content, read afresh; empty when it cannot be read or has outgrown the limit.
    QByteArray bytes() const;

    friend bool operator==(const HeldFile &a, const HeldFile &b)
    {
        return a.descriptor_ == b.descriptor_;
    }

private:
    struct Descriptor;
    std::shared_ptr<const Descriptor> descriptor_;
};
