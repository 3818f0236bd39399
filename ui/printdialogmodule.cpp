// The print dialog module: all the program needs of Qt's printing library, behind one function
// the program looks up when the user first prints (see ui/printdialog.h).
#include "ui/printdialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

extern "C" Q_DECL_EXPORT bool
chirovel_print_dialog(QWidget *owner, const QString &documentName, const QPageSize &paper,
                      const std::function<void(QPagedPaintDevice &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageSize(paper);
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    // Qt's own dialog gets a preview button beside Print; a native one has none to add to.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        QPushButton *preview = buttons->addButton(
            //: The print dialog's button that shows the pages before printing.
            QCoreApplication::translate("Save", "Pre&view..."), QDialogButtonBox::ActionRole);
        QObject::connect(preview, &QPushButton::clicked, &dialog, [&] {
            QDialog window(&dialog);
            window.setWindowTitle(documentName);
            auto *layout = new QVBoxLayout(&window);
            auto *pages = new QPrintPreviewWidget(&printer, &window);
            QObject::connect(pages, &QPrintPreviewWidget::paintRequested, &window,
                             [&](QPrinter *p) { paint(*p); });
            auto *close = new QDialogButtonBox(QDialogButtonBox::Close, &window);
            QObject::connect(close, &QDialogButtonBox::rejected, &window, &QDialog::reject);
            layout->addWidget(pages);
            layout->addWidget(close);
            window.resize(700, 800);
            pages->fitToWidth();
            window.exec();
        });
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paint(printer);
    return true;
}
