#include "ui/look.h"

#include "services/desktop.h"
#include "ui/guarded.h"
#include "ui/style.h"

#include <QGuiApplication>
#include <QWidget>

namespace ui
{

void setRole(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

void fill(QWidget *w, const QColor &c)
{
    setRole(w, QPalette::Window, c);
    w->setAutoFillBackground(true);
}

void setBackground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setTransparentBackground(QWidget *w)
{
    w->setAutoFillBackground(false);
    w->setAttribute(Qt::WA_TranslucentBackground, false);
}

void setForeground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

LinkLabel *link(QWidget *parent, const char *name, const QString &caption, const QFont &font,
                const QColor &colour)
{
    auto *l = new LinkLabel(caption, parent);
    dressLabel(l, name, font, colour);
    return l;
}

QPoint centredOnScreen(const QSize &size)
{
    const QSize screen = desktop().screenSize();
    return placeOnScreen(
        {(screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2}, size);
}

void centreOnScreen(QWidget *window)
{
    window->move(centredOnScreen(window->size()));
    // Wayland lets no program place its own windows: the compositor chooses.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qCInfo(lcSkipped) << "centring" << window->objectName()
                          << "on the screen: the window system places it";
}

} // namespace ui
