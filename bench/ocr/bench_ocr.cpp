// SPDX-License-Identifier: GPL-3.0-or-later
// Copy Text on pictures whose text is known: character accuracy and time of each, a full
// 1080p screen, a one-line picture once the engine is warm, and the engine's memory.
#include <ocr/textreader.h>
#include <settings/settings.h>
#include <testsupport/desktop.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

struct Fixture
{
    // Also a key: main finds the yardstick pictures by their whole name and the sharp lines by
    // "192 DPI" in it, so renaming a fixture changes what is checked.
    QString name;
    QImage picture;
    QString text;
    QString languages = QStringLiteral("eng");
    bool underGoal = true; // counted in the accuracy goal
};

// One line for each size from 10 to 14 px: main takes the line at size - 10, so a wider range of
// sizes needs more lines here.
const QString kUiLines[] = {
    QStringLiteral("Open the Preferences window to change the capture format and delay."),
    QStringLiteral("Snaps float above every window until you close them again."),
    QStringLiteral("Choose a folder for saved pictures, then press Save to keep them."),
    QStringLiteral("The history keeps the last 50 captures with their sizes and times."),
    QStringLiteral("Zoom in and out by a tenth, or return to the original size."),
};

const QStringList kTerminal = {
    QStringLiteral("user@desk:~/src/floatcap$ git status --short"),
    QStringLiteral(" M snap/src/snapwindow.cpp"),
    QStringLiteral("?? ocr/include/ocr/textreader.h"),
    QStringLiteral("user@desk:~/src/floatcap$ ls -l build/bin"),
    QStringLiteral("-rwxr-xr-x 1 user user 4821344 Mar 14 09:12 floatcap"),
    QStringLiteral("-rwxr-xr-x 1 user user 1290552 Mar 14 09:12 floatcap-grab"),
    QStringLiteral("user@desk:~/src/floatcap$ echo $HOME"),
    QStringLiteral("/home/user"),
};

const QStringList kGerman = {
    QStringLiteral("Über den Dächern der Stadt zogen schwere Wolken auf, und die"),
    QStringLiteral("Straßen füllten sich mit Menschen, die vor dem Regen flüchteten."),
    QStringLiteral("Größere Geschäfte öffneten ihre Türen, während kleine Läden"),
    QStringLiteral("schon früh schlossen. Müde Fahrer hörten die Nachrichten im Radio."),
};

QString fixturePath(const QString &name)
{
    return qEnvironmentVariable("FLOATCAP_FIXTURES", QStringLiteral(FLOATCAP_FIXTURES_DIR)) +
           QLatin1Char('/') + name;
}

// The lines of the licence that the document window of desk4k.png shows whole.
QString licenceStart()
{
    // Taken from the source tree, so the accuracy means something only while these 45 lines read
    // as they do in the picture.
    QFile file(QStringLiteral(FLOATCAP_SOURCE_DIR "/LICENSE"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll())
        .split(QLatin1Char('\n'))
        .mid(0, 45)
        .join(QLatin1Char('\n'));
}

// The lines of zlib.h that the dark code editor of desk4k.png shows.
QString editorText()
{
    QFile file(QStringLiteral("/usr/include/zlib.h"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll())
        .split(QLatin1Char('\n'))
        .mid(199, 71)
        .join(QLatin1Char('\n'));
}

// Each line's words joined by single spaces, no empty lines: what accuracy is counted on.
QString normalised(const QString &text)
{
    // simplified() trims a line and makes each run of spaces one, so indentation and column gaps
    // cost no accuracy. Line breaks between non-empty lines stay and do count.
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines.join(QLatin1Char('\n'));
}

// Levenshtein distance: the fewest characters to insert, drop or replace to turn a into b; "l0g"
// and "log" are 1 apart. Only two rows of the table are kept, so memory grows with b alone, while
// time grows with the product of both lengths.
int editDistance(const QString &a, const QString &b)
{
    std::vector<int> previous(b.size() + 1), current(b.size() + 1);
    // Row 0: from an empty text, the first j characters of b take j insertions.
    for (int j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (int j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1,
                                   previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        // The finished row becomes `previous`, which is why the result is read from there; if a is
        // empty it still holds row 0 and gives b's length.
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// Errors as a share of the known text. One wrong character in the 67 of the first UI line gives 1
// - 1/67, about 98.5 %, already under the 99.5 % goal. A reading much longer than the known text
// can go below 0. The floor of 1 avoids dividing by zero.
double accuracy(const QString &read, const QString &known)
{
    const QString a = normalised(read), b = normalised(known);
    return 1.0 - double(editDistance(a, b)) / double(std::max<qsizetype>(1, b.size()));
}

// `field` includes the colon: for "VmRSS:   12345 kB" the name is cut off, the rest trimmed, and
// the first word, 12345, returned. 0 if the file or the field is not there.
long statusKb(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return 0;
}

// The languages travel through the settings, since read() hands over the picture alone. main
// points the settings at a temporary folder first.
void useLanguages(const QString &languages)
{
    Settings::setText(Settings::Key::OcrLanguages, languages);
}

struct Timed
{
    QString text;
    double ms = 0;
};

Timed read(const QImage &picture)
{
    QElapsedTimer timer;
    timer.start();
    // result() waits for the reading to finish, so the time covers all of it, from the call to the
    // text.
    const ocr::Reading reading = ocr::readText(picture).result();
    return {reading.text, timer.nsecsElapsed() / 1e6};
}

// The yardstick: the `tesseract` command on the same picture, as a user runs it, with its
// default page layout; the time of the whole process.
Timed readWithCommand(const QImage &picture, const QString &languages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    // Saved before the timer starts: writing the PNG is no part of the command's time, though
    // reading it back is.
    if (!picture.save(path))
        return {};
    QElapsedTimer timer;
    timer.start();
    // "-" as the output name makes the command write its text to standard output, where r.out
    // picks it up.
    const testsupport::Result r = testsupport::run(
        QStringLiteral("tesseract"), {path, QStringLiteral("-"), QStringLiteral("-l"), languages});
    const double ms = timer.nsecsElapsed() / 1e6;
    // A failed run yields no text and 0 ms.
    if (r.exitCode != 0)
        return {};
    return {QString::fromUtf8(r.out), ms};
}

// Needs at least one value. For an even count it takes the upper of the two middle ones: of 4
// values, the third.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // The memory thresholds floatcap's own main sets, so that what the engine keeps is as there.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
    // The benchmark's languages go to a settings file of its own.
    QTemporaryDir config;
    // Has to come before anything reads the settings, or useLanguages would write to the user's
    // own file.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QGuiApplication app(argc, argv);
    if (!ocr::isAvailable()) {
        fprintf(stderr, "bench_ocr: install %s\n", qPrintable(ocr::requiredPackage()));
        return 1;
    }
    const int rounds = argc > 1 ? atoi(argv[1]) : 5;

    using testsupport::textPicture;
    const QString sans = QStringLiteral("DejaVu Sans"), mono = QStringLiteral("DejaVu Sans Mono");
    const QSize line(760, 90);
    std::vector<Fixture> fixtures;
    const QColor ink(0x20, 0x20, 0x20);
    // Ten fixtures, the five sizes at 96 DPI and then at 192. They have to stay first and in this
    // order, because the one-line timing below takes fixtures[2] as the 12 px line at 96 DPI.
    for (int ratio = 1; ratio <= 2; ++ratio)
        for (int size = 10; size <= 14; ++size) {
            const QString text = kUiLines[size - 10];
            fixtures.push_back({QStringLiteral("UI line, %1 DPI, %2 px").arg(96 * ratio).arg(size),
                                textPicture({text}, sans, size, ink, Qt::white, ratio, line),
                                text});
        }
    fixtures.push_back(
        {QStringLiteral("dark terminal, mono 12 px"),
         textPicture(kTerminal, mono, 12, QColor(0xd0, 0xd0, 0xd0), QColor(0x1e, 0x1e, 0x1e)),
         kTerminal.join(QLatin1Char('\n'))});
    // The same terminal in a light theme, to compare.
    fixtures.push_back({QStringLiteral("light terminal, mono 12 px"),
                        textPicture(kTerminal, mono, 12, ink, Qt::white),
                        kTerminal.join(QLatin1Char('\n'))});
    {
        // The dark terminal in a light window, with a line of UI text above and below.
        QStringList lines = {kUiLines[0]};
        // Twelve empty lines, four more than the terminal has, leave room for the panel between
        // the two lines of text.
        for (int i = 0; i < kTerminal.size() + 4; ++i)
            lines << QString();
        lines << kUiLines[1];
        QImage page = textPicture(lines, sans, 12, ink, Qt::white);
        const QImage panel =
            textPicture(kTerminal, mono, 12, QColor(0xd0, 0xd0, 0xd0), QColor(0x1e, 0x1e, 0x1e));
        // The temporary painter ends with this statement, so the page is complete before it is
        // copied into the fixture.
        QPainter(&page).drawImage(0, (page.height() - panel.height()) / 2, panel);
        fixtures.push_back(
            {QStringLiteral("dark terminal in a light window"), page,
             QStringList{kUiLines[0], kTerminal.join(QLatin1Char('\n')), kUiLines[1]}.join(
                 QLatin1Char('\n'))});
    }
    fixtures.push_back({QStringLiteral("German paragraph, 13 px"),
                        textPicture(kGerman, sans, 13, ink, Qt::white),
                        kGerman.join(QLatin1Char('\n')), QStringLiteral("deu+eng")});
    const QImage desk4k(fixturePath(QStringLiteral("desk4k.png")));
    // The rectangle cuts out the document window alone; it belongs with the 45 lines of
    // licenceStart() and has to change with them.
    if (!desk4k.isNull())
        fixtures.push_back({QStringLiteral("desk4k.png document window"),
                            desk4k.copy(2200, 180, 1500, 1000), licenceStart()});
    if (!desk4k.isNull())
        // Beyond the goal: code, whose underscores the engine tends to drop.
        fixtures.push_back({QStringLiteral("desk4k.png dark code editor (no goal)"),
                            desk4k.copy(130, 124, 1350, 1266), editorText(), QStringLiteral("eng"),
                            false});
    else
        fprintf(stderr, "bench_ocr: no %s\n",
                qPrintable(fixturePath(QStringLiteral("desk4k.png"))));
    const QImage desk1080(fixturePath(QStringLiteral("desk1080.png")));
    // What the user's time is measured against, in the same run.
    const QStringList yardsticks = {QStringLiteral("desk4k.png document window"),
                                    QStringLiteral("desk4k.png dark code editor (no goal)")};

    // Taken after all pictures are built and loaded, so that their memory is in both figures and
    // drops out of the difference.
    const long before = statusKb("VmRSS:");
    printf("| fixture | size | accuracy | first (ms) | warm median (ms) |\n"
           "|---|---|---|---|---|\n");
    QString languages;
    double worst = 1;
    bool sharpExact = true;
    for (const Fixture &fixture : fixtures) {
        // Set only when it changes; the empty start value makes the first fixture set it too.
        if (fixture.languages != languages)
            useLanguages(languages = fixture.languages);
        // Timed apart from the warm rounds, since it may carry the cost of loading a language. The
        // accuracy is counted on this reading.
        const Timed first = read(fixture.picture);
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i)
            times.push_back(read(fixture.picture).ms);
        const double score = accuracy(first.text, fixture.text);
        if (fixture.underGoal)
            worst = std::min(worst, score);
        // The score is exactly 1 only with an edit distance of 0, so one wrong character is enough
        // to lose "exact".
        if (fixture.name.contains(QLatin1String("192 DPI")) && score < 1)
            sharpExact = false;
        printf("| %s | %dx%d | %.2f %% | %.0f | %.0f |\n", qPrintable(fixture.name),
               fixture.picture.width(), fixture.picture.height(), 100 * score, first.ms,
               median(times));
        if (qEnvironmentVariableIsSet("BENCH_OCR_SHOW"))
            printf("%s\n", qPrintable(first.text));
        if (yardsticks.contains(fixture.name)) {
            std::vector<double> commandTimes;
            QString commandText;
            // Each round starts a new process, so the command pays for its start-up every time,
            // unlike the warm readings above. The text scored is that of the last round.
            for (int i = 0; i < rounds; ++i) {
                const Timed command = readWithCommand(fixture.picture, fixture.languages);
                commandTimes.push_back(command.ms);
                commandText = command.text;
            }
            printf("| the same, `tesseract` command | | %.2f %% | | %.0f |\n",
                   100 * accuracy(commandText, fixture.text), median(commandTimes));
        }
    }
    printf("\nworst accuracy %.2f %% (goal 99.5 %%), 192 DPI lines %s (goal: exact)\n", 100 * worst,
           sharpExact ? "exact" : "NOT exact");

    // Without desk4k.png the German paragraph is the last fixture and leaves deu+eng set.
    useLanguages(QStringLiteral("eng"));
    std::vector<double> lineTimes; // the 12 px line at 96 DPI, 760x90
    // At least five rounds, so that one slow reading after the change of language does not decide
    // the median.
    for (int i = 0; i < std::max(rounds, 5); ++i)
        lineTimes.push_back(read(fixtures[2].picture).ms);
    printf("760x90 line, warm engine: median %.0f ms (goal 150 ms)\n", median(lineTimes));
    if (!desk1080.isNull()) {
        // Not timed: it takes the cost of the first reading at this size out of the rounds below.
        read(desk1080);
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i)
            times.push_back(read(desk1080).ms);
        std::vector<double> commandTimes;
        for (int i = 0; i < rounds; ++i)
            commandTimes.push_back(readWithCommand(desk1080, QStringLiteral("eng")).ms);
        printf("full 1080p screen (desk1080.png): median %.0f ms (goal 1000 ms); the `tesseract` "
               "command %.0f ms\n",
               median(times), median(commandTimes));
    }
    const long idle = statusKb("VmRSS:");
    // /proc gives kB, hence the division by 1024. The peak is that of the whole process, pictures
    // included, not of the engine alone.
    printf("resident memory: %.0f MB before the first reading, %.0f MB idle after them, "
           "%.0f MB kept by the engine (goal 100 MB); peak %.0f MB\n",
           before / 1024.0, idle / 1024.0, (idle - before) / 1024.0, statusKb("VmHWM:") / 1024.0);
    return 0;
}
