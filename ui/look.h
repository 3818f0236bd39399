#pragma once

#include "ui/linklabel.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPalette>
#include <QPoint>
#include <QSize>

class QAbstractButton;
class QPushButton;
class QWidget;

// The look of the hand-built windows: their colours by the role each plays, how a widget takes
// a colour, the link labels, and where a window opens.
namespace ui
{

namespace colour
{
// The wizard's pages, the frame's document area and the About box's description.
inline constexpr QColor kPage(22, 132, 209);
// The frame's bands, the About box and the exit screen.
inline constexpr QColor kWindow(255, 255, 255);
// Plain text on a light ground, and what is typed into a box.
inline constexpr QColor kText(0, 0, 0);
// The frame's links.
inline constexpr QColor kLink(0, 0, 255);
// The maker's offers: in the About box and the exit screen's invitation.
inline constexpr QColor kOffer(0, 0, 192);
// The exit screen's frames.
inline constexpr QColor kPanel(0, 0, 128);
// Page titles, and the exit screen's link on its navy frame.
inline constexpr QColor kTitle(255, 255, 0);
// On the wizard's blue pages: the page texts, the welcome, the sun signs and planets, the
// options, and the report box's ground.
inline constexpr QColor kPageText(0, 255, 0);
inline constexpr QColor kWelcome(224, 224, 224);
inline constexpr QColor kAstrology(192, 255, 255);
inline constexpr QColor kOption(255, 255, 255);
inline constexpr QColor kReport(192, 255, 255);
} // namespace colour

// One palette role of a widget; the others keep the desktop's colours.
void setRole(QWidget *w, QPalette::ColorRole role, const QColor &c);
// The widget paints its own ground in `c`; its buttons and boxes keep their colours.
void fill(QWidget *w, const QColor &c);
// Ground and text colour of a widget, its buttons and boxes included. An opaque ground also
// turns on autoFillBackground; a transparent one lets the parent show through.
void setBackground(QWidget *w, const QColor &c);
void setTransparentBackground(QWidget *w);
void setForeground(QWidget *w, const QColor &c);

// A link label named `name`, in the given font and colour, on a transparent ground.
LinkLabel *link(QWidget *parent, const char *name, const QString &caption, const QFont &font,
                const QColor &colour);
// The same, followed to `onClick` of `receiver`.
template <typename Receiver>
LinkLabel *link(QWidget *parent, const char *name, const QString &caption, const QFont &font,
                const QColor &colour, Receiver *receiver, void (Receiver::*onClick)())
{
    LinkLabel *l = link(parent, name, caption, font, colour);
    QObject::connect(l, &LinkLabel::clicked, receiver, onClick);
    return l;
}

// A push button as on Windows: Enter presses it while it has the focus, as Space does, and its
// access key presses it at once rather than after Qt's short animation, so that keys typed
// ahead (Alt+N, Alt+N...) each reach the button in front when they are read.
void pressByKeyboard(QPushButton *button);
// An access key's press at once, for a button of any kind.
void pressAtOnce(QAbstractButton *button);

// The frame the desktop draws around a window, taken from a window of the program already on
// the screen; none before the first is shown.
QMargins windowFrame();

// The most a window's inside may take of the primary screen's available area, its frame
// around it.
QSize roomOnScreen();

// Where a window of `size` (its inside) opens centred on the primary screen, kept on its
// available area with its frame.
QPoint centredOnScreen(const QSize &size);
// Moves a top-level window there.
void centreOnScreen(QWidget *window);

// Makes `window` a window of `size` whose controls stand at fixed places on the widget returned.
// Where the screen has less room, the window takes what there is and scroll bars reach the rest.
QWidget *fixedClient(QWidget *window, const QSize &size);

} // namespace ui
