#include "reading/sectionwriter.h"

#include <QCoreApplication>

namespace reading
{

void SectionWriter::write(const Section &section)
{
    title(section);
    about(section);
    choice(section);
}

void SectionWriter::title(const Section &section)
{
    m_lines.line(SectionLines::Kind::Title, section.title);
}

void SectionWriter::about(const Section &section)
{
    m_lines.line(SectionLines::Kind::Label,
                 QCoreApplication::translate("Report", "Significance: "));
    m_lines.line(SectionLines::Kind::Text, section.significance);
    if (!section.location.isEmpty()) {
        m_lines.line(SectionLines::Kind::Label,
                     QCoreApplication::translate("Report", "Location: "));
        m_lines.line(SectionLines::Kind::Text, section.location);
    }
}

void SectionWriter::choice(const Section &section)
{
    m_lines.line(SectionLines::Kind::Label, QCoreApplication::translate("Report", "You Chose: "));
    m_lines.line(SectionLines::Kind::Text, section.caption);
    if (!section.photoNote.isEmpty())
        m_lines.line(SectionLines::Kind::Text, section.photoNote);
    if (!section.hasAnalysis)
        return;
    m_lines.line(SectionLines::Kind::Label,
                 QCoreApplication::translate("Report", "Chirovel Analysis: "));
    m_lines.line(SectionLines::Kind::Analysis, section.analysis);
}

} // namespace reading
