// SPDX-License-Identifier: GPL-3.0-or-later
#include "markuptoolbar.h"

#include <platform/swayipc.h>

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace markup {

namespace {

// Builds the markup bar, a frameless tool window whose row of buttons reports choices through
// signals and changes no markup itself. The constructor makes the buttons from the tables below,
// with the tool and colour icons painted in code, and ties each button to a signal. State flows
// the other way through showTool, showColour and setUndoable, which the owner calls after acting
// on a choice, so the checked buttons follow the owner's state. placeBeside works out a spot next
// to the snap that stays on the screen. Keys the bar does not use for its own navigation are
// handed on through keyPressed.
constexpr int kIconSide = 20;
// Between the snap and the bar, in points.
constexpr int kGap = 6;

// One row of the tool table. The key here only feeds the tool tip and binds nothing; toolForKey in
// snapmarkup.cpp does the mapping, so a changed letter has to be changed in both places.
struct ToolButton
{
    Tool tool;
    const char *name;
    const char *key;
};

// Row order is button order on the bar. QT_TRANSLATE_NOOP only marks the names for translation;
// the constructor looks them up with tr(), which needs the same "markup::Toolbar" context.
const ToolButton kTools[] = {
    {Tool::Select, QT_TRANSLATE_NOOP("markup::Toolbar", "Select"), "V"},
    {Tool::Pen, QT_TRANSLATE_NOOP("markup::Toolbar", "Pen"), "P"},
    {Tool::Highlighter, QT_TRANSLATE_NOOP("markup::Toolbar", "Highlighter"), "H"},
    {Tool::Line, QT_TRANSLATE_NOOP("markup::Toolbar", "Line"), "L"},
    {Tool::Arrow, QT_TRANSLATE_NOOP("markup::Toolbar", "Arrow"), "A"},
    {Tool::Rectangle, QT_TRANSLATE_NOOP("markup::Toolbar", "Rectangle"), "R"},
    {Tool::Ellipse, QT_TRANSLATE_NOOP("markup::Toolbar", "Ellipse"), "O"},
    {Tool::Text, QT_TRANSLATE_NOOP("markup::Toolbar", "Text"), "T"},
    {Tool::Marker, QT_TRANSLATE_NOOP("markup::Toolbar", "Numbered Marker"), "N"},
    {Tool::Mosaic, QT_TRANSLATE_NOOP("markup::Toolbar", "Mosaic"), "M"},
};

// Runs parallel to palette(): the constructor indexes it by colour position, so a colour added
// there without a name here would read past the end.
const char *const kColourNames[] = {
    QT_TRANSLATE_NOOP("markup::Toolbar", "Red"),    QT_TRANSLATE_NOOP("markup::Toolbar", "Orange"),
    QT_TRANSLATE_NOOP("markup::Toolbar", "Yellow"), QT_TRANSLATE_NOOP("markup::Toolbar", "Green"),
    QT_TRANSLATE_NOOP("markup::Toolbar", "Blue"),   QT_TRANSLATE_NOOP("markup::Toolbar", "Purple"),
    QT_TRANSLATE_NOOP("markup::Toolbar", "Black"),  QT_TRANSLATE_NOOP("markup::Toolbar", "White"),
};

// Drawn here, so that the bar needs no artwork of its own and reads the same in every theme.
QIcon toolIcon(Tool tool, const QColor &ink)
{
    // 40 by 40 real pixels at a ratio of 2 give a sharp icon on dense screens. The ratio is set
    // before the painter opens, so the drawing below uses coordinates from 0 to 20.
    QPixmap pixmap(kIconSide * 2, kIconSide * 2);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(2);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Spans 4 to 16 both ways, which leaves room for half the pen's width outside the shape.
    const QRectF box(4, 4, kIconSide - 8, kIconSide - 8);
    switch (tool) {
    case Tool::Select: {
        QPainterPath arrow;
        arrow.moveTo(6, 3);
        arrow.lineTo(6, 16);
        arrow.lineTo(9.5, 12.5);
        arrow.lineTo(12, 17);
        arrow.lineTo(14, 16);
        arrow.lineTo(11.5, 11.5);
        arrow.lineTo(16, 11.5);
        arrow.closeSubpath();
        // The arrow's tail is only about 2.2 wide, so the 2-wide pen would fill it in.
        p.setPen(QPen(ink, 1.2));
        p.drawPath(arrow);
        break;
    }
    case Tool::Pen: {
        QPainterPath squiggle;
        squiggle.moveTo(3, 14);
        squiggle.cubicTo(7, 4, 11, 18, 17, 6);
        p.drawPath(squiggle);
        break;
    }
    case Tool::Highlighter:
        // A fixed yellow in place of the ink, with flat ends, to look like a marker stroke.
        p.setPen(QPen(QColor(240, 200, 0), 6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(3, 13), QPointF(17, 7));
        break;
    case Tool::Line:
        p.drawLine(QPointF(4, 16), QPointF(16, 4));
        break;
    case Tool::Arrow:
        p.drawLine(QPointF(4, 16), QPointF(15, 5));
        p.drawLine(QPointF(15, 5), QPointF(9, 5));
        p.drawLine(QPointF(15, 5), QPointF(15, 11));
        break;
    case Tool::Rectangle:
        p.drawRect(box);
        break;
    case Tool::Ellipse:
        p.drawEllipse(box);
        break;
    case Tool::Text: {
        QFont font = QGuiApplication::font();
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, kIconSide, kIconSide), Qt::AlignCenter, QStringLiteral("T"));
        break;
    }
    case Tool::Marker: {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(3, 3, 14, 14));
        QFont font = QGuiApplication::font();
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        // The digit sits on a disc of ink, so it takes the opposite shade: white ink (lightness
        // 255) gets a black digit, black ink (0) a white one.
        p.setPen(ink.lightness() > 128 ? Qt::black : Qt::white);
        p.drawText(QRectF(3, 3, 14, 14), Qt::AlignCenter, QStringLiteral("1"));
        break;
    }
    case Tool::Mosaic:
        p.setPen(Qt::NoPen);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                // Cells alternate like a chessboard: (0, 0) sums to 0 and is grey, (1, 0) sums to
                // 1 and takes the ink. Three cells of 4 fill 4 to 16.
                p.setBrush((x + y) % 2 ? ink : QColor(150, 150, 150));
                p.drawRect(QRectF(4 + x * 4, 4 + y * 4, 4, 4));
            }
        break;
    }
    return QIcon(pixmap);
}

QIcon colourIcon(const QColor &colour)
{
    QPixmap pixmap(kIconSide * 2, kIconSide * 2);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(2);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A half-transparent dark rim keeps the white swatch visible on a light bar. With the circle's
    // edge at 3.5, the 1-wide line covers 3 to 4 exactly at its outermost points.
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(3.5, 3.5, kIconSide - 7, kIconSide - 7));
    return QIcon(pixmap);
}

QString withKey(const QString &name, const QString &key)
{
    //: A tool tip: the tool's name and its key.
    return Toolbar::tr("%1 (%2)").arg(name, QKeySequence(key).toString(QKeySequence::NativeText));
}

} // namespace

// The order matters in three places: kColourNames is matched to it by index, the keys 1 to 8 count
// along it, and the first entry is the fallback for an unreadable setting.
QList<QColor> palette()
{
    return {QColor(0xe5, 0x1c, 0x23), QColor(0xff, 0x98, 0x00), QColor(0xff, 0xeb, 0x3b),
            QColor(0x4c, 0xaf, 0x50), QColor(0x21, 0x96, 0xf3), QColor(0x9c, 0x27, 0xb0),
            QColor(0, 0, 0),          QColor(0xff, 0xff, 0xff)};
}

// The snap is the Qt parent, so the bar is deleted with it although it is a window of its own.
Toolbar::Toolbar(QWidget *snap)
    : QFrame(snap, Qt::Tool | Qt::FramelessWindowHint), tools_(new QButtonGroup(this))
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setAccessibleName(tr("Markup tools"));
    setWindowTitle(tr("Markup tools"));
    // Constructing the layout on this widget installs it, which addButton relies on when it calls
    // layout().
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    const QColor ink = QFrame::palette().color(QPalette::ButtonText);
    for (const ToolButton &tool : kTools) {
        QToolButton *button =
            addButton(tr(tool.name), QString::fromLatin1(tool.key), toolIcon(tool.tool, ink));
        button->setCheckable(true);
        // The tool's number is its id in the group, which lets idClicked turn an id back into a
        // Tool and showTool find the button.
        tools_->addButton(button, int(tool.tool));
    }
    tools_->setExclusive(true);
    connect(tools_, &QButtonGroup::idClicked, this,
            [this](int id) { Q_EMIT toolChosen(Tool(id)); });
    layout->addSpacing(8);
    // Qualified because a plain palette() inside a widget means QWidget::palette().
    const QList<QColor> colours = markup::palette();
    for (int i = 0; i < colours.size(); ++i) {
        QToolButton *button =
            addButton(tr(kColourNames[i]), QString::number(i + 1), colourIcon(colours[i]));
        // Colour buttons stay out of any exclusive group, since a custom colour must be able to
        // leave them all unchecked. A click on the checked one unchecks it until the owner answers
        // with showColour.
        button->setCheckable(true);
        colours_.append(button);
        connect(button, &QToolButton::clicked, this,
                [this, colour = colours[i]] { Q_EMIT colourChosen(colour); });
    }
    QToolButton *custom =
        addButton(tr("Other Colour…"), QStringLiteral("C"), colourIcon(QColor(128, 128, 128, 60)));
    connect(custom, &QToolButton::clicked, this, &Toolbar::customColourAsked);
    layout->addSpacing(8);
    QToolButton *thinner = addButton(tr("Thinner"), QStringLiteral("["), QIcon());
    // With no icon set, a tool button shows its text.
    thinner->setText(QStringLiteral("−"));
    connect(thinner, &QToolButton::clicked, this, [this] { Q_EMIT widthStepped(-1); });
    QToolButton *thicker = addButton(tr("Thicker"), QStringLiteral("]"), QIcon());
    thicker->setText(QStringLiteral("+"));
    connect(thicker, &QToolButton::clicked, this, [this] { Q_EMIT widthStepped(1); });
    layout->addSpacing(8);
    undo_ = addButton(tr("Undo"), QStringLiteral("Ctrl+Z"),
                      style()->standardIcon(QStyle::SP_ArrowBack));
    connect(undo_, &QToolButton::clicked, this, &Toolbar::undoAsked);
    redo_ = addButton(tr("Redo"), QStringLiteral("Ctrl+Shift+Z"),
                      style()->standardIcon(QStyle::SP_ArrowForward));
    connect(redo_, &QToolButton::clicked, this, &Toolbar::redoAsked);
    QToolButton *done = addButton(tr("Done"), QStringLiteral("Ctrl+E"), QIcon());
    done->setText(tr("Done"));
    done->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(done, &QToolButton::clicked, this, &Toolbar::doneAsked);
    // Has to come after both buttons exist, as it dereferences undo_ and redo_.
    setUndoable(false, false);
}

// Appends to the layout, so the order of calls is the order on the bar. The caller adds what
// differs between buttons: checkable state, text and connections.
QToolButton *Toolbar::addButton(const QString &name, const QString &key, const QIcon &icon)
{
    auto *button = new QToolButton(this);
    button->setIcon(icon);
    button->setIconSize(QSize(kIconSide, kIconSide));
    button->setAutoRaise(true);
    button->setToolTip(withKey(name, key));
    button->setAccessibleName(name);
    button->setFocusPolicy(Qt::StrongFocus);
    layout()->addWidget(button);
    return button;
}

// Checking a button from code does not emit idClicked, so showing a tool cannot trigger toolChosen
// again.
void Toolbar::showTool(Tool tool)
{
    if (QAbstractButton *button = tools_->button(int(tool)))
        button->setChecked(true);
}

// Sets each swatch on or off by comparison, so a colour outside the palette clears them all.
void Toolbar::showColour(const QColor &colour)
{
    const QList<QColor> colours = markup::palette();
    for (int i = 0; i < colours_.size(); ++i)
        colours_[i]->setChecked(colours[i] == colour);
}

void Toolbar::setUndoable(bool canUndo, bool canRedo)
{
    undo_->setEnabled(canUndo);
    redo_->setEnabled(canRedo);
}

void Toolbar::placeBeside(const QRect &snap)
{
    // Fits the window to its buttons first, because the height and width used below must be right
    // even before the first show.
    adjustSize();
    const QScreen *screen = QGuiApplication::screenAt(snap.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without a screen the snap's own rectangle is the limit, which puts the bar over the snap.
    const QRect available =
        screen ? screen->availableGeometry() : QRect(snap.topLeft(), snap.size());
    // QRect::bottom() is the last row inside, hence the + 1. A snap from 100 with height 200 has
    // bottom 299, so the bar starts at 306; if a bar of 40 does not fit there, it goes to 100 - 6
    // - 40 = 54.
    QPoint at(snap.left(), snap.bottom() + 1 + kGap);
    if (at.y() + height() > available.bottom() + 1)
        at.setY(snap.top() - kGap - height());
    // Still on the screen when the snap fills it.
    at.setY(std::clamp(at.y(), available.top(),
                       std::max(available.top(), available.bottom() + 1 - height())));
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow. A bar wider than the screen thus starts at its left edge.
    at.setX(std::clamp(at.x(), available.left(),
                       std::max(available.left(), available.right() + 1 - width())));
    move(at);
    // sway centres a floating X11 window and ignores where it asks to be; elsewhere a no-op.
    if (windowHandle() && isVisible())
        swayipc::requestWindowPosition(windowHandle(), at);
}

// Focus goes to the checked tool, wherever it stands in the row. The window is activated first, as
// focus in an inactive window receives no keys.
void Toolbar::takeFocus()
{
    activateWindow();
    if (QAbstractButton *first = tools_->checkedButton())
        first->setFocus(Qt::TabFocusReason);
}

void Toolbar::keyPressEvent(QKeyEvent *event)
{
    // Handled before the forwarding below, because the snap's own Escape would finish a text or
    // end markup mode instead of just moving the keyboard.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F6) {
        Q_EMIT leaveAsked();
        return;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        focusNextPrevChild(event->key() == Qt::Key_Right);
        return;
    }
    // These press or walk the bar's buttons, so they are not forwarded as markup keys.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab ||
        event->key() == Qt::Key_Backtab) {
        QFrame::keyPressEvent(event);
        return;
    }
    // The event lives only for this call, so a receiver needs a direct connection. It may ignore
    // the event to say that the key was not used.
    Q_EMIT keyPressed(event);
}

} // namespace markup
