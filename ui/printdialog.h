#pragma once

#include <QString>
#include <functional>

class QPageSize;
class QPagedPaintDevice;
class QWidget;

// The print dialog sits in a module of its own, loaded the first time the user prints: Qt's
// printing library is then not loaded, nor relocated, at every start.
namespace ui
{

// The print dialog with a preview, as QtDesktop::print describes it.
using PrintDialog = bool (*)(QWidget *owner, const QString &documentName, const QPageSize &paper,
                             const std::function<void(QPagedPaintDevice &)> &paint);

// The module's dialog, loaded on the first call; null, with the reason in `error`, when the
// module cannot be found or loaded.
PrintDialog printDialog(QString *error = nullptr);

} // namespace ui
