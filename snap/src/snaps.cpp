// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/snaps.h"

#include "snap/snapwindow.h"

#include <ocr/textreader.h>
#include <platform/session.h>

#include <QColor>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

#include <memory>

namespace {

// The snap's context menu. Every item goes to the snap window; the text after the tab is
// the key that does the same, shown only (the window handles the keys itself).
struct MenuItem
{
    const char *text; // nullptr: a separator
    // Written in Qt's portable form, which buildMenu() parses; nullptr where no key is shown.
    const char *keys;
    void (SnapWindow::*action)();
    // The untranslated name, which buildMenu() also compares to tell where a submenu begins;
    // nullptr puts the item in the menu itself.
    const char *submenu = nullptr;
    // Checked while this holds of the snap; nullptr: no check mark.
    bool (*checked)(const SnapWindow &) = nullptr;
};

// The margin of half a percent absorbs floating-point rounding: 0.9 marks 90%, while 0.85 marks
// nothing. The percentage is a template argument because `checked` is a plain function pointer and
// cannot carry a value with it.
template <int percent> bool opacityIs(const SnapWindow &w)
{
    return qAbs(w.chosenOpacity() - percent / 100.0) < 0.005;
}

// The order here is the order shown. Fields go by position, so an item with a check mark but no
// submenu has to spell out nullptr for the submenu. Items of one submenu must stay together, or
// buildMenu() would open a second one of the same name. QT_TRANSLATE_NOOP only marks the texts for
// translation; they are looked up when the menu is built.
const MenuItem kMenu[] = {
    {QT_TRANSLATE_NOOP("SnapMenu", "Copy"), "Ctrl+C", &SnapWindow::execCopy},
    {QT_TRANSLATE_NOOP("SnapMenu", "Copy Text"), "Ctrl+Shift+C", &SnapWindow::execCopyText},
    {QT_TRANSLATE_NOOP("SnapMenu", "Cut"), "Ctrl+X", &SnapWindow::execCut},
    {QT_TRANSLATE_NOOP("SnapMenu", "Save..."), "Ctrl+S", &SnapWindow::execSave},
    {QT_TRANSLATE_NOOP("SnapMenu", "Quick Save"), "Ctrl+Shift+S", &SnapWindow::execQuickSave},
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("SnapMenu", "Zoom In"), "Ctrl++", &SnapWindow::execLarge},
    {QT_TRANSLATE_NOOP("SnapMenu", "Zoom Out"), "Ctrl+-", &SnapWindow::execSmall},
    {QT_TRANSLATE_NOOP("SnapMenu", "Original Size"), "Ctrl+0", &SnapWindow::execOrigin},
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("SnapMenu", "Afloat"), "Ctrl+A", &SnapWindow::execAfloat, nullptr,
     [](const SnapWindow &w) { return w.isAfloat(); }},
    {QT_TRANSLATE_NOOP("SnapMenu", "Not Afloat"), nullptr, &SnapWindow::execNAfloat},
    {QT_TRANSLATE_NOOP("SnapMenu", "Shadow"), "Ctrl+*", &SnapWindow::execShadow, nullptr,
     [](const SnapWindow &w) { return w.isWindowShadow(); }},
    {QT_TRANSLATE_NOOP("SnapMenu", "100%"), nullptr, &SnapWindow::execOpaq100,
     QT_TRANSLATE_NOOP("SnapMenu", "Opacity"), &opacityIs<100>},
    {QT_TRANSLATE_NOOP("SnapMenu", "90%"), nullptr, &SnapWindow::execOpaq90,
     QT_TRANSLATE_NOOP("SnapMenu", "Opacity"), &opacityIs<90>},
    {QT_TRANSLATE_NOOP("SnapMenu", "80%"), nullptr, &SnapWindow::execOpaq80,
     QT_TRANSLATE_NOOP("SnapMenu", "Opacity"), &opacityIs<80>},
    {QT_TRANSLATE_NOOP("SnapMenu", "50%"), nullptr, &SnapWindow::execOpaq50,
     QT_TRANSLATE_NOOP("SnapMenu", "Opacity"), &opacityIs<50>},
    {QT_TRANSLATE_NOOP("SnapMenu", "30%"), nullptr, &SnapWindow::execOpaq30,
     QT_TRANSLATE_NOOP("SnapMenu", "Opacity"), &opacityIs<30>},
    {QT_TRANSLATE_NOOP("SnapMenu", "Rotate Clockwise"), "Ctrl+R", &SnapWindow::execRotateClockwise,
     QT_TRANSLATE_NOOP("SnapMenu", "Rotate")},
    {QT_TRANSLATE_NOOP("SnapMenu", "Rotate Counter-Clockwise"), "Ctrl+Shift+R",
     &SnapWindow::execRotateCounterClockwise, QT_TRANSLATE_NOOP("SnapMenu", "Rotate")},
    {QT_TRANSLATE_NOOP("SnapMenu", "Flip Horizontally"), "Ctrl+Shift+H",
     &SnapWindow::execFlipHorizontal, QT_TRANSLATE_NOOP("SnapMenu", "Rotate")},
    {QT_TRANSLATE_NOOP("SnapMenu", "Flip Vertically"), "Ctrl+Shift+V",
     &SnapWindow::execFlipVertical, QT_TRANSLATE_NOOP("SnapMenu", "Rotate")},
    {QT_TRANSLATE_NOOP("SnapMenu", "Shrink"), "Ctrl+T", &SnapWindow::execShrink, nullptr,
     [](const SnapWindow &w) { return w.isShrunk(); }},
    {QT_TRANSLATE_NOOP("SnapMenu", "Click Through"), "Ctrl+L", &SnapWindow::execClickThrough,
     nullptr, [](const SnapWindow &w) { return w.isClickThrough(); }},
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("SnapMenu", "Mark Up"), "Ctrl+E", &SnapWindow::execMarkUp, nullptr,
     [](const SnapWindow &w) { return w.isMarkingUp(); }},
    {QT_TRANSLATE_NOOP("SnapMenu", "Revert to Original"), nullptr, &SnapWindow::execRevert},
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("SnapMenu", "Close"), "Ctrl+W", &SnapWindow::execClose},
    {QT_TRANSLATE_NOOP("SnapMenu", "Close Other Snaps"), nullptr, &SnapWindow::execCloseOthers},
};

// Turns kMenu into a menu whose parent is the window, so it is deleted with the window and callers
// must not delete it. Texts are translated once, here.
QMenu *buildMenu(SnapWindow *window)
{
    auto *menu = new QMenu(window);
    // Items of one submenu follow each other.
    QMenu *submenu = nullptr;
    const char *submenuName = nullptr;
    for (const MenuItem &item : kMenu) {
        if (!item.text) {
            menu->addSeparator();
            continue;
        }
        QMenu *into = menu;
        if (item.submenu) {
            // The first of the five opacity items opens the submenu and the other four find its
            // name already set. The text is compared, not the pointer, since equal literals need
            // not share an address.
            if (!submenuName || qstrcmp(submenuName, item.submenu) != 0) {
                submenu = menu->addMenu(QCoreApplication::translate("SnapMenu", item.submenu));
                submenuName = item.submenu;
            }
            into = submenu;
        }
        QString text = QCoreApplication::translate("SnapMenu", item.text);
        // The key goes through QKeySequence to be spelled as the platform does. It is only text
        // after a tab, so no shortcut is registered that could compete with the window's own key
        // handling.
        if (item.keys)
            text += QLatin1Char('\t') +
                    QKeySequence(QString::fromLatin1(item.keys)).toString(QKeySequence::NativeText);
        QAction *action = into->addAction(text);
        QObject::connect(action, &QAction::triggered, window, item.action);
        // Without text recognition the item stays visible but greyed, and its tooltip names the
        // package to install.
        if (item.action == &SnapWindow::execCopyText && !ocr::isAvailable()) {
            action->setEnabled(false);
            action->setToolTip(
                QCoreApplication::translate("SnapMenu", "Reading text needs the package %1.")
                    .arg(ocr::requiredPackage()));
            // A QMenu keeps its items' tooltips hidden unless told otherwise, and the reason for
            // the greyed item would go unseen.
            menu->setToolTipsVisible(true);
        }
        if (item.checked) {
            action->setCheckable(true);
            // The marks show the snap's state as the menu opens.
            QObject::connect(into, &QMenu::aboutToShow, action, [action, window, &item] {
                // A click flips a checkable action by itself, whatever the snap then does, so the
                // mark is read afresh at each opening of the menu or submenu that holds it. `item`
                // refers into kMenu, which outlives every menu, so holding it by reference is
                // sound.
                action->setChecked(item.checked(*window));
            });
        }
    }
    return menu;
}

// Takes over the window and gives back either a snap or a refusal. A window that could not load is
// deleted on return, so its refusal is read while it still exists, and the result then has neither
// window nor menu.
Snaps withMenu(std::unique_ptr<SnapWindow> window)
{
    if (!window->isLoaded())
        return Snaps{nullptr, nullptr, window->refusal()};
    Snaps snaps;
    snaps.cmenu = buildMenu(window.get());
    // Given up only after the menu is built: until then the unique_ptr would still delete the
    // window. From here on the caller holds a plain pointer.
    snaps.window = window.release();
    return snaps;
}

// Every snap's window settings; the frame comes between them and the showing.
void prepare(SnapWindow *w, bool hasShadow)
{
    // Nothing owns the window once withMenu() has released it, so it is set to be released when it
    // closes.
    w->setReleasedWhenClosed(true);
    w->setDisplaysWhenScreenProfileChanges(true);
    w->setBackgroundColor(Qt::transparent);
    w->setOpaque(false);
    w->setHasShadow(hasShadow);
    w->setCollectionBehavior(CanJoinAllSpaces | Managed | Stationary);
    w->setMovableByWindowBackground(true);
}

// Comes once the frame is settled, so that the snap does not appear in one place and then jump to
// another. Every snap is put on the floating level here, whatever it had before.
void show(const Snaps &snaps)
{
    SnapWindow *w = snaps.window;
    w->makeKeyAndOrderFront(w);
    w->setLevel(windowLevelForKey(WindowLevelKey::Floating));
    w->setMenu(snaps.cmenu);
}

} // namespace

// Stops after loading: the window has its menu built but is neither prepared nor shown. Any origin
// other than File opens as New. Callers must test `window` for null before using it.
Snaps loadSnaps(const QString &path, SnapOrigin origin)
{
    return withMenu(std::make_unique<SnapWindow>(
        path, origin == SnapOrigin::File ? SnapWindow::Opening::Opened : SnapWindow::Opening::New));
}

// Loads, prepares, places and shows, in that order. When the picture is refused, the result of
// loadSnaps() is passed on with the refusal in it.
Snaps openSnap(const QString &path, bool hasShadow, SnapOrigin origin, int cascade,
               const PicturePlacement &placement)
{
    const Snaps snaps = loadSnaps(path, origin);
    if (!snaps.window)
        return snaps;
    prepare(snaps.window, hasShadow);
    if (isWaylandSession())
        snaps.window->placeWithoutX11Pointer(placement);
    // Comes after the Wayland placement because it shifts the frame found at that point. Zero
    // leaves the snap where it is.
    if (cascade > 0) {
        // Desktop coordinates: y grows upward.
        const QRectF frame = snaps.window->frame();
        // With a cascade of 2 the snap goes two steps right and two steps down, down being the
        // negative y. topLeft() is the corner with the smallest y, which is the origin that
        // setFrameOrigin() takes.
        snaps.window->setFrameOrigin(frame.topLeft() +
                                     QPointF(cascade * kCascadeStep, -cascade * kCascadeStep));
    }
    show(snaps);
    return snaps;
}

// Builds the window from the capture's picture as well as its path, and has no cascade; the rest
// follows the other openSnap().
Snaps openSnap(const Capture &capture)
{
    const Snaps snaps = withMenu(std::make_unique<SnapWindow>(capture.picture, capture.path));
    if (!snaps.window)
        return snaps;
    prepare(snaps.window, capture.hasShadow);
    if (isWaylandSession())
        snaps.window->placeWithoutX11Pointer(capture.placement);
    show(snaps);
    return snaps;
}

// Opens the file again and puts the kept look back on it. The look is applied before show(),
// except for the afloat state, so the snap does not first appear with a default one.
Snaps reopenSnap(const QString &path, const SnapLook &look)
{
    const Snaps snaps = withMenu(std::make_unique<SnapWindow>(path, SnapWindow::Opening::Reopened));
    if (!snaps.window)
        return snaps;
    prepare(snaps.window, look.shadow);
    // Turned first: the kept frame is the turned picture's.
    snaps.window->setOrientation(look.orientation);
    snaps.window->zoomTo(look.frame);
    snaps.window->setShrunk(look.shrunk);
    snaps.window->setClickThrough(look.clickThrough, false);
    snaps.window->setChosenOpacity(look.opacity);
    show(snaps);
    // Left until after show(), which sets the floating level for every snap and could otherwise
    // undo a kept state of not afloat.
    snaps.window->doAfloat(look.afloat, false);
    return snaps;
}
