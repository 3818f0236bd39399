#include "shell/startup.h"

#include "content/identity.h"
#include "services/desktop.h"
#include "shell/endprogram.h"
#include "shell/mdi.h"
#include "shell/updatereminder.h"

#include <QCoreApplication>

namespace shell
{

Mdi *startUp()
{
    ui::Desktop &desktop = ui::desktop();
    if (!desktop.acquireInstanceLock(content::applicationName())) {
        // The running instance is left alone: not restored, not raised.
        desktop.showMessage(
            nullptr, content::programName(),
            //: Shown when the program is started a second time.
            QCoreApplication::translate("Startup", "Application is already running"),
            ui::MessageIcon::Information, ui::MessageButtons::Ok);
        EndProgram();
        return nullptr;
    }

    // Its question comes before any window.
    ShowUpdateReminder();

    auto *frame = new Mdi;
    frame->showMaximized();
    // With no window manager (a bare X server) nobody maximizes it: it takes the screen itself.
    if (desktop.windowSystem() == ui::WindowSystem::BareX11)
        frame->setGeometry(desktop.availableGeometry());
    return frame;
}

} // namespace shell
