// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocr/textreader.h"

#include "engine.h"
#include "languages.h"
#include "log.h"

#include <QCoreApplication>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace ocr {

namespace {

// The one engine and the one thread it runs on; loaded at the first reading.
struct EngineThread
{
    std::unique_ptr<Engine> engine;
    bool loadFailed = false;
    QThreadPool pool; // goes first at exit, waiting for a reading that still runs

    EngineThread() { pool.setMaxThreadCount(1); }
};

EngineThread &engineThread()
{
    static EngineThread thread;
    return thread;
}

using Result = std::optional<QString>;

// The engine, loaded on the engine's thread at the first reading; nothing when it cannot be.
Engine *loadedEngine(EngineThread &thread)
{
    if (!thread.engine && !thread.loadFailed) {
        QString why;
        thread.engine = loadEngine(&why);
        thread.loadFailed = !thread.engine;
        if (thread.loadFailed)
            qCWarning(lcOcr).noquote() << "cannot load the text engine:" << why;
    }
    return thread.engine.get();
}

void readOnEngineThread(QPromise<Result> &promise, EngineThread &thread, const QImage &picture)
{
    Engine *engine = loadedEngine(thread);
    if (!engine) {
        promise.addResult(Result());
        return;
    }
    // A reading still running when Floatcap quits ends with it.
    const auto cancelled = [&promise] {
        return promise.isCanceled() || QCoreApplication::closingDown();
    };
    const LanguageChoice choice =
        chooseLanguages(languagesSetting(), QLocale::system(), installedLanguages(dataDirectory()));
    if (choice.languages != engine->languages())
        for (const QString &note : choice.notes)
            qCWarning(lcOcr).noquote() << note;
    if (!engine->load(choice.languages, dataDirectory())) {
        promise.addResult(Result());
        return;
    }
    Result text = cancelled() ? Result() : engine->read(picture, cancelled);
    if (cancelled()) {
        qCInfo(lcOcr) << "reading cancelled";
        return;
    }
    promise.addResult(std::move(text));
}

} // namespace

bool isAvailable()
{
    return installedLanguages(dataDirectory()).contains(QLatin1String("eng"));
}

QString requiredPackage()
{
    return QStringLiteral("tesseract-ocr-eng");
}

QFuture<Result> readText(const QImage &picture)
{
    EngineThread &thread = engineThread();
    return QtConcurrent::run(
        &thread.pool,
        [&thread](QPromise<Result> &promise, const QImage &image) {
            readOnEngineThread(promise, thread, image);
        },
        picture);
}

} // namespace ocr
