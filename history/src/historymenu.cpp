// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historymenu.h"

#include "keptpicture.h"
#include "log.h"
#include "menuiconstyle.h"
#include "pendingicon.h"
#include "pictureicon.h"

#include <imaging/imagecodec.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <cmath>
#include <memory>

namespace History {

QSize thumbnailSize(QSize picture)
{
    if (picture.isEmpty())
        return {};
    const float width = static_cast<float>(picture.width());
    const float height = static_cast<float>(picture.height());
    const int ratio = static_cast<int>(std::trunc(height / width * 100.0f));
    const QSize thumbnail = ratio < 81
                                ? QSize(100, ratio)
                                : QSize(static_cast<int>(std::trunc(width / height * 80.0f)), 80);
    return thumbnail.expandedTo(QSize(1, 1));
}

QSize fullSizeItemSize(QSize picture, QSize room)
{
    if (picture.isEmpty() || room.isEmpty())
        return {};
    if (picture.width() <= room.width() && picture.height() <= room.height())
        return picture;
    return picture.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QString entryTitle(int number, QSize picture)
{
    return QStringLiteral("%1. (%2x%3)").arg(number).arg(picture.width()).arg(picture.height());
}

QString renumberedTitle(const QString &title, int number)
{
    return QString::number(number) + QLatin1Char('.') + title.section(QLatin1Char('.'), 1, 1);
}

bool isCaptureName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1String("..")) && !name.contains(QChar(0)) &&
           name != QLatin1String(".");
}

bool saveFromHistory(const QString &path, const QByteArray &encodedPicture)
{
    const QImage picture = readPicture(encodedPicture, kKeptOrientation);
    return !picture.isNull() && saveImage(picture, path, ImageFormat::Png);
}

} // namespace History

namespace {

// The two items that the application puts at the end of the menu.
constexpr int kFixedItems = 2;
// Every thumbnail fits a box 100 wide and 80 high.
constexpr int kThumbnailExtent = 100;

QAction *fullSizeItemOf(const QAction *entry)
{
    if (!entry)
        return nullptr;
    const QMenu *original = entry->menu();
    QAction *item = original ? original->actions().value(0) : nullptr;
    return item && item->data().canConvert<KeptPicture>() ? item : nullptr;
}

KeptPicture keptPictureOf(const QAction *fullSizeItem)
{
    return fullSizeItem ? fullSizeItem->data().value<KeptPicture>() : KeptPicture{};
}

// Menus read "&" as a mnemonic; a capture name shows as it is.
QString menuText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString describe(const QObject *object)
{
    QString text;
    QDebug(&text).nospace() << object;
    return text;
}

// The full-size item gets at most half the screen in each direction.
QSize roomForFullSize()
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() / 2 : QSize();
}

// As many pixels as the sharpest screen shows at `logical`, and no more than the picture has.
QSize pixelsFor(QSize logical, QSize picture)
{
    const QSize wanted = (QSizeF(logical) * sharpestScreenRatio()).toSize();
    if (wanted.width() <= picture.width() && wanted.height() <= picture.height())
        return wanted;
    return logical.width() < picture.width() && logical.height() < picture.height()
               ? logical.scaled(picture, Qt::KeepAspectRatio)
               : logical;
}

// Choosing an entry closes the whole menu chain, as choosing any item does.
void closeOpenMenus()
{
    for (QWidget *popup = QApplication::activePopupWidget(); popup;) {
        popup->close();
        QWidget *next = QApplication::activePopupWidget();
        if (next == popup)
            break;
        popup = next;
    }
}

} // namespace

HistoryMenu::HistoryMenu(QMenu *menu, QString captureDirectory, QObject *parent)
    : HistoryMenu(
          menu,
          [folder = std::move(captureDirectory)]() -> std::optional<QString> {
              if (folder.isEmpty())
                  return std::nullopt;
              return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
          },
          parent)
{}

HistoryMenu::HistoryMenu(QMenu *menu, std::function<std::optional<QString>()> captureDirectory,
                         QObject *parent)
    : QObject(parent), menu_(menu), watched_(menu), captureDirectory_(std::move(captureDirectory)),
      style_(new MenuIconStyle(this)), decoders_(new QThreadPool(this))
{
    // Two decodes at a time at most: a 4K capture takes 33 MB while it decodes.
    decoders_->setMaxThreadCount(2);
    if (!menu_)
        return;
    MenuIconStyle::setIconExtent(menu_, kThumbnailExtent);
    menu_->setStyle(style_);
    menu_->setToolTipsVisible(true);
    menu_->installEventFilter(this);
    connect(menu_, &QMenu::hovered, this, [this](QAction *action) {
        dropFullSizePictures(action);
        prepareFullSize(fullSizeItemOf(action));
    });
    connect(menu_, &QMenu::aboutToHide, this, [this] { dropFullSizePictures(); });
}

HistoryMenu::~HistoryMenu()
{
    if (!menu_)
        return;
    // Decodes not started yet are skipped, so the pool finishes at once.
    for (QAction *action : menu_->actions()) {
        delete PendingIcon::of(action);
        if (QAction *fullSizeItem = fullSizeItemOf(action))
            delete PendingIcon::of(fullSizeItem);
    }
    // The menu may outlive this object: give it and its submenus back their own style.
    for (QMenu *original : menu_->findChildren<QMenu *>())
        if (original->style() == style_)
            original->setStyle(nullptr);
    menu_->setStyle(nullptr);
}

bool HistoryMenu::addHistory(const HeldFile &file, const QString &captureName)
{
    if (!menu_ || !History::isCaptureName(captureName))
        return false;
    const QSize size = encodedPictureSize(file.bytes());
    if (size.isEmpty())
        return false;

    auto *original = new QMenu(QStringLiteral("original"), menu_);
    // Once the entry carries this menu, Qt reports the entry's text as the menu's title; the
    // window title keeps the menu's own.
    original->setWindowTitle(QStringLiteral("original"));
    original->setStyle(style_);
    QAction *fullSizeItem = original->addAction(menuText(captureName));
    fullSizeItem->setIconVisibleInMenu(true);
    fullSizeItem->setData(QVariant::fromValue(KeptPicture{file, size, captureName}));
    connect(fullSizeItem, &QAction::triggered, this,
            [this, fullSizeItem] { selectSubHistory(fullSizeItem); });
    connect(original, &QMenu::aboutToShow, this,
            [this, fullSizeItem] { showFullSize(fullSizeItem); });

    const int provisional = static_cast<int>(menu_->actions().size()) + 1;
    auto *entry = new QAction(History::entryTitle(provisional, size), menu_);
    entry->setIconVisibleInMenu(true);
    entry->setMenu(original);
    entry->setToolTip(captureName);
    connect(entry, &QAction::triggered, this, [this, entry] { selectHistory(entry); });
    const QSize thumbnail = History::thumbnailSize(size);
    // Until its thumbnail is decoded the entry holds an empty one of the same size, so the
    // menu opens at once and keeps its layout when the picture arrives.
    QPixmap placeholder(thumbnail);
    placeholder.fill(Qt::transparent);
    entry->setIcon(QIcon(placeholder));
    new PendingIcon(entry, file, thumbnail, pixelsFor(thumbnail, size), decoders_);

    menu_->insertAction(menu_->actions().value(0), entry);
    renumberAndTrim();
    Q_EMIT entriesChanged();
    return true;
}

QList<History::Entry> HistoryMenu::entries() const
{
    QList<History::Entry> entries;
    for (int i = 0; i < entryCount(); ++i) {
        const KeptPicture picture = keptPictureOf(fullSizeItemOf(menu_->actions().value(i)));
        if (!picture.file.isNull())
            entries.append({picture.captureName, picture.file});
    }
    return entries;
}

void HistoryMenu::clearHistory()
{
    if (!menu_)
        return;
    const int n = static_cast<int>(menu_->actions().size());
    if (n - kFixedItems <= 0)
        return;
    // From the bottom entry up to the top one; the fixed items stay.
    for (int i = n - kFixedItems - 1; i >= 0; --i)
        removeEntry(menu_->actions().value(i));
    Q_EMIT entriesChanged();
}

void HistoryMenu::selectHistory(QAction *entry)
{
    QAction *fullSizeItem = fullSizeItemOf(entry);
    if (!fullSizeItem)
        return;
    qCInfo(lcHistory).noquote() << QStringLiteral("item %1,%2,%3,%4")
                                       .arg(describe(entry), entry->text(),
                                            keptPictureOf(fullSizeItem).captureName,
                                            entry->toolTip());
    reopen(fullSizeItem);
}

void HistoryMenu::selectSubHistory(QAction *fullSizeItem)
{
    if (!fullSizeItem || !fullSizeItem->data().canConvert<KeptPicture>())
        return;
    qCInfo(lcHistory).noquote() << QStringLiteral("item %1,%2")
                                       .arg(describe(fullSizeItem),
                                            keptPictureOf(fullSizeItem).captureName);
    reopen(fullSizeItem);
}

bool HistoryMenu::eventFilter(QObject *watched, QEvent *event)
{
    // A menu item with a submenu only opens the submenu when clicked or when Return is
    // pressed on it; an entry opens its capture instead. The submenu still opens on hover
    // and with the Right key.
    if (watched != watched_)
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        QAction *entry = mouse->button() == Qt::LeftButton
                             ? menu_->actionAt(mouse->position().toPoint())
                             : nullptr;
        if (!entry || !entry->isEnabled() || !fullSizeItemOf(entry))
            return false;
        // The menu must still see the release to finish its own click.
        QTimer::singleShot(0, this, [this, entry = QPointer<QAction>(entry)] {
            closeOpenMenus();
            if (entry)
                selectHistory(entry);
        });
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        QAction *entry = menu_->activeAction();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !entry || !entry->isEnabled() ||
            !fullSizeItemOf(entry))
            return false;
        closeOpenMenus();
        selectHistory(entry);
        return true;
    }
    return false;
}

int HistoryMenu::entryCount() const
{
    return menu_ ? static_cast<int>(menu_->actions().size()) - kFixedItems : 0;
}

void HistoryMenu::renumberAndTrim()
{
    // The count is read again before every pass: a removal shortens the list.
    for (int i = 0; i < entryCount(); ++i) {
        QAction *item = menu_->actions().value(i);
        item->setText(History::renumberedTitle(item->text(), i + 1));
        if (i >= historyMax_)
            removeEntry(item);
    }
}

void HistoryMenu::removeEntry(QAction *entry)
{
    if (!entry)
        return;
    const std::unique_ptr<QMenu> original(entry->menu());
    delete entry;
}

void HistoryMenu::reopen(QAction *fullSizeItem)
{
    const KeptPicture picture = keptPictureOf(fullSizeItem);
    // The entry's own title never finds the file; the capture name does, and only as a plain
    // file name in the capture directory.
    if (!History::isCaptureName(picture.captureName))
        return;
    // Never a shared folder: without the private one now, the entry does not open.
    const std::optional<QString> folder = captureDirectory_ ? captureDirectory_() : std::nullopt;
    if (!folder) {
        qCWarning(lcHistory) << "no private capture folder: the entry is not opened";
        return;
    }
    const QString path = *folder + picture.captureName;
    // A link planted under the capture's name would have the picture written where it points.
    if (QFileInfo(path).isSymLink()) {
        qCWarning(lcHistory).noquote() << "the capture's name is a link, not written:" << path;
        return;
    }
    if (open_ && open_(path))
        return;
    History::saveFromHistory(path, picture.file.bytes());
    if (open_)
        open_(path);
}

void HistoryMenu::prepareFullSize(QAction *fullSizeItem)
{
    // Started when the pointer reaches the entry: the submenu opens a moment later.
    if (!fullSizeItem || !fullSizeItem->icon().isNull() || PendingIcon::of(fullSizeItem))
        return;
    const KeptPicture picture = keptPictureOf(fullSizeItem);
    const QSize shown = History::fullSizeItemSize(picture.size, roomForFullSize());
    if (shown.isEmpty())
        return;
    if (auto *original = qobject_cast<QMenu *>(fullSizeItem->parent()))
        MenuIconStyle::setIconExtent(original, qMax(shown.width(), shown.height()));
    new PendingIcon(fullSizeItem, picture.file, shown, pixelsFor(shown, picture.size), decoders_);
}

void HistoryMenu::showFullSize(QAction *fullSizeItem)
{
    prepareFullSize(fullSizeItem);
    if (PendingIcon *pending = PendingIcon::of(fullSizeItem))
        pending->finish();
}

void HistoryMenu::dropFullSizePictures(const QAction *hovered)
{
    // Large pictures live only while their entry is under the pointer or its submenu is open,
    // and none once the menu closes; the file stays held.
    for (QAction *action : menu_->actions()) {
        QAction *fullSizeItem = fullSizeItemOf(action);
        if (!fullSizeItem || (hovered && (action == hovered || action->menu()->isVisible())))
            continue;
        delete PendingIcon::of(fullSizeItem);
        fullSizeItem->setIcon(QIcon());
    }
}
