// A scrolling column of labels in their true proportions. Only those in view are painted.
#pragma once

#include "ui/labels/label_painter.h"

#include <QAbstractScrollArea>

namespace quorrel {

class TLabelView : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// `pages` are borrowed.
    explicit TLabelView(TLabelPages pages, QWidget* parent = nullptr);

    /// In percent of the size on the tape.
    int Zoom() const { return FZoom; }
    /// The label at the top of the view stays there.
    void SetZoom(int percent);
    /// Up (1) or down (-1) to the next of the usual sizes.
    void StepZoom(int direction);
    /// Makes the longest label as wide as the view.
    void FitWidth();

    /// Where a label is, in the viewport's pixels.
    QRectF PageRect(std::size_t index) const;

signals:
    void ZoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double PixelsPerMM() const;
    int RowHeight() const;
    /// The room for a label's number on its left, and for its length on its right.
    int GutterWidth() const;
    void UpdateScrollBars();
    void PaintRow(QPainter& painter, std::size_t index) const;

    TLabelPages FPages;
    QSizeF FLargestMM;
    int FZoom = 150;
    TLabelPainter FLabelPainter;
};

} // namespace quorrel
