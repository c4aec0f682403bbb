// A face whose widths are easy to work out, and a report read back as text.
#pragma once

#include "labels/label_report.h"

#include <string>
#include <vector>

namespace quorrel::test {

/// A memo needs one millimetre for each character at font size 9, its gaps included; at other sizes, in proportion.
class TRulerMeasure : public ITextMeasure {
public:
    double TextWidth(std::string_view text, double fontSize) const override
    {
        return static_cast<double>(text.size()) * fontSize / 9 - 2 * cMemoGapMM;
    }
};
inline const TRulerMeasure cRuler;

using TLines = std::vector<std::string>;

/// For each page, the texts of its memos, joined by ';'.
inline TLines PageTexts(const TLabelReport& report)
{
    TLines pages;
    for (const TLabelPage& page : report.Pages()) {
        std::string& text = pages.emplace_back();
        for (const TLabelMemo& memo : page.Memos)
            text += (&memo == &page.Memos.front() ? "" : ";") + memo.Text;
    }
    return pages;
}

} // namespace quorrel::test
