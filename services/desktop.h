#pragma once

#include <QDate>
#include <QLocale>
#include <QLoggingCategory>
#include <QPageSize>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Everything the program asks of the desktop goes through this one interface: message
// boxes, the browser, the settings store, the instance lock, the date, random numbers, the
// screen, and the file and print dialogs. The program runs on QtDesktop; tests install a
// FakeDesktop.
namespace services
{

// What a handler skipped because the desktop failed it (the browser, the settings store, the
// file and print dialogs, the window system). Off unless asked for:
// QT_LOGGING_RULES="chirovel.skipped.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcSkipped)

// The window system, where it changes what the program must do itself.
enum class WindowSystem {
    Managed,    // a manager places, maximizes and frames windows (Windows, macOS, offscreen)
    ManagedX11, // the same on X11, where a window learns its frame only once it is framed
    BareX11,    // an X server without a window manager: nobody maximizes or frames a window
    Wayland,    // the compositor places every window; a program cannot
};

enum class MessageIcon { Information, Error };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// What became of a print. A failure names where the printout went (the file printed into, or
// the printer) and the system's reason.
struct Printout {
    enum Status { Cancelled, Printed, Failed };
    Status status = Cancelled;
    QString target;
    QString error;
};

class Desktop
{
public:
    virtual ~Desktop();

    // A modal message box; returns the button the user pressed.
    virtual MessageAnswer showMessage(QWidget *owner, const QString &caption, const QString &text,
                                      MessageIcon icon, MessageButtons buttons) = 0;

    // Hands an address to the default browser without waiting for it. False when the
    // desktop refused it (no browser, no handler); callers are free to ignore that.
    virtual bool openUrl(const QUrl &url) = 0;

    // The per-user store of strings, addressed by application, section and key. A missing
    // key, or a value that is no string (a list, a typed value written by hand), reads as the
    // empty string. False when the store itself cannot be read or written. Neither waits more
    // than a moment.
    virtual bool readSetting(const QString &application, const QString &section, const QString &key,
                             QString *value) = 0;
    virtual bool writeSetting(const QString &application, const QString &section,
                              const QString &key, const QString &value) = 0;

    // Takes the per-user lock named `name` for the rest of the process. False only when another
    // running process of this user on this host holds it; a lock left by a process that no
    // longer runs, or one that proves nothing, is taken over, and where no lock can be made at
    // all the program runs without one.
    virtual bool acquireInstanceLock(const QString &name) = 0;

    virtual QDate today() = 0;
    // The locale whose short date format the program writes and reads dates in.
    virtual QLocale locale() = 0;

    // Seeds the random generator from the clock; random() then draws r with 0 <= r < 1.
    virtual void randomize() = 0;
    virtual double random() = 0;

    // Asked once the application object exists.
    virtual WindowSystem windowSystem() = 0;

    // The longest web address, in bytes, that openUrl() hands on to the browser whole.
    virtual qsizetype longestUrl() = 0;

    // Size of the primary screen in device-independent pixels.
    virtual QSize screenSize() = 0;
    // The part of the primary screen that windows may take (without panels and docks).
    virtual QRect availableGeometry() = 0;

    // Whether the user chose a high-contrast look for the desktop: the program's own colours
    // then give way to the desktop's. Asked once; a change while the program runs is not seen.
    virtual bool highContrast() = 0;

    // The folder the user keeps documents in, where a save starts.
    virtual QString documentsFolder() = 0;

    // A modal save-file dialog opened at `suggestedPath` (folder and file name) that offers
    // `filters` ("PDF (*.pdf)"). `*filter` names the filter selected on entry and, on return,
    // the one the user chose. The dialog itself asks before an existing file is replaced.
    // Returns the chosen path; empty when the user cancelled.
    virtual QString saveFileName(QWidget *owner, const QString &caption,
                                 const QString &suggestedPath, const QStringList &filters,
                                 QString *filter) = 0;

    // A modal open-file dialog in `folder` that offers `filters` ("Photos (*.jpg *.png)").
    // Returns the chosen path; empty when the user cancelled.
    virtual QString openFileName(QWidget *owner, const QString &caption, const QString &folder,
                                 const QStringList &filters) = 0;

    // The print dialog for a document named `documentName` on paper of `paper` unless the user
    // picks another; then the printout, as printOn() makes it. `paint` draws the whole document
    // on the device it is given.
    virtual Printout print(QWidget *owner, const QString &documentName, const QPageSize &paper,
                           const std::function<void(QPagedPaintDevice &)> &paint) = 0;

    // A modal window showing the pages `paint` draws for `documentName` on `paper`, with Print
    // and Close. Prints nothing itself: true when the user chose Print, and the caller prints.
    virtual bool preview(QWidget *owner, const QString &documentName, const QPageSize &paper,
                         const std::function<void(QPagedPaintDevice &)> &paint) = 0;
};

// Where a window of `size` meant to open at `wanted` opens: moved back inside the available
// area where it would stick out, its top-left corner kept on it where it does not fit.
QPoint placeOnScreen(const QPoint &wanted, const QSize &size);

// Prints with `printer` as the print dialog left it. Into a file, the printout goes through a
// temporary file that replaces the file only once it is whole, as a save does; a file that
// cannot be written, or a printer in error, is a failure.
Printout printOn(QPrinter &printer, const std::function<void(QPagedPaintDevice &)> &paint);

// Prints into a PDF file named in `desktop`'s save dialog, offered as `documentName`.pdf in the
// documents folder: Print where no printer can be used.
Printout printToPdfFile(Desktop &desktop, QWidget *owner, const QString &documentName,
                        const QPageSize &paper,
                        const std::function<void(QPagedPaintDevice &)> &paint);

// The desktop in use. Until setDesktop() is called it is the Qt implementation.
Desktop &desktop();
// Installs `d` (not owned); nullptr goes back to the Qt implementation.
void setDesktop(Desktop *d);

} // namespace services
