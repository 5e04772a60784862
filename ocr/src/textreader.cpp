// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocr/textreader.h"

#include "engine.h"
#include "languages.h"
#include "log.h"
#include "preparation.h"

#include <QCoreApplication>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace ocr {

namespace {

// The one engine and the one thread it runs on; made at the first reading.
struct EngineThread
{
    Engine engine;
    QThreadPool pool; // goes first at exit, waiting for a reading that still runs

    EngineThread() { pool.setMaxThreadCount(1); }
};

EngineThread &engineThread()
{
    static EngineThread thread;
    return thread;
}

using Result = std::optional<QString>;

void readOnEngineThread(QPromise<Result> &promise, Engine &engine, const QImage &picture)
{
    // A reading still running when Floatcap quits ends with it.
    const auto cancelled = [&promise] {
        return promise.isCanceled() || QCoreApplication::closingDown();
    };
    const LanguageChoice choice =
        chooseLanguages(languagesSetting(), QLocale::system(), installedLanguages(dataDirectory()));
    if (choice.languages != engine.languages())
        for (const QString &note : choice.notes)
            qCWarning(lcOcr).noquote() << note;
    if (!engine.load(choice.languages)) {
        promise.addResult(Result());
        return;
    }
    const PreparedPicture prepared = prepareForReading(picture);
    Result text = cancelled() ? Result() : engine.read(prepared, cancelled);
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
        [&engine = thread.engine](QPromise<Result> &promise, const QImage &image) {
            readOnEngineThread(promise, engine, image);
        },
        picture);
}

} // namespace ocr
