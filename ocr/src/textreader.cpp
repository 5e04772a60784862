// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocr/textreader.h"

#include "engine.h"
#include "languages.h"
#include "log.h"

#include <settings/settings.h>

#include <QCoreApplication>
#include <QElapsedTimer>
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

void readOnEngineThread(QPromise<Reading> &promise, EngineThread &thread, const QImage &picture)
{
    QElapsedTimer clock;
    clock.start();
    const int limit = timeLimit();
    Engine *engine = loadedEngine(thread);
    if (!engine) {
        promise.addResult(Reading());
        return;
    }
    // A reading still running when Floatcap quits ends with it.
    const auto cancelled = [&promise] {
        return promise.isCanceled() || QCoreApplication::closingDown();
    };
    const auto tooLong = [&clock, limit] { return clock.hasExpired(qint64(limit) * 1000); };
    const auto stop = [&cancelled, &tooLong] { return cancelled() || tooLong(); };
    const LanguageChoice choice =
        chooseLanguages(languagesSetting(), QLocale::system(), installedLanguages(dataDirectory()));
    if (choice.languages != engine->languages())
        for (const QString &note : choice.notes)
            qCWarning(lcOcr).noquote() << note;
    if (!engine->load(choice.languages, dataDirectory())) {
        promise.addResult(Reading());
        return;
    }
    std::optional<QString> text = stop() ? std::nullopt : engine->read(picture, stop);
    if (cancelled()) {
        qCInfo(lcOcr) << "reading cancelled";
        return;
    }
    Reading reading;
    if (!text && tooLong()) {
        qCWarning(lcOcr).noquote()
            << QStringLiteral("gave up reading a %1x%2 picture after %3 s (ocr_time_limit)")
                   .arg(picture.width())
                   .arg(picture.height())
                   .arg(limit);
        reading.outcome = Reading::Outcome::TookTooLong;
        reading.timeLimit = limit;
    } else {
        reading.outcome = Reading::Outcome::Read;
        reading.text = text.value_or(QString());
    }
    promise.addResult(std::move(reading));
}

} // namespace

// A picture of a wall of text, 20000x5000 pixels, keeps the engine busy for minutes.
int timeLimit()
{
    constexpr int kDefault = 30;
    const int seconds = Settings::intValue(Settings::Key::OcrTimeLimit);
    return seconds > 0 ? seconds : kDefault;
}

bool isAvailable()
{
    return installedLanguages(dataDirectory()).contains(QLatin1String("eng"));
}

QString requiredPackage()
{
    return QStringLiteral("tesseract-ocr-eng");
}

QFuture<Reading> readText(const QImage &picture)
{
    EngineThread &thread = engineThread();
    return QtConcurrent::run(
        &thread.pool,
        [&thread](QPromise<Reading> &promise, const QImage &image) {
            readOnEngineThread(promise, thread, image);
        },
        picture);
}

} // namespace ocr
