// SPDX-License-Identifier: GPL-3.0-or-later
// Every list of formats outside the code follows the one table: the desktop entry offers to open
// exactly the formats a snap opens from.
#include <imaging/imagecodec.h>

#include <QFile>
#include <QTest>

class TestFormatTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void desktopEntryOpensTheTablesFormats()
    {
        QFile entry(QStringLiteral(FLOATCAP_DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList listed;
        for (const QByteArray &line : entry.readAll().split('\n'))
            if (line.startsWith("MimeType="))
                listed = QString::fromUtf8(line.mid(9)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QStringList expected;
        for (const ImageFormat format : openedImageFormats())
            expected << imageFormatMimeType(format);
        QCOMPARE(listed, expected);
    }
};

QTEST_GUILESS_MAIN(TestFormatTable)
#include "test_formattable.moc"
