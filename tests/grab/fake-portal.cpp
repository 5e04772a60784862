// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the desktop portal's Screenshot interface on the test's session bus.
//   fake-portal PICTURE RESPONSE [FOLDER]
// Answers every Screenshot call with RESPONSE (0 success, 1 cancelled, 2 ended otherwise) and,
// on success, a copy of PICTURE made then in FOLDER (the temporary folder by default), as
// GNOME's portal makes ~/Screenshot.png; prints the options of each call on standard output. Also
// the notification server, printing each notification and each one taken back.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include <cstdio>

class ScreenshotPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    ScreenshotPortal(QString picture, uint response, QString folder)
        : picture_(std::move(picture)), response_(response), folder_(std::move(folder))
    {}

public Q_SLOTS:
    QDBusObjectPath Screenshot(const QString &parentWindow, const QVariantMap &options,
                               const QDBusMessage &message)
    {
        Q_UNUSED(parentWindow);
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        std::printf("interactive=%d\n", options.value(QStringLiteral("interactive")).toBool());
        std::fflush(stdout);

        QVariantMap results;
        if (response_ == 0) {
            // Like a real portal: a new file of its own, named by URI.
            const QString copy = QDir(folder_).filePath(QStringLiteral("portal-shot.png"));
            QFile::remove(copy);
            QFile::copy(picture_, copy);
            results.insert(QStringLiteral("uri"), QUrl::fromLocalFile(copy).toString());
        }
        QTimer::singleShot(50, this, [path, results, response = response_] {
            QDBusMessage signal = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            signal << response << results;
            QDBusConnection::sessionBus().send(signal);
        });
        return QDBusObjectPath(path);
    }

private:
    QString picture_;
    uint response_;
    QString folder_;
};

// The desktop's notification server, for the visible wait of -T.
class Notifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public Q_SLOTS:
    uint Notify(const QString &appName, uint replacesId, const QString &icon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(appName);
        Q_UNUSED(replacesId);
        Q_UNUSED(icon);
        Q_UNUSED(body);
        Q_UNUSED(actions);
        std::printf("notify %d %s %s\n", timeout,
                    qPrintable(hints.value(QStringLiteral("desktop-entry")).toString()),
                    qPrintable(summary));
        std::fflush(stdout);
        return 7;
    }
    void CloseNotification(uint id)
    {
        std::printf("close %u\n", id);
        std::fflush(stdout);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    QDBusConnection bus = QDBusConnection::sessionBus();
    ScreenshotPortal portal(args[1], args[2].toUInt(),
                            args.size() > 3 ? args[3] : QDir::tempPath());
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
        return 1;
    Notifications notifications;
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications")))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "fake-portal.moc"
