#include "ui/look.h"

#include "services/desktop.h"
#include "ui/style.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcutEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace ui
{

namespace
{
// In a high-contrast look the desktop's colours stand: the program sets none of its own.
bool desktopColoursOnly()
{
    return services::desktop().highContrast();
}
} // namespace

void setRole(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    if (desktopColoursOnly())
        return;
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

void fill(QWidget *w, const QColor &c)
{
    setRole(w, QPalette::Window, c); // the desktop's ground in high contrast
    w->setAutoFillBackground(true);
}

void setBackground(QWidget *w, const QColor &c)
{
    if (desktopColoursOnly()) {
        w->setAutoFillBackground(true);
        return;
    }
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
    if (desktopColoursOnly())
        return;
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

namespace
{
// Takes over an access key from QAbstractButton, which animates a click for 100 ms and drops a
// second press of the key that comes within it.
class AccessKeyAtOnce : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || event->type() != QEvent::Shortcut ||
            static_cast<QShortcutEvent *>(event)->isAmbiguous() || !button->isEnabled())
            return false;
        // As Qt's animated click: a checkable button takes the focus, a push button leaves it.
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
};
} // namespace

void pressAtOnce(QAbstractButton *button)
{
    static AccessKeyAtOnce *const filter = new AccessKeyAtOnce;
    button->installEventFilter(filter);
}

void pressByKeyboard(QPushButton *button)
{
    // Outside a dialog Qt presses only a default button with Enter.
    button->setAutoDefault(true);
    pressAtOnce(button);
}

QMargins windowFrame()
{
    // A maximized window's frame is thinner than a movable one's: only those are measured.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        if (!w->isVisible() || w->isMinimized() || w->isMaximized() || w->isFullScreen())
            continue;
        const QRect inside = w->geometry();
        const QRect outside = w->frameGeometry();
        if (inside != outside)
            return {inside.left() - outside.left(), inside.top() - outside.top(),
                    outside.right() - inside.right(), outside.bottom() - inside.bottom()};
    }
    // On X11 a window learns its frame only once the manager has framed it: until then it is
    // taken to be a title bar and thin borders, as the style draws them.
    if (services::desktop().windowSystem() == services::WindowSystem::ManagedX11) {
        const int title = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const int border = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        return {border, title + border, border, border};
    }
    return {};
}

QSize roomOnScreen()
{
    const QRect area = services::desktop().availableGeometry();
    const QMargins frame = windowFrame();
    return area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
}

QPoint centredOnScreen(const QSize &size)
{
    const QSize screen = services::desktop().screenSize();
    // The frame's top-left corner: a window is moved by its frame.
    const QMargins frame = windowFrame();
    const QSize outside = size.grownBy(frame);
    return services::placeOnScreen(
        {(screen.width() - outside.width()) / 2, (screen.height() - outside.height()) / 2},
        outside);
}

void centreOnScreen(QWidget *window)
{
    window->move(centredOnScreen(window->size()));
    // Wayland lets no program place its own windows: the compositor chooses.
    if (services::desktop().windowSystem() == services::WindowSystem::Wayland)
        qCInfo(services::lcSkipped)
            << "centring" << window->objectName() << "on the screen: the window system places it";
}

QWidget *fixedClient(QWidget *window, const QSize &size)
{
    auto *scroller = new QScrollArea(window);
    scroller->setObjectName(QStringLiteral("scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // The tab order runs through the controls, not the area around them.
    scroller->setFocusPolicy(Qt::NoFocus);
    // The window's own ground shows through.
    scroller->viewport()->setAutoFillBackground(false);
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(size);
    scroller->setWidget(client);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    window->setFixedSize(size.boundedTo(roomOnScreen()));
    return client;
}

} // namespace ui
