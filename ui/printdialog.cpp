#include "ui/printdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace ui
{

PrintDialog printDialog(QString *error)
{
    static PrintDialog dialog = nullptr;
    if (dialog)
        return dialog;
    // Installed, the module sits in the program's own folder under the library folder; in the
    // build tree, beside the program or one folder up from the tests and benchmarks.
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList places = {
        programDir.filePath(QStringLiteral("../" CHIROVEL_MODULE_DIR)),
        programDir.path(),
        programDir.filePath(QStringLiteral("..")),
    };
    QString why;
    for (const QString &place : places) {
        QLibrary module(QDir(place).filePath(QStringLiteral("chirovel_print_dialog")));
        if (!module.load()) {
            why = module.errorString();
            continue;
        }
        dialog = reinterpret_cast<PrintDialog>(module.resolve("chirovel_print_dialog"));
        if (dialog)
            return dialog;
        why = module.errorString();
    }
    if (error)
        *error = why;
    return nullptr;
}

} // namespace ui
