/*
 * Runs poppler's command-line tools on a PDF and parses what they print. ReadPdf pairs the page
 * sizes from pdfinfo with the page texts from pdftotext, PdfTexts keeps just the texts, and PdfInk
 * renders one page and measures where its dark pixels lie.
 */
#include "ui/labels/pdf_reading.h"

#include "support/files.h"

#include <QImage>
#include <QRegularExpression>

namespace quorrel::test {

std::vector<TPdfPage> ReadPdf(const std::filesystem::path& file)
{
    const auto output = [](const std::vector<std::string>& command) {
        return QString::fromStdString(RunCommand(command).Output);
    };
    const auto millimetres = [](const QString& points) { return points.toDouble() * 25.4 / 72; };
    // pdftotext ends a page with a form feed, so the piece at index n is the text of page n + 1.
    const QStringList texts = output({"pdftotext", "-raw", file, "-"}).split('\f');
    const QString info = output({"pdfinfo", "-l", "9999", file});

    std::vector<TPdfPage> pages;
    // The vector's size before the push is the index of the page's text. value() gives an empty
    // string if there is none.
    for (const auto& size : QRegularExpression(R"(Page +\d+ size: +(\S+) x (\S+))").globalMatch(info))
        pages.push_back({millimetres(size.captured(1)), millimetres(size.captured(2)),
                         texts.value(std::ssize(pages)).simplified().toStdString()});
    return pages;
}

std::vector<std::string> PdfTexts(const std::filesystem::path& file)
{
    std::vector<std::string> texts;
    for (const TPdfPage& page : ReadPdf(file))
        texts.push_back(page.Text);
    return texts;
}

QRectF PdfInk(const std::filesystem::path& file, int page)
{
    constexpr double cDotsPerMM = 20; // 508 to the inch.
    const std::string number = std::to_string(page);
    const std::string png = RunCommand({"pdftoppm", "-png", "-r", "508", "-f", number, "-l", number, file}).Output;
    const QImage image = QImage::fromData(QByteArray::fromStdString(png));
    // Starts null, and a null rectangle adds nothing to a union. A blank page therefore gives an
    // empty rectangle at the origin.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return {QPointF(ink.topLeft()) / cDotsPerMM, QSizeF(ink.size()) / cDotsPerMM};
}

} // namespace quorrel::test
