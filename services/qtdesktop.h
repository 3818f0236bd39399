#pragma once

#include "services/desktop.h"

#include <QRandomGenerator>
#include <memory>
#include <optional>

class QLockFile;

namespace services
{

class QtDesktop final : public Desktop
{
public:
    QtDesktop();
    ~QtDesktop() override;

    MessageAnswer showMessage(QWidget *owner, const QString &caption, const QString &text,
                              MessageIcon icon, MessageButtons buttons) override;
    bool openUrl(const QUrl &url) override;
    bool readSetting(const QString &application, const QString &section, const QString &key,
                     QString *value) override;
    bool writeSetting(const QString &application, const QString &section, const QString &key,
                      const QString &value) override;
    bool acquireInstanceLock(const QString &name) override;
    QDate today() override;
    QLocale locale() override;
    void randomize() override;
    double random() override;
    WindowSystem windowSystem() override;
    qsizetype longestUrl() override;
    QSize screenSize() override;
    QRect availableGeometry() override;
    bool highContrast() override;
    QString documentsFolder() override;
    QString saveFileName(QWidget *owner, const QString &caption, const QString &suggestedPath,
                         const QStringList &filters, QString *filter) override;
    Printout print(QWidget *owner, const QString &documentName, const QPageSize &paper,
                   const std::function<void(QPagedPaintDevice &)> &paint) override;
    bool preview(QWidget *owner, const QString &documentName, const QPageSize &paper,
                 const std::function<void(QPagedPaintDevice &)> &paint) override;
    QString openFileName(QWidget *owner, const QString &caption, const QString &folder,
                         const QStringList &filters) override;

private:
    std::unique_ptr<QLockFile> m_lock;
    QRandomGenerator m_random;
    std::optional<bool> m_highContrast;
    QStringList m_foldersVisited; // by the file dialogs, for this session only
};

} // namespace services
