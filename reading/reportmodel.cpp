#include "reading/reportmodel.h"

#include "content/catalogue.h"
#include "content/illustrations.h"
#include "content/interpretations.h"

namespace reading
{

namespace
{

// A page's explanatory texts in catalogue order: the significance, then on the line pages the
// location. Blanks a text ends with are the page's layout, not the report's.
QStringList pageTexts(int page)
{
    QStringList texts;
    for (const content::Element &e : content::catalogue()) {
        if (e.page == page && e.kind == content::Kind::Text &&
            e.style == content::Style::PageText) {
            QString text = content::shownText(e);
            while (text.endsWith(u' '))
                text.chop(1);
            texts << text;
        }
    }
    return texts;
}

QString optionCaption(int page, int index)
{
    for (const content::Element &e : content::catalogue()) {
        if (e.page == page && e.kind == content::Kind::Option && e.index == index)
            return content::shownText(e);
    }
    return {};
}

} // namespace

Section makeSection(int page, int choice, const QString &handType)
{
    Section s;
    s.page = page;
    s.title = content::shownTitle(page);
    const QStringList texts = pageTexts(page);
    s.significance = texts.value(0);
    s.location = texts.value(1);
    s.choice = choice;
    s.caption = optionCaption(page, choice);
    s.picture = content::optionPicture(page, choice).toString();
    for (QStringView sign : content::signPictures(page))
        s.signs << sign.toString();
    s.hasAnalysis = page > 1;
    s.analysis = page == 2 ? handType : content::optionAnalysis(page, choice);
    return s;
}

ReportModel::ReportModel(const Reading &reading) : m_reading(reading)
{
    const QString handType = handTypeAnalysis(reading);
    for (int page = 1; page <= kSectionCount; ++page)
        m_sections << makeSection(page, reading.choice(page), handType);
}

ReportModel::ReportModel(const Reading &reading, const QList<Proposal> &proposals)
    : ReportModel(reading)
{
    for (const Proposal &p : proposals)
        if (p.page >= 1 && p.page <= kSectionCount)
            m_sections[p.page - 1].photoNote = p.text();
}

} // namespace reading
