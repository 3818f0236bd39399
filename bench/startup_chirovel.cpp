// The real start-up, ending once the frame is on screen. Run it with its own empty settings
// and runtime folders (see startup.sh) so it neither reads nor locks the user's own.
// With --answer-no the update reminder's question, when a due date brings it, is answered No
// at once without being drawn: what is timed is reading and writing the store and taking the
// lock, not how long a person takes to answer.
#include "firstpaint.h"
#include "mdi.h"
#include "qtdesktop.h"
#include "startup.h"
#include "style.h"

#include <QApplication>

#include <cstring>

namespace
{

// The real desktop, but for message boxes.
class AnswerNo final : public ui::Desktop
{
public:
    ui::MessageAnswer showMessage(QWidget *, const QString &, const QString &, ui::MessageIcon,
                                  ui::MessageButtons buttons) override
    {
        return buttons == ui::MessageButtons::YesNo ? ui::MessageAnswer::No : ui::MessageAnswer::Ok;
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
    QSize screenSize() override { return m_qt.screenSize(); }

private:
    ui::QtDesktop m_qt;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::installFontSubstitutes();
    AnswerNo answerNo;
    if (argc > 1 && std::strcmp(argv[1], "--answer-no") == 0)
        ui::setDesktop(&answerNo);
    Mdi *frame = shell::startUp();
    if (!frame)
        return 1;
    new QuitWhenShown(frame);
    return app.exec();
}
