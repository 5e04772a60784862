// SPDX-License-Identifier: GPL-3.0-or-later
// What the test support leaves behind: the clipboard a test filled is free again once the test
// is done with it.
#include <testsupport/desktop.h>

#include <QTest>

using namespace testsupport;

namespace {

bool clipboardOwned()
{
    return run(builtProgram(QStringLiteral("selection-owner")), {QStringLiteral("CLIPBOARD")})
               .exitCode == 0;
}

} // namespace

class TestSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theClipboardIsFreedWhenTheTestIsDoneWithIt()
    {
        {
            const ClipboardText held = setClipboardText(QStringLiteral("for a while"));
            QCOMPARE(clipboardData(QStringLiteral("UTF8_STRING")), QByteArray("for a while"));
        }
        QVERIFY(waitUntil([] { return !clipboardOwned(); }));
    }
};

QTEST_MAIN(TestSupport)
#include "test_support_x11.moc"
