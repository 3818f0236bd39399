#pragma once

#include "content/catalogue.h"
#include "ui/optionbutton.h"
#include "wizard/comparisonwindow.h"
#include "wizard/wizardwindow.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <optional>

// The wizard window's controls found by their names ("cmdNext(3)", "opt5(1)"); null when there
// is none. The page that holds one is built first, as it is when the page comes forward.
namespace wizardcontrols
{

template <typename T> T *onPage(WizardWindow *w, int page, const QString &name)
{
    if (page >= 0 && page < content::kPageCount)
        w->ensurePageBuilt(page);
    return w->findChild<T *>(name);
}

inline QGroupBox *fraSteps(WizardWindow *w, int page)
{
    return onPage<QGroupBox>(w, page, QStringLiteral("fraSteps(%1)").arg(page));
}
inline QPushButton *cmdNext(WizardWindow *w, int page)
{
    return onPage<QPushButton>(w, page, QStringLiteral("cmdNext(%1)").arg(page));
}
inline QPushButton *cmdBack(WizardWindow *w)
{
    return onPage<QPushButton>(w, content::kReportPage, QStringLiteral("cmdBack"));
}
inline QLineEdit *txtName(WizardWindow *w)
{
    return w->findChild<QLineEdit *>(QStringLiteral("txtName"));
}
inline QTextEdit *RTB(WizardWindow *w)
{
    return onPage<QTextEdit>(w, content::kReportPage, QStringLiteral("RTB"));
}

// "Compare Both Hands", made with the first report, and the compare window; null before.
inline QPushButton *cmdCompare(WizardWindow *w)
{
    return w->findChild<QPushButton *>(QStringLiteral("cmdCompare"));
}
inline ComparisonWindow *frmCompare(WizardWindow *w)
{
    return w->findChild<ComparisonWindow *>(QStringLiteral("frmCompare"));
}

// The option group optk of page k: optk(i) by Index, and how many it holds.
struct OptionGroup {
    WizardWindow *w;
    int page;
    ui::OptionButton *operator()(int index) const
    {
        return onPage<ui::OptionButton>(w, page, QStringLiteral("opt%1(%2)").arg(page).arg(index));
    }
    qsizetype size() const
    {
        qsizetype n = 0;
        while (operator()(int(n)))
            ++n;
        return n;
    }
};
inline OptionGroup opt(WizardWindow *w, int page)
{
    return {w, page};
}
// The Index of the option selected on `page`; none when none is.
inline std::optional<int> checkedIndex(WizardWindow *w, int page)
{
    const OptionGroup group = opt(w, page);
    for (int i = 0; i < group.size(); ++i) {
        if (group(i)->isChecked())
            return i;
    }
    return std::nullopt;
}

} // namespace wizardcontrols

namespace wizardcontrols
{
// Where a control of the catalogue stands: at its place in the catalogue, except that an option
// whose caption needs more height than its box has grown about the box's centre by just that.
inline QRect placeOf(const content::Element &e, const QWidget *control)
{
    QRect r = e.rect.toPixels();
    if (const auto *option = qobject_cast<const ui::OptionButton *>(control)) {
        const int extra = option->captionHeight() - r.height();
        if (extra > 0)
            r.adjust(0, -extra / 2, 0, extra - extra / 2);
    }
    return r;
}
} // namespace wizardcontrols
