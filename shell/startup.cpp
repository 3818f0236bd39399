#include "shell/startup.h"

#include "services/desktop.h"
#include "shell/apptitle.h"
#include "shell/endprogram.h"
#include "shell/mdi.h"
#include "shell/updatereminder.h"
#include "ui/guarded.h"
#include "ui/look.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace shell
{

QString applicationName()
{
    const QString path = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(path).completeBaseName();
    return name.isEmpty() ? QStringLiteral("chirovel") : name;
}

Mdi *startUp()
{
    ui::Desktop &desktop = ui::desktop();
    if (!desktop.acquireInstanceLock(applicationName())) {
        // The running instance is left alone: not restored, not raised.
        desktop.showMessage(
            nullptr, appTitle(),
            //: Shown when the program is started a second time.
            QCoreApplication::translate("Startup", "Application is already running"),
            ui::MessageIcon::Information, ui::MessageButtons::Ok);
        EndProgram();
        return nullptr;
    }

    // Its question comes before any window; whatever fails in it ends only this step.
    ui::guarded("the update reminder", ShowUpdateReminder);

    auto *frame = new Mdi;
    frame->showMaximized();
    // With no window manager (a bare X server) nobody maximizes it: it takes the screen itself.
    if (!ui::windowManagerRunning())
        frame->setGeometry(desktop.availableGeometry());
    return frame;
}

} // namespace shell
