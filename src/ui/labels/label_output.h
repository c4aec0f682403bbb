// Puts labels on a tape printer or into a PDF file. A failure throws std::runtime_error, worded for the user.
#pragma once

#include "labels/label_report.h"

class QPrinter;
class QString;

namespace quorrel {

inline constexpr const char* cLabelsDocumentName = "Labels";

/// Prints what the print dialog has set `printer` up for: all labels or a range, to a file or to a queue.
void PrintLabels(QPrinter& printer, TLabelPages pages);

/// One page for each label, of the label's own size and the way up that it is read.
void WriteLabelsPdf(const QString& fileName, TLabelPages pages);

/// One job, of labels that are equal in size. A job has one paper size, and the tape drivers take the tape's width
/// from its first dimension: so the pages are upright, and the labels run down them.
void PrintTapeJob(QPrinter& printer, TLabelPages pages);

} // namespace quorrel
