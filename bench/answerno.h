#pragma once

#include "services/qtdesktop.h"

// The real desktop, but a message box is answered No (or OK) at once without being shown.
class AnswerNo final : public services::Desktop
{
public:
    services::MessageAnswer showMessage(QWidget *, const QString &, const QString &,
                                        services::MessageIcon,
                                        services::MessageButtons buttons) override
    {
        return buttons == services::MessageButtons::YesNo ? services::MessageAnswer::No
                                                          : services::MessageAnswer::Ok;
    }
    bool openUrl(const QUrl &url) override { return m_qt.openUrl(url); }
    bool readSetting(const QString &application, const QString &section, const QString &key,
                     QString *value) override
    {
        return m_qt.readSetting(application, section, key, value);
    }
    bool writeSetting(const QString &application, const QString &section, const QString &key,
                      const QString &value) override
    {
        return m_qt.writeSetting(application, section, key, value);
    }
    bool acquireInstanceLock(const QString &name) override
    {
        return m_qt.acquireInstanceLock(name);
    }
    QDate today() override { return m_qt.today(); }
    QLocale locale() override { return m_qt.locale(); }
    void randomize() override { m_qt.randomize(); }
    double random() override { return m_qt.random(); }
    services::WindowSystem windowSystem() override { return m_qt.windowSystem(); }
    qsizetype longestUrl() override { return m_qt.longestUrl(); }
    QSize screenSize() override { return m_qt.screenSize(); }
    QRect availableGeometry() override { return m_qt.availableGeometry(); }
    bool highContrast() override { return m_qt.highContrast(); }
    QString documentsFolder() override { return m_qt.documentsFolder(); }
    QString openFileName(QWidget *owner, const QString &caption, const QString &folder,
                         const QStringList &filters) override
    {
        return m_qt.openFileName(owner, caption, folder, filters);
    }
    QString saveFileName(QWidget *owner, const QString &caption, const QString &suggestedPath,
                         const QStringList &filters, QString *filter) override
    {
        return m_qt.saveFileName(owner, caption, suggestedPath, filters, filter);
    }
    services::Printout print(QWidget *owner, const QString &documentName, const QPageSize &paper,
                             const std::function<void(QPagedPaintDevice &)> &paint) override
    {
        return m_qt.print(owner, documentName, paper, paint);
    }
    bool preview(QWidget *owner, const QString &documentName, const QPageSize &paper,
                 const std::function<void(QPagedPaintDevice &)> &paint) override
    {
        return m_qt.preview(owner, documentName, paper, paint);
    }

private:
    services::QtDesktop m_qt;
};
