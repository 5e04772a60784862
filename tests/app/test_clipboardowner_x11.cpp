// SPDX-License-Identifier: GPL-3.0-or-later
// A program holding the clipboard that never answers, or offers a picture too large to take:
// floatcap goes on serving other requests meanwhile, gives up in a short while with a plain
// sentence, and keeps nothing of a refused picture.
#include "app/singleinstance.h"

#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace testsupport;

namespace {

bool clipboardOwned()
{
    return run(builtProgram(QStringLiteral("selection-owner")), {QStringLiteral("CLIPBOARD")})
               .exitCode == 0;
}

QStringList captureFolderFiles()
{
    const QDir folder(QDir::tempPath() + QStringLiteral("/floatcap-%1").arg(getuid()));
    return folder.entryList(QDir::Files);
}

// The answers of the running floatcap to frames sent at once on one connection, in the order
// they come.
class Connection
{
public:
    explicit Connection(const QList<InstanceRequest> &requests) : expected_(requests.size())
    {
        socket_.connectToServer(*SingleInstance::socketPath());
        if (!socket_.waitForConnected(kPatience))
            return;
        QByteArray frames;
        for (const InstanceRequest &request : requests)
            frames += InstanceProtocol::encode(request);
        socket_.write(frames);
        socket_.flush();
    }
    QByteArray answers(int count)
    {
        waitUntil([&] {
            answers_ += socket_.readAll();
            return answers_.size() >= count || socket_.state() != QLocalSocket::ConnectedState;
        });
        return answers_;
    }

private:
    QLocalSocket socket_;
    int expected_;
    QByteArray answers_;
};

constexpr auto kNoAnswer = "notice: The program holding the clipboard does not answer";

} // namespace

class TestClipboardOwnerX11 : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Program> app_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        forgetFloatcapState();
        // A new snap would take the clipboard from the program that holds it.
        writeFloatcapSettings({{"is_sendclipboard", 0}});
        app_ = std::make_unique<Program>(builtProgram(QStringLiteral("floatcap")), QStringList{});
        QVERIFY2(app_->waitForLog(QStringLiteral("started")), qPrintable(app_->log()));
    }
    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << app_->log().right(3000);
        QVERIFY(app_->isRunning());
        // Close every snap: Close All from the tray menu is not needed, a new start is.
        app_->terminate();
        app_->waitForExit();
        forgetFloatcapState();
        app_ = std::make_unique<Program>(builtProgram(QStringLiteral("floatcap")), QStringList{});
        QVERIFY(app_->waitForLog(QStringLiteral("started")));
        QVERIFY(waitUntil([] { return snapWindows().isEmpty(); }));
    }

    void ownerThatNeverAnswers_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("takes the clipboard and ignores requests") << "silent";
        QTest::newRow("answers TARGETS but never the data") << "targets";
    }
    void ownerThatNeverAnswers()
    {
        QFETCH(QString, mode);
        Program owner(builtProgram(QStringLiteral("clipboard-owner")), {mode});
        QVERIFY(owner.waitForLog(QStringLiteral("owned")));
        QVERIFY(waitUntil(clipboardOwned));
        const QString file = dir_.filePath(QStringLiteral("file.png"));
        QVERIFY(writePng(testPicture(320, 200), file));
        const int toldBefore = app_->countLog(QLatin1String(kNoAnswer));

        // As a user would: the clipboard asked for, and a file sent meanwhile. The file's
        // snap opens while the clipboard's owner keeps floatcap waiting.
        Program clipboard(builtProgram(QStringLiteral("floatcap")),
                          {QStringLiteral("--clipboard")});
        Program second(builtProgram(QStringLiteral("floatcap")), {file});
        QCOMPARE(second.waitForExit(), 0);
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));
        QCOMPARE(clipboard.waitForExit(), 1);
        QVERIFY2(app_->countLog(QLatin1String(kNoAnswer)) == toldBefore + 1,
                 qPrintable(app_->log()));

        // Twenty clipboard requests and a file on one connection, all at once: the file is
        // answered first, the twenty are one reading and one sentence.
        QList<InstanceRequest> requests(20, InstanceRequest{false, {}, true});
        requests << InstanceRequest{false, {file}, false};
        Connection connection(requests);
        QByteArray answers = connection.answers(1);
        QCOMPARE(answers.left(1), QByteArray("k"));
        QVERIFY(waitUntil([] { return snapWindows().size() == 2; }));
        answers = connection.answers(21);
        QCOMPARE(answers, QByteArray("k") + QByteArray(20, 'n'));
        QVERIFY(app_->waitForLog(QStringLiteral("did not answer")));
        QCOMPARE(app_->countLog(QLatin1String(kNoAnswer)), toldBefore + 2);
        QCOMPARE(snapWindows().size(), 2);
    }

    // Refused from its header and its announced size, before the rest is read: nothing is
    // written to the capture folder, and the owner was not asked for more than the start.
    void oversizedPicture_data()
    {
        QTest::addColumn<QStringList>("owner"); // clipboard-owner's arguments; empty: xclip
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("1 GB announced, incrementally")
            << QStringList{"incr", "1000000000", "20000", "20000"} << QByteArray();
        QTest::newRow("40000x30000 in the header of a small one, incrementally")
            << QStringList{"incr", "1048576", "40000", "30000"} << QByteArray();
        QByteArray header("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x9c\x40\0\0\x75\x30\x08\x06\0\0\0",
                          29);
        header += QByteArray(4000, '\0');
        QTest::newRow("40000x30000 in the header, at once") << QStringList{} << header;
    }
    void oversizedPicture()
    {
        QFETCH(QStringList, owner);
        QFETCH(QByteArray, header);
        const QStringList before = captureFolderFiles();
        std::unique_ptr<Program> holder;
        if (owner.isEmpty()) {
            const QString file = dir_.filePath(QStringLiteral("header.png"));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(header);
            out.close();
            holder = std::make_unique<Program>(
                QStringLiteral("xclip"),
                QStringList{"-quiet", "-selection", "clipboard", "-t", "image/png", "-i", file});
            QVERIFY(
                waitUntil([] { return clipboardTargets().contains(QLatin1String("image/png")); }));
        } else {
            holder =
                std::make_unique<Program>(builtProgram(QStringLiteral("clipboard-owner")), owner);
            QVERIFY(holder->waitForLog(QStringLiteral("owned")));
            QVERIFY(waitUntil(clipboardOwned));
        }
        Program clipboard(builtProgram(QStringLiteral("floatcap")),
                          {QStringLiteral("--clipboard")});
        QCOMPARE(clipboard.waitForExit(), 1);
        QVERIFY2(app_->waitForLog(QStringLiteral(
                     "notice: The clipboard's picture is too large for Floatcap to open.")),
                 qPrintable(app_->log()));
        QVERIFY(snapWindows().isEmpty());
        QCOMPARE(captureFolderFiles(), before);
        if (!owner.isEmpty()) {
            const QString said = holder->log();
            const qsizetype at = said.lastIndexOf(QLatin1String("sent "));
            const qint64 sent =
                at < 0 ? 0 : said.mid(at + 5).section(QLatin1Char('\n'), 0, 0).toLongLong();
            QVERIFY2(sent <= 65536, qPrintable(said.right(200)));
        }
    }
};

QTEST_MAIN(TestClipboardOwnerX11)
#include "test_clipboardowner_x11.moc"
