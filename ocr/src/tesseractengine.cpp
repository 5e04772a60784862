// SPDX-License-Identifier: GPL-3.0-or-later
// The module with the text engine: Tesseract and Leptonica, with all they bring, are loaded
// only when a picture is read.
#include "engine.h"
#include "log.h"
#include "preparation.h"
#include "textlines.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <leptonica/allheaders.h>
#include <malloc.h>
#include <omp.h>
#include <system_error>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>
#include <thread>
#include <vector>

namespace ocr {

namespace {

// A screen's pixels per inch, as the engine sizes its layout rules by it.
constexpr int kScreenPpi = 96;

// Engines read lines at once up to this many, one per core, each on its own thread: eight and
// twelve were barely faster on a 1080p screen, and each helper leaves heap behind in its
// thread's arena (an idle engine kept 94-107 MB after eight, 52-82 MB after six).
constexpr int kMaxEngines = 6;
// A helper is worth its start (some 70 ms) only with lines enough to read.
constexpr int kLinesPerEngine = 4;
// Around each line's box, so that the engine sees the whole of its letters.
constexpr int kLinePadding = 2;

// Safe on any thread: it only reads the reading's state.
bool askCancelled(void *cancelled, int)
{
    return (*static_cast<const std::function<bool()> *>(cancelled))();
}

using Api = std::unique_ptr<tesseract::TessBaseAPI>;

// An engine for `languages`; nothing when they cannot be loaded.
Api startApi(const QString &languages, const QByteArray &directory)
{
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    // The engine's own chatter would reach the terminal of `floatcap --copy-text`.
    api->SetVariable("debug_file", "/dev/null");
    if (api->Init(directory.constData(), languages.toUtf8().constData(),
                  tesseract::OEM_LSTM_ONLY) != 0)
        return nullptr;
    // The picture is turned round beforehand; retrying each weak line inverted costs time.
    api->SetVariable("tessedit_do_invert", "0");
    return api;
}

// One line of the page's layout: its place, and its part of the prepared picture.
struct LayoutLine
{
    QRect box;
    PixPtr pix;
};

// The lines of the page's text blocks in reading order, as the layout found them.
std::vector<LayoutLine> layoutLines(tesseract::TessBaseAPI &api, Pix *page)
{
    std::vector<LayoutLine> lines;
    const std::unique_ptr<tesseract::PageIterator> it(api.AnalyseLayout());
    if (!it)
        return lines;
    do {
        if (!PTIsTextType(it->BlockType()))
            continue;
        int left = 0, top = 0, right = 0, bottom = 0;
        if (!it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
            continue;
        int x = 0, y = 0;
        PixPtr pix(it->GetImage(tesseract::RIL_TEXTLINE, kLinePadding, page, &x, &y));
        if (pix)
            lines.push_back(
                {QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), std::move(pix)});
    } while (it->Next(tesseract::RIL_TEXTLINE));
    return lines;
}

// The words of one line read on its own.
QStringList lineWords(tesseract::TessBaseAPI &api, Pix *line, int ppi,
                      const std::function<bool()> &cancelled)
{
    QStringList words;
    api.SetImage(line);
    api.SetSourceResolution(ppi);
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &askCancelled;
    monitor.cancel_this = const_cast<std::function<bool()> *>(&cancelled);
    if (api.Recognize(&monitor) == 0) {
        const std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
        if (it)
            do {
                if (it->Empty(tesseract::RIL_WORD))
                    continue;
                const std::unique_ptr<char[]> word(it->GetUTF8Text(tesseract::RIL_WORD));
                if (word)
                    words << QString::fromUtf8(word.get());
            } while (it->Next(tesseract::RIL_WORD));
    } else if (!cancelled()) {
        qCWarning(lcOcr) << "the text engine failed on a line";
    }
    api.Clear();
    return words;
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
    std::optional<QList<TextLine>> readLines(std::vector<LayoutLine> &layout, int ppi,
                                             const std::function<bool()> &cancelled);

    Api api_;
    QString languages_;
    QByteArray directory_;
};

bool TesseractEngine::start(const QString &languages, const QString &dataDirectory)
{
    const QByteArray directory = QFile::encodeName(dataDirectory);
    Api api = startApi(languages, directory);
    if (!api) {
        qCWarning(lcOcr).noquote() << QStringLiteral("cannot load the languages '%1' from '%2'")
                                          .arg(languages, QString::fromUtf8(directory));
        return false;
    }
    // Screenshots mix columns, windows and stray labels: the engine finds the blocks itself.
    api->SetPageSegMode(tesseract::PSM_AUTO);
    api_ = std::move(api);
    languages_ = languages;
    directory_ = directory;
    qCDebug(lcOcr).noquote() << QStringLiteral("text engine ready for '%1'").arg(languages);
    return true;
}

std::optional<QList<TextLine>> TesseractEngine::readLines(std::vector<LayoutLine> &layout, int ppi,
                                                          const std::function<bool()> &cancelled)
{
    // Each helper is an engine of its own, made for this reading and gone after it, so that
    // an idle Floatcap keeps one engine's memory; this thread reads too.
    const int helpers = std::min({int(std::thread::hardware_concurrency()), kMaxEngines,
                                  int(layout.size()) / kLinesPerEngine}) -
                        1;
    std::vector<QStringList> words(layout.size());
    std::atomic<size_t> next = 0;
    const auto work = [&](tesseract::TessBaseAPI &api) {
        omp_set_max_active_levels(0);
        api.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
        for (size_t i = next++; i < layout.size() && !cancelled(); i = next++) {
            words[i] = lineWords(api, layout[i].pix.get(), ppi, cancelled);
            layout[i].pix.reset();
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back([&] {
                const Api api = startApi(languages_, directory_);
                if (api)
                    work(*api);
            });
        } catch (const std::system_error &error) {
            // Fewer helpers read the same lines; the ones started are still joined.
            qCWarning(lcOcr) << "cannot start a reading thread:" << error.what();
            break;
        }
    }
    // The layout's own engine goes back to its page mode afterwards.
    work(*api_);
    api_->SetPageSegMode(tesseract::PSM_AUTO);
    for (std::thread &thread : threads)
        thread.join();
    if (cancelled())
        return std::nullopt;
    QList<TextLine> lines;
    for (size_t i = 0; i < layout.size(); ++i)
        lines.push_back({words[i], layout[i].box});
    return lines;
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
    // 1.21 s for a 1080p screen), spinning on the other cores: every engine runs without them.
    omp_set_max_active_levels(0);
    const int ppi = int(kScreenPpi * picture.scale);
    api_->SetImage(picture.pix.get());
    api_->SetSourceResolution(ppi);
    // The page's layout once, then its lines read on several engines at once.
    std::vector<LayoutLine> layout = layoutLines(*api_, picture.pix.get());
    api_->Clear();
    std::optional<QString> text;
    if (!cancelled()) {
        const std::optional<QList<TextLine>> lines = readLines(layout, ppi, cancelled);
        if (lines)
            text = joinLines(*lines, pixGetHeight(picture.pix.get()));
    }
    layout.clear();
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
