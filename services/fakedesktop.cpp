#include "services/fakedesktop.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

namespace services
{

FakeDesktop::FakeDesktop()
{
    setDesktop(this);
}

FakeDesktop::~FakeDesktop()
{
    setDesktop(nullptr);
}

QString FakeDesktop::storeKey(const QString &application, const QString &section,
                              const QString &key)
{
    return application + u'/' + section + u'/' + key;
}

MessageAnswer FakeDesktop::showMessage(QWidget *owner, const QString &caption, const QString &text,
                                       MessageIcon icon, MessageButtons buttons)
{
    messages.append({owner, caption, text, icon, buttons});
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

bool FakeDesktop::openUrl(const QUrl &url)
{
    if (!browserAvailable)
        return false;
    openedUrls.append(url);
    return true;
}

bool FakeDesktop::readSetting(const QString &application, const QString &section,
                              const QString &key, QString *value)
{
    if (!storeReadable)
        return false;
    *value = store.value(storeKey(application, section, key));
    return true;
}

bool FakeDesktop::writeSetting(const QString &application, const QString &section,
                               const QString &key, const QString &value)
{
    if (!storeWritable)
        return false;
    store.insert(storeKey(application, section, key), value);
    ++storeWrites;
    return true;
}

bool FakeDesktop::acquireInstanceLock(const QString &name)
{
    if (lockHeldElsewhere)
        return false;
    locksTaken.append(name);
    return true;
}

QString FakeDesktop::saveFileName(QWidget *owner, const QString &caption,
                                  const QString &suggestedPath, const QStringList &filters,
                                  QString *filter)
{
    saveDialogs.append({owner, caption, suggestedPath, filters, filter ? *filter : QString()});
    if (saveAnswers.isEmpty())
        return {};
    const SaveAnswer answer = saveAnswers.takeFirst();
    if (filter && !answer.filter.isEmpty())
        *filter = answer.filter;
    return answer.path;
}

QString FakeDesktop::openFileName(QWidget *, const QString &caption, const QString &folder,
                                  const QStringList &filters)
{
    openDialogs.append({caption, folder, filters});
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

Printout FakeDesktop::print(QWidget *owner, const QString &documentName, const QPageSize &paper,
                            const std::function<void(QPagedPaintDevice &)> &paint)
{
    printDialogs.append({owner, documentName, paper});
    const QString file = printAnswers.isEmpty() ? QString() : printAnswers.takeFirst();
    if (file.isEmpty())
        return {};
    // The printer the dialog hands back when the user prints into a file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageSize(paper);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return printOn(printer, paint);
}

bool FakeDesktop::preview(QWidget *owner, const QString &documentName, const QPageSize &paper,
                          const std::function<void(QPagedPaintDevice &)> &paint)
{
    Preview shown{owner, documentName, paper, {}};
    {
        // Drawn as the preview window draws it, on paper at the printer's resolution.
        QBuffer buffer(&shown.pages);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(documentName);
        pdf.setPageSize(paper);
        pdf.setResolution(QPrinter(QPrinter::HighResolution).resolution());
        paint(pdf);
    }
    previews.append(shown);
    return !previewAnswers.isEmpty() && previewAnswers.takeFirst();
}

} // namespace services
