#include "ui/labels/label_output.h"

#include "files/files.h"
#include "ui/labels/label_painter.h"

#include <QBuffer>
#include <QFile>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

namespace quorrel {
namespace {

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QPageLayout BorderlessLayout(double widthMM, double heightMM)
{
    // Any other match would snap to a standard size that is near.
    const QPageSize size({widthMM, heightMM}, QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    QPageLayout layout(size, QPageLayout::Portrait, {});
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

/// A device's page is a whole number of points, so it is not quite the label's size: the label goes in its middle.
void PaintCentred(QPainter& painter, const TLabelPainter& labelPainter, const TLabelPage& page, int degrees)
{
    const QPaintDevice& device = *painter.device();
    painter.resetTransform();
    painter.translate(device.width() / 2.0, device.height() / 2.0);
    painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    painter.rotate(degrees);
    painter.translate(-page.PaperWidth / 2, -page.PaperHeight / 2);
    labelPainter.Paint(painter, page);
}

QByteArray LabelsAsPdf(TLabelPages pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(cLabelsDocumentName);
    const TLabelPainter labelPainter;
    QPainter painter;
    for (const TLabelPage& page : pages) {
        writer.setPageLayout(BorderlessLayout(page.PaperWidth, page.PaperHeight));
        if (!(painter.isActive() ? writer.newPage() : painter.begin(&writer)))
            Fail("The labels could not be laid out as a PDF.");
        PaintCentred(painter, labelPainter, page, 0);
    }
    painter.end();
    return buffer.data();
}

/// Removes one of the options that the print dialog has left for CUPS, and returns its value.
QString TakeCupsOption(QPrinter& printer, const QString& name)
{
    constexpr auto cCupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00); // Name, value, name ...
    QStringList options = printer.printEngine()->property(cCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == name) {
            QString value = options[i + 1];
            options.remove(i, 2);
            printer.printEngine()->setProperty(cCupsOptions, options);
            return value;
        }
    }
    return {};
}

/// "odd" or "even" by the labels' own numbers; anything else means both.
QString TakePageSet(QPrinter& printer)
{
    QString pageSet = TakeCupsOption(printer, "page-set");
    // The dialog expects CUPS to count from the start of the range, and so swaps the two if that is an even page.
    const bool swapped = printer.printRange() == QPrinter::PageRange && printer.fromPage() % 2 == 0;
    if (swapped && (pageSet == "odd" || pageSet == "even"))
        return pageSet == "odd" ? "even" : "odd";
    return pageSet;
}

/// The dialog's choice of pages is applied here, because CUPS would apply it to each job anew.
std::vector<TLabelPage> TakeChosenPages(QPrinter& printer, TLabelPages pages)
{
    TakeCupsOption(printer, "page-ranges");
    const QString pageSet = TakePageSet(printer);
    const QPageRanges ranges = printer.pageRanges();
    std::vector<TLabelPage> chosen;
    for (int number = 1; number <= std::ssize(pages); ++number)
        if ((ranges.isEmpty() || ranges.contains(number)) && pageSet != (number % 2 ? "even" : "odd"))
            chosen.push_back(pages[number - 1]);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(chosen);
    return chosen;
}

/// So are its copies: CUPS would collate each job by itself, and a file would get none.
std::vector<TLabelPage> TakeCopies(QPrinter& printer, TLabelPages pages)
{
    const std::size_t copies = std::max(1, printer.copyCount());
    printer.setCopyCount(1);
    const bool collated = printer.collateCopies();
    std::vector<TLabelPage> copied;
    for (std::size_t i = 0; i < copies * pages.size(); ++i)
        copied.push_back(pages[collated ? i % pages.size() : i / copies]);
    return copied;
}

/// Why CUPS turned down the job just sent; empty if it did not. Qt drops that answer, so its CUPS library is asked.
QString CupsRefusal()
{
    constexpr int cFirstIppError = 0x400;
    QLibrary cups("cups", 2);
    const auto lastError = reinterpret_cast<int (*)()>(cups.resolve("cupsLastError"));
    const auto lastErrorString = reinterpret_cast<const char* (*)()>(cups.resolve("cupsLastErrorString"));
    return lastError && lastErrorString && lastError() >= cFirstIppError ? lastErrorString() : QString();
}

} // namespace

void PrintLabels(QPrinter& printer, TLabelPages pages)
{
    const std::vector<TLabelPage> chosen = TakeCopies(printer, TakeChosenPages(printer, pages));
    if (chosen.empty())
        Fail("There are no labels on the chosen pages.");
    if (!printer.outputFileName().isEmpty())
        return WriteLabelsPdf(printer.outputFileName(), chosen);

    std::size_t sent = 0;
    for (const TLabelPages job : RunsOfEqualSize(chosen)) {
        try {
            PrintTapeJob(printer, job);
        } catch (const std::runtime_error& error) {
            Fail(QString("%1\n%2 of %3 labels were sent.")
                     .arg(error.what(), QString::number(sent), QString::number(chosen.size())));
        }
        sent += job.size();
    }
}

void WriteLabelsPdf(const QString& fileName, TLabelPages pages)
{
    const QByteArray pdf = LabelsAsPdf(pages);
    ReplaceFile(QFile::encodeName(fileName).toStdString(), std::string_view(pdf.data(), pdf.size()));
}

void PrintTapeJob(QPrinter& printer, TLabelPages pages)
{
    printer.setFullPage(true);
    printer.setPageLayout(BorderlessLayout(pages.front().PaperHeight, pages.front().PaperWidth));

    // A printer without a queue would write a file of Qt's naming.
    const bool hasQueue = printer.outputFormat() == QPrinter::NativeFormat;
    QPainter painter;
    if ((!hasQueue && printer.outputFileName().isEmpty()) || !painter.begin(&printer))
        Fail("The print job could not be started.");
    const TLabelPainter labelPainter;
    for (const TLabelPage& page : pages) {
        if (&page != &pages.front())
            printer.newPage();
        PaintCentred(painter, labelPainter, page, 90);
    }
    if (!painter.end())
        Fail("The print job could not be completed.");
    if (const QString refusal = hasQueue ? CupsRefusal() : QString(); !refusal.isEmpty())
        Fail("The print job could not be started: " + refusal);
}

} // namespace quorrel
