#pragma once

#include "controlarray.h"
#include "reading.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTextEdit;
namespace content
{
struct Element;
}
namespace ui
{
class OptionButton;
}

// The wizard window: the name page, thirteen question pages and the report page, stacked in
// one place. Only the page in front can be seen, focused, clicked or reached by an access
// key; the pages behind keep what was typed and selected on them.
class FrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit FrmMain(QWidget *parent = nullptr);

    static constexpr double kWidthTwips = 11055;
    static constexpr double kHeightTwips = 8295;

    QGroupBox *fraSteps(int page) const;
    QPushButton *cmdNext(int page) const;
    QPushButton *cmdBack() const;
    // The option group of question page 1 to 13.
    const ui::ControlArray<ui::OptionButton> &opt(int page) const;
    QLineEdit *txtName() const;
    QTextEdit *RTB() const;

    // What the user has answered so far; what the report shows once the last page is passed.
    const modChirovel::Reading &reading() const;
    void setReading(const modChirovel::Reading &reading);

    // The step index of the page in front.
    int frontPage() const;

public slots:
    void Form_Load();
    void cmdNext_Click(int index);
    void cmdBack_Click();

private:
    void buildPage(int page);
    void buildElement(QGroupBox *frame, const content::Element &e);
    void bringToFront(int page);
    // The Index of the option chosen on question page `page`.
    int chosenOption(int page) const;

    QStackedWidget *m_pages = nullptr;
    ui::ControlArray<QGroupBox> m_fraSteps;
    ui::ControlArray<QPushButton> m_cmdNext;
    std::array<ui::ControlArray<ui::OptionButton>, 14> m_opt; // m_opt[k] is optk; [0] unused
    QPointer<QLineEdit> m_txtName;
    QPointer<QTextEdit> m_rtb;
    QPointer<QPushButton> m_cmdBack;
    modChirovel::Reading m_reading;
};
