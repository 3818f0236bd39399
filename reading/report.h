#pragma once

#include "reading/reportmodel.h"

#include <memory>

class QTextDocument;

// The report shown on the last page of the wizard.
namespace reading
{

// The report of `model`: the heading, the name and the thirteen sections, one paragraph per
// line, labels and titles bold, values regular, all of it 10 points. Written into `document` in
// place of what it held, or into a document of its own.
void writeReport(const ReportModel &model, QTextDocument &document);
std::unique_ptr<QTextDocument> reportDocument(const ReportModel &model);

} // namespace reading
