#pragma once

#include "reading/palmmeasure.h"
#include "reading/reading.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a report says about a reading, in the language of the screen: one section per question
// page, its texts taken from the page catalogue and the interpretation table. Every view of a
// reading (the report box, the kept files, printing, the comparison) renders this.
namespace reading
{

struct Section {
    int page = 0;             // the question page, 1 to 13
    QString title;            // the page's title
    QString significance;     // the page's explanatory text
    QString location;         // where the line lies; the three lines' pages alone have one
    int choice = -1;          // the Index chosen
    QString caption;          // the chosen option's caption
    QString picture;          // the chosen option's own picture; empty when it has none
    QStringList signs;        // the page's sun-sign and planet symbols
    bool hasAnalysis = false; // the hand shape alone means nothing: its section has none
    QString analysis;         // what the choice means; the hand type on the finger page
    QString photoNote;        // what a photo of the palm proposed for the page, when kept
};

class ReportModel
{
public:
    explicit ReportModel(const Reading &reading);
    // With what a photo of the palm proposed beside the sections it proposed for.
    ReportModel(const Reading &reading, const QList<Proposal> &proposals);

    const Reading &reading() const { return m_reading; }
    const QList<Section> &sections() const { return m_sections; }
    const Section &section(int i) const { return m_sections.at(i); }

private:
    Reading m_reading;
    QList<Section> m_sections;
};

// The section of question page `page` (1 to 13) for the option `choice` (-1: none chosen).
Section makeSection(int page, int choice, const QString &handType);

} // namespace reading
