#include "content/identity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace content
{

QString applicationName()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? QStringLiteral("chirovel") : name;
}

void setIdentity()
{
    QCoreApplication::setApplicationName(programName());
    QCoreApplication::setApplicationVersion(programVersion());
    QCoreApplication::setOrganizationName(organisationName());
    QGuiApplication::setDesktopFileName(desktopEntryId());
}

} // namespace content
