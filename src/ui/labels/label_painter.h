// Measures and paints label text, for the preview, the printer and PDF files alike.
#pragma once

#include "labels/label_report.h"

#include <QFont>
#include <QFontMetricsF>

class QPainter;

namespace quorrel {

/// All text is laid out unhinted at one large size and then scaled, so no device's resolution changes a width.
class TLabelPainter : public ITextMeasure {
public:
    TLabelPainter();

    double TextWidth(std::string_view text, double fontSize) const override;
    /// The painter's unit is the millimetre, and its origin the corner of the paper.
    /// Text that would be cut off is set smaller: half a position is a wrong position.
    void Paint(QPainter& painter, const TLabelPage& page) const;

private:
    struct TTextFit {
        double FontSize;
        bool Wrapped;
    };

    TTextFit Fit(const TLabelMemo& memo, const QRectF& room) const;
    void PaintMemo(QPainter& painter, const TLabelPage& page, const TLabelMemo& memo) const;

    QFont FFont;
    QFontMetricsF FMetrics;
};

} // namespace quorrel
