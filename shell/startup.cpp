#include "shell/startup.h"

#include "content/identity.h"
#include "services/desktop.h"
#include "shell/endprogram.h"
#include "shell/framewindow.h"
#include "shell/updatereminder.h"

#include <QCoreApplication>

namespace shell
{

FrameWindow *startUp()
{
    services::Desktop &desktop = services::desktop();
    if (!desktop.acquireInstanceLock(content::applicationName())) {
        // The running instance is left alone: not restored, not raised.
        desktop.showMessage(
            nullptr, content::programName(),
            //: Shown when the program is started a second time.
            QCoreApplication::translate("Startup", "Application is already running"),
            services::MessageIcon::Information, services::MessageButtons::Ok);
        endProgram();
        return nullptr;
    }

    // Its question comes before any window.
    showUpdateReminder();

    auto *frame = new FrameWindow;
    frame->showMaximized();
    // With no window manager (a bare X server) nobody maximizes it: it takes the screen itself.
    if (desktop.windowSystem() == services::WindowSystem::BareX11)
        frame->setGeometry(desktop.availableGeometry());
    return frame;
}

} // namespace shell
