// SPDX-License-Identifier: GPL-3.0-or-later
// A window that takes drops as other programs do and keeps what it was given: the
// text/uri-list and the image/png it received, as files in the folder named on the command
// line. Logs to standard error what happens to it, with its window id once it is shown and
// each point of a drag over it on the screen.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSaveFile>
#include <QWidget>
#include <QWindow>

namespace {

bool keep(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

class DropTarget : public QWidget
{
public:
    explicit DropTarget(QString folder) : folder_(std::move(folder))
    {
        setAcceptDrops(true);
        setWindowTitle(QStringLiteral("drop target"));
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        qInfo() << "drag entered";
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        const QPoint at = mapToGlobal(event->position().toPoint());
        qInfo().noquote() << QStringLiteral("drag at %1,%2").arg(at.x()).arg(at.y());
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
    void dragLeaveEvent(QDragLeaveEvent *) override { qInfo() << "drag left"; }
    void dropEvent(QDropEvent *event) override
    {
        const QMimeData *data = event->mimeData();
        qInfo().noquote()
            << QStringLiteral("offered: %1").arg(data->formats().join(QLatin1Char(' ')));
        const bool kept =
            keep(folder_ + QStringLiteral("/uri-list"),
                 data->data(QStringLiteral("text/uri-list"))) &&
            keep(folder_ + QStringLiteral("/image.png"), data->data(QStringLiteral("image/png")));
        event->setDropAction(Qt::CopyAction);
        event->accept();
        qInfo() << (kept ? "dropped" : "cannot keep the drop");
    }

private:
    QString folder_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    DropTarget target(args[1]);
    target.setGeometry(args[2].toInt(), args[3].toInt(), 300, 300);
    target.show();
    qInfo().noquote()
        << QStringLiteral("drop target window %1").arg(target.windowHandle()->winId());
    return app.exec();
}
