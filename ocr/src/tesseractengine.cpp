// SPDX-License-Identifier: GPL-3.0-or-later
// The module with the text engine: Tesseract and Leptonica, with all they bring, are loaded
// only when a picture is read.
#include "engine.h"
#include "log.h"
#include "preparation.h"
#include "textlines.h"

#include <QFile>

#include <leptonica/allheaders.h>
#include <malloc.h>
#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

namespace ocr {

namespace {

// A screen's pixels per inch, as the engine sizes its layout rules by it.
constexpr int kScreenPpi = 96;

bool askCancelled(void *cancelled, int)
{
    return (*static_cast<const std::function<bool()> *>(cancelled))();
}

QList<TextLine> textLines(tesseract::TessBaseAPI &api)
{
    QList<TextLine> lines;
    const std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (!it)
        return lines;
    do {
        if (it->Empty(tesseract::RIL_WORD))
            continue;
        if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE) || lines.isEmpty()) {
            TextLine line;
            int left = 0, top = 0, right = 0, bottom = 0;
            it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom);
            line.box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
            lines << line;
        }
        const std::unique_ptr<char[]> word(it->GetUTF8Text(tesseract::RIL_WORD));
        if (word)
            lines.last().words << QString::fromUtf8(word.get());
    } while (it->Next(tesseract::RIL_WORD));
    return lines;
}

class TesseractEngine final : public Engine
{
public:
    bool load(const QString &languages, const QString &directory) override;
    QString languages() const override { return languages_; }
    std::optional<QString> read(const QImage &picture,
                                const std::function<bool()> &cancelled) override;

private:
    bool start(const QString &languages, const QString &directory);

    std::unique_ptr<tesseract::TessBaseAPI> api_;
    QString languages_;
};

bool TesseractEngine::start(const QString &languages, const QString &dataDirectory)
{
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    // The engine's own chatter would reach the terminal of `floatcap --copy-text`.
    api->SetVariable("debug_file", "/dev/null");
    const QByteArray directory = QFile::encodeName(dataDirectory);
    if (api->Init(directory.constData(), languages.toUtf8().constData(),
                  tesseract::OEM_LSTM_ONLY) != 0) {
        qCWarning(lcOcr).noquote() << QStringLiteral("cannot load the languages '%1' from '%2'")
                                          .arg(languages, QString::fromUtf8(directory));
        return false;
    }
    // Screenshots mix columns, windows and stray labels: the engine finds the blocks itself.
    api->SetPageSegMode(tesseract::PSM_AUTO);
    // The picture is turned round beforehand; retrying each weak line inverted costs time.
    api->SetVariable("tessedit_do_invert", "0");
    api_ = std::move(api);
    languages_ = languages;
    qCDebug(lcOcr).noquote() << QStringLiteral("text engine ready for '%1'").arg(languages);
    return true;
}

bool TesseractEngine::load(const QString &languages, const QString &directory)
{
    if (api_ && languages == languages_)
        return true;
    api_.reset();
    languages_.clear();
    if (start(languages, directory))
        return true;
    const QString english = QStringLiteral("eng");
    if (languages == english)
        return false;
    qCWarning(lcOcr) << "reading in English instead";
    return start(english, directory);
}

std::optional<QString> TesseractEngine::read(const QImage &image,
                                             const std::function<bool()> &cancelled)
{
    if (!api_)
        return QString();
    const PreparedPicture picture = prepareForReading(image);
    if (cancelled())
        return std::nullopt;
    if (!picture.pix)
        return QString();
    // Tesseract's OpenMP teams are slower on one picture than a single thread (1.43 s against
    // 1.21 s for a 1080p screen), spinning on the other cores: this thread runs without them.
    omp_set_max_active_levels(0);
    api_->SetImage(picture.pix.get());
    api_->SetSourceResolution(int(kScreenPpi * picture.scale));
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &askCancelled;
    monitor.cancel_this = const_cast<std::function<bool()> *>(&cancelled);
    const int failed = api_->Recognize(&monitor);
    std::optional<QString> text;
    if (!cancelled()) {
        if (failed)
            qCWarning(lcOcr) << "the text engine failed on a picture";
        text = joinLines(textLines(*api_), pixGetHeight(picture.pix.get()));
    }
    api_->Clear();
    // The page's working memory goes back to the system; the languages stay loaded.
    malloc_trim(0);
    return text;
}

} // namespace

} // namespace ocr

extern "C" Q_DECL_EXPORT ocr::Engine *floatcapOcrEngine()
{
    return new ocr::TesseractEngine;
}
