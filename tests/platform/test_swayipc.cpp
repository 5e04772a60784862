// SPDX-License-Identifier: GPL-3.0-or-later
// The sway IPC client against a local server that plays sway: what goes out, and what becomes
// of the replies sway (or something else on its socket) could send.
#include <platform/swayipc.h>
#include <testsupport/desktop.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

// Filled by collect() and emptied by init(). It has to be a global, because a Qt message handler
// is a plain function pointer and carries no state of its own.
QStringList logged;

// Keeps only warnings of one category, so the tests can compare the size of `logged` exactly.
// While this handler is installed, every other message is dropped, not passed on.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && qstrcmp(context.category, "floatcap.platform") == 0)
        logged << message;
}

// The 14 bytes ahead of a payload: six letters, then length and type, four bytes each,
// little-endian on whatever machine runs this. The length is not checked against a payload, which
// lets a test promise more bytes than it sends.
QByteArray header(quint32 length, quint32 type)
{
    QByteArray bytes("i3-ipc");
    char field[4];
    qToLittleEndian(length, field);
    bytes.append(field, 4);
    qToLittleEndian(type, field);
    bytes.append(field, 4);
    return bytes;
}

QByteArray reply(const QByteArray &json)
{
    return header(quint32(json.size()), 0) + json;
}

// Must stay equal to what moveCommand() builds for window 4194321 and the point (745, -3);
// commandFraming() compares the two.
const QByteArray kCommand = "[id=4194321] move absolute position 745 -3";

// sway's end of the socket, talking on the latest connection it accepted.
class FakeSway
{
public:
    explicit FakeSway(const QString &path)
    {
        // A socket file left over at this path would make listen() fail.
        QLocalServer::removeServer(path);
        QVERIFY(server_.listen(path));
    }

    // The next command's bytes, on whichever connection it came.
    QByteArray nextCommand(qsizetype size)
    {
        QByteArray got;
        // The client under test lives in this same thread, so waiting must keep the event loop
        // running; a blocking wait would starve both ends.
        const bool came = QTest::qWaitFor(
            [&] {
                // Takes all waiting connections and ends with the newest. Replacing client_
                // deletes the socket held before, which closes that connection.
                while (QLocalSocket *socket = server_.nextPendingConnection())
                    client_.reset(socket);
                // Reads nothing until the whole command has come, so one that arrives in pieces is
                // not returned cut short.
                if (client_ && client_->bytesAvailable() >= size)
                    got = client_->read(size);
                return !got.isEmpty();
            },
            testsupport::kPatience);
        // Empty after a timeout, so the caller's comparison fails.
        return came ? got : QByteArray();
    }
    // Only after nextCommand() has returned a command: client_ is null until then.
    void send(const QByteArray &bytes)
    {
        client_->write(bytes);
        client_->flush();
    }
    void hangUp() { client_->disconnectFromServer(); }
    bool clientHungUp()
    {
        return QTest::qWaitFor([&] { return client_->state() == QLocalSocket::UnconnectedState; },
                               testsupport::kPatience);
    }

private:
    QLocalServer server_;
    // The server is the Qt parent of this socket. Declared after server_, it is destroyed first
    // and leaves its parent's list; in the other order it would be deleted twice.
    std::unique_ptr<QLocalSocket> client_;
};

} // namespace

class TestSwayIpc : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    // The handler in force before the test, which cleanup() puts back. Both run around each data
    // row as well.
    QtMessageHandler previous_ = nullptr;

    QString socketPath() const { return dir_.filePath(QStringLiteral("sway-ipc.sock")); }

private Q_SLOTS:
    void init()
    {
        logged.clear();
        previous_ = qInstallMessageHandler(collect);
    }
    void cleanup() { qInstallMessageHandler(previous_); }

    void commandFraming()
    {
        if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
            QSKIP("the expected bytes are written for a little-endian machine");
        // Length 4 and type 0, then the payload. The explicit size of 18 is needed because the
        // literal holds zero bytes, at which a plain conversion would stop.
        QCOMPARE(swayipc::frame(swayipc::kRunCommand, "exit"),
                 QByteArray("i3-ipc\x04\0\0\0\0\0\0\0exit", 18));
        QCOMPARE(swayipc::moveCommand(4194321, QPoint(745, -3)), kCommand);
    }

    void splitAndJoinedReplies()
    {
        const QByteArray one = reply(R"([{"success": true}])");
        const QByteArray two = reply(R"([{"success": false, "error": "No matching node."}])");
        // Five bytes end inside the six letters of the magic: a correct beginning must ask for
        // more, not count as unreadable.
        QByteArray buffer = one.left(5);
        swayipc::Message message;
        QCOMPARE(swayipc::takeMessage(buffer, &message), swayipc::Take::NeedMore);
        // Here the header is whole and promises 19 bytes, of which 18 have come.
        buffer = one.left(one.size() - 1);
        QCOMPARE(swayipc::takeMessage(buffer, &message), swayipc::Take::NeedMore);
        // Two replies from one read. Each call takes a single message off the front and leaves the
        // rest in the buffer for the next call.
        buffer = one + two;
        QCOMPARE(swayipc::takeMessage(buffer, &message), swayipc::Take::Message);
        QCOMPARE(message.payload, QByteArray(R"([{"success": true}])"));
        QCOMPARE(swayipc::takeMessage(buffer, &message), swayipc::Take::Message);
        QStringList errors;
        // True means the reply could be read, not that the command worked; a failed command shows
        // in `errors`.
        QVERIFY(swayipc::parseCommandReply(message.payload, &errors));
        QCOMPARE(errors, QStringList{"No matching node."});
        QVERIFY(buffer.isEmpty());
    }

    // Each reply to the first command, then a second command: it must reach the server, on a
    // new connection when the first one was dropped, and its reply be read.
    void replies_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("hangsUp");
        // Text that the single warning must contain; empty means that nothing may be logged.
        QTest::addColumn<QString>("log");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("success") << reply(R"([{"success": true}])") << false << QString() << false;
        QTest::newRow("failure")
            << reply(R"([{"success": false, "error": "Only floating containers can be moved"}])")
            << false << "command failed: Only floating containers can be moved" << false;
        // Nine bytes: the magic and three of the four length bytes. A lost connection alone is no
        // reason for a warning.
        QTest::newRow("server hangs up mid-reply")
            << reply(R"([{"success": true}])").left(9) << true << QString() << true;
        QTest::newRow("not i3-ipc") << QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n") << false
                                    << "unreadable reply" << true;
        // The length is 4294967280, with 64 bytes behind it. The client has to refuse it from the
        // header, as waiting for the rest would never end.
        QTest::newRow("length of 4 GiB")
            << header(0xFFFFFFF0u, 0) + QByteArray(64, '[') << false << "unreadable reply" << true;
        // The framing is right here, so the fault shows only once the payload is parsed.
        QTest::newRow("not JSON") << reply("{{{") << false << "unreadable reply" << true;
        // Valid JSON, but an object where a command reply is an array.
        QTest::newRow("not a command reply")
            << reply(R"({"success": true})") << false << "unreadable reply" << true;
    }
    void replies()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, hangsUp);
        QFETCH(QString, log);
        QFETCH(bool, dropped);
        FakeSway sway(socketPath());
        swayipc::Connection connection(socketPath());
        QSignalSpy replied(&connection, &swayipc::Connection::replied);
        const QByteArray framed = swayipc::frame(swayipc::kRunCommand, kCommand);

        connection.runCommand(kCommand);
        QCOMPARE(sway.nextCommand(framed.size()), framed);
        sway.send(answer);
        if (hangsUp)
            sway.hangUp();
        if (dropped) {
            // When the server itself hung up, this holds without the client doing anything, so the
            // check of isConnected() below is the one that counts for that row.
            QVERIFY(sway.clientHungUp());
            QTRY_VERIFY_WITH_TIMEOUT(!connection.isConnected(), testsupport::kPatience);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(replied.size(), 1, testsupport::kPatience);
        }
        QCOMPARE(logged.size(), log.isEmpty() ? 0 : 1);
        if (!log.isEmpty())
            QVERIFY2(logged.constFirst().contains(log), qPrintable(logged.constFirst()));

        // Rows that drop the connection do not say how often `replied` fired, so the second reply
        // is counted from here.
        const int replies = int(replied.size());
        connection.runCommand("nop");
        const QByteArray second = swayipc::frame(swayipc::kRunCommand, "nop");
        QCOMPARE(sway.nextCommand(second.size()), second);
        sway.send(reply(R"([{"success": true}])"));
        QTRY_COMPARE_WITH_TIMEOUT(replied.size(), replies + 1, testsupport::kPatience);
        // The signal's first argument is the list of errors. Empty here, it shows that nothing of
        // the first answer was carried over.
        QCOMPARE(replied.last().constFirst().toStringList(), QStringList());
    }

    void failuresAreLoggedOnce()
    {
        FakeSway sway(socketPath());
        swayipc::Connection connection(socketPath());
        QSignalSpy replied(&connection, &swayipc::Connection::replied);
        const QByteArray framed = swayipc::frame(swayipc::kRunCommand, kCommand);
        for (int i = 0; i < 3; ++i) {
            connection.runCommand(kCommand);
            QCOMPARE(sway.nextCommand(framed.size()), framed);
            sway.send(reply(R"([{"success": false, "error": "No matching node."}])"));
        }
        // Each failure is still signalled; only the warning is held back when it repeats.
        QTRY_COMPARE_WITH_TIMEOUT(replied.size(), 3, testsupport::kPatience);
        QCOMPARE(replied.last().constFirst().toStringList(), QStringList{"No matching node."});
        QCOMPARE(logged.size(), 1);
    }

    void unreachableSocketIsLoggedOnce()
    {
        swayipc::Connection connection(dir_.filePath(QStringLiteral("no-sway.sock")));
        // A local connect fails at once.
        for (int i = 0; i < 3; ++i) {
            connection.runCommand(kCommand);
            // No event loop runs in between, so the first call must log before it returns, and the
            // next two must add nothing.
            QCOMPARE(logged.size(), 1);
        }
        QVERIFY2(logged.constFirst().contains("cannot reach"), qPrintable(logged.constFirst()));
        QVERIFY(!connection.isConnected());
    }

    // sway started after Floatcap: the next command finds it.
    void socketThatComesLater()
    {
        // The same Connection is used before and after the server exists, so a failed attempt must
        // not keep it from trying again.
        swayipc::Connection connection(socketPath());
        QLocalServer::removeServer(socketPath());
        connection.runCommand(kCommand);
        QCOMPARE(logged.size(), 1);
        FakeSway sway(socketPath());
        const QByteArray framed = swayipc::frame(swayipc::kRunCommand, kCommand);
        connection.runCommand(kCommand);
        QCOMPARE(sway.nextCommand(framed.size()), framed);
    }
};

QTEST_GUILESS_MAIN(TestSwayIpc)
#include "test_swayipc.moc"
