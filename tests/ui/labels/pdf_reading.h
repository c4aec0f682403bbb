// Reads a PDF of labels back with poppler.
#pragma once

#include <QRectF>

#include <filesystem>
#include <string>
#include <vector>

namespace quorrel::test {

/// A PDF's page sizes are whole points, so they are true to within half of one.
inline constexpr double cPageSizeToleranceMM = 0.18;

struct TPdfPage {
    double WidthMM = 0;
    double HeightMM = 0;
    std::string Text; ///< The words in the order of painting, one space between each two.
};

std::vector<TPdfPage> ReadPdf(const std::filesystem::path& file);
std::vector<std::string> PdfTexts(const std::filesystem::path& file);
/// The smallest rectangle, in millimetres, that holds all the ink on a page. Pages count from 1.
QRectF PdfInk(const std::filesystem::path& file, int page);

} // namespace quorrel::test
