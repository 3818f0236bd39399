#pragma once

#include "reading/reportmodel.h"

#include <QString>

// The one place that says how a section of a report reads: its title, what the feature
// signifies, where it lies, what was chosen and what that means, each text under its label.
// Where the lines go and how each kind looks is the view's: the report box, a kept document's
// table cell, a column of the comparison.
namespace reading
{

class SectionLines
{
public:
    enum class Kind {
        Title,    // the section's title
        Label,    // "Significance: ", "You Chose: " and the like
        Text,     // what follows a label
        Analysis, // what a choice means, the section's last line
    };

    virtual ~SectionLines() = default;
    virtual void line(Kind kind, const QString &text) = 0;
};

class SectionWriter
{
public:
    explicit SectionWriter(SectionLines &lines) : m_lines(lines) {}

    // The whole section: title, about the feature, then the choice.
    void write(const Section &section);
    void title(const Section &section);
    // What the feature signifies and, for a line, where it lies.
    void about(const Section &section);
    // What was chosen and, past the hand shape, what that means.
    void choice(const Section &section);

private:
    SectionLines &m_lines;
};

} // namespace reading
