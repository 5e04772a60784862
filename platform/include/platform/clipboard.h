// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <platform/picturefile.h>

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QMimeData>

#include <memory>

// One picture's clipboard encodings, each made once and shared by every copy of it. The
// TIFF encoding starts at construction on a worker thread, so that a 4K picture shows
// without waiting for it, or with TiffEncoding::WhenAsked at its first request; the PNG is
// given (the picture's own file) or encoded at its first request. Once the picture's own PNG
// file is written, both come from that file and the pixels are let go.
class ClipboardPicture
{
public:
    enum class TiffEncoding { AtOnce, WhenAsked };
    explicit ClipboardPicture(const QImage &image, const QByteArray &png = {},
                              TiffEncoding tiff = TiffEncoding::AtOnce);

    // Waits for the encoding when it is still running.
    QByteArray tiff() const;
    QByteArray png();
    // In the formats few programs ask for: encoded at each request.
    QByteArray jpeg();
    QByteArray bmp();

    // The pixels are being written as PNG to `path`; see clipboardFileWritten().
    void awaitFile(const QString &path) { awaitedFile_ = path; }
    QString awaitedFile() const { return awaitedFile_; }
    // That file, written and held open: the PNG is its bytes from now on, the TIFF is made
    // from it at its first request, and the pixels no longer stay in memory.
    void useFile(const HeldFile &png);

private:
    struct Pending;
    static QFuture<QByteArray> encodeTiff(const std::shared_ptr<Pending> &pending);
    QImage image_;
    // What the encoding still needs; a queued encoding whose picture is gone is skipped.
    std::shared_ptr<Pending> pending_;
    // Started by the first request when asked for late.
    mutable QFuture<QByteArray> tiff_;
    QByteArray png_;
    QString awaitedFile_;
    HeldFile file_;
};

// The clipboard's content: the picture as image/png (what Linux programs paste), image/tiff,
// image/jpeg and image/bmp, and, when it is a file's picture, that file as text/uri-list and
// x-special/gnome-copied-files, so that a file manager or a chat pastes the file itself.
// Pasting asks for the data again each time.
class ClipboardImage : public QMimeData
{
public:
    explicit ClipboardImage(std::shared_ptr<ClipboardPicture> picture, QString file = {});

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;
    const std::shared_ptr<ClipboardPicture> &picture() const { return picture_; }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    std::shared_ptr<ClipboardPicture> picture_;
    QString file_;
};

// Replaces whatever the clipboard held by the picture, and `file` when the picture is that
// file's. The application owns the data from then on, so it outlives the window that put it
// there.
void putImageOnClipboard(std::shared_ptr<ClipboardPicture> picture, const QString &file = {});

// The capture file at `path` is complete and held as `file`: the clipboard's picture, when it
// waits for that file, is served from it from now on.
void clipboardFileWritten(const QString &path, const HeldFile &file);

// Replaces whatever the clipboard held by the text, as text/plain;charset=utf-8 and the
// targets every X11 text copy offers (UTF8_STRING, TEXT, ...).
void putTextOnClipboard(const QString &text);
