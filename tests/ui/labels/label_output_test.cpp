/*
 * Prints label pages to a PDF and reads it back, to check page sizes, texts and where the ink
 * falls. The builders add pages to FReport, and PrintLabels() or PrintTapeJob() sends them through
 * FPrinter to FFile. A further print replaces the file, so a test must take what it needs from one
 * before starting the next.
 */
#include "ui/labels/label_output.h"

#include "labels/page_builders.h"
#include "support/files.h"
#include "ui/labels/label_painter.h"
#include "ui/labels/pdf_reading.h"

#include <QPrinter>
#include <gmock/gmock.h>

namespace quorrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LabelOutput : public testing::Test {
protected:
    // A file name ending in .pdf makes QPrinter write a PDF, so no printer is needed.
    LabelOutput() { FPrinter.setOutputFileName(FFile.c_str()); }

    TTempDir FDir;
    std::filesystem::path FFile = FDir / "labels.pdf";
    QPrinter FPrinter{QPrinter::HighResolution};
    // Declared before FReport, which is given it on construction.
    TLabelPainter FMeasure;
    TLabelReport FReport{FMeasure};
};

TEST_F(LabelOutput, AFileHasOnePageForEachLabelAtItsOwnSize)
{
    AddTFLabel(FReport, "TF 0007", "near", "far");
    AddFOMSLabel(FReport, "Tromsø", "R&D");
    AddSingleLabelAutoWidth(FReport, "1234567890", 16);
    AddRackLabel(FReport, "12");
    // A10 is 26 mm wide, so the page must keep its own 26.3 mm and not be taken for the standard
    // size.
    FReport.AddPage({.PaperWidth = 26.3, .PaperHeight = 37}); // Within a hair of A10.
    PrintLabels(FPrinter, FReport.Pages());

    // A digit of the face is 0.556 em wide.
    const TPdfPage expected[] = {{66, 9, "TF 0007 near far"},
                                 {21, 9, "Tromsø R&D"},
                                 {31.39 + 0.53 + 8, 9, "1234567890"},
                                 {25.11 + 0.53 + 10.58, 24, "12"},
                                 {26.3, 37, ""}};
    const auto pages = ReadPdf(FFile);
    // Has to stop the test on failure, as the loop uses the page count to index the expected
    // pages.
    ASSERT_EQ(pages.size(), std::size(expected));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_NEAR(pages[i].WidthMM, expected[i].WidthMM, cPageSizeToleranceMM) << i;
        EXPECT_NEAR(pages[i].HeightMM, expected[i].HeightMM, cPageSizeToleranceMM) << i;
        EXPECT_EQ(pages[i].Text, expected[i].Text);
    }
}

TEST_F(LabelOutput, AnAutoSizedLabelShowsItsTextAtFullSizeOnOneLine)
{
    // The line break must not start a second line. Ink as high as one capital, 0.688 x 5.64 = 3.88
    // mm, shows both that and that the text was not shrunk; equal margins show that it was not
    // cut.
    const double length = AddSingleLabelAutoWidth(FReport, "HHHH HH\nHHHHHHHH HHHH HHHHHHHH HHHH", 16);
    PrintLabels(FPrinter, FReport.Pages());
    const QRectF ink = PdfInk(FFile, 1);
    EXPECT_NEAR(ink.height(), 3.88, 0.1); // A capital is 0.688 em high.
    EXPECT_NEAR(ink.left(), 4.7, 0.2);
    EXPECT_NEAR(ink.right(), length - 4.7, 0.2);
}

TEST_F(LabelOutput, TextTooLongForItsLabelStaysWholeAndOnTheMiddleOfTheTape)
{
    AddTFLabel(FReport, "TF 10007", "ABCDE  12A03S12D24P13-24", "FGHIJ  12A03S12D24P113-124");
    AddFOMSLabel(FReport, "AAAAAA-BBBBBB-CCCCCC", "10GE LAN PHY 0001 PROTECTION PATH WEST");
    AddDrawerLabel(FReport, "12A03S12P10/12/10-12A03S12P10", "A SYSTEM WITH A VERY LONG TYPE NAME");
    PrintLabels(FPrinter, FReport.Pages());

    EXPECT_THAT(PdfTexts(FFile), ElementsAre("TF 10007 ABCDE 12A03S12D24P13-24 FGHIJ 12A03S12D24P113-124",
                                             "AAAAAA-BBBBBB-CCCCCC 10GE LAN PHY 0001 PROTECTION PATH WEST",
                                             "12A03S12P10/12/10-12A03S12P10 A SYSTEM WITH A VERY LONG TYPE NAME"));
    // PdfInk() counts pages from 1 and Pages() from 0. The ink may reach from 0.1 mm to the right
    // edge and from 1 to 8.1 mm down.
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(QRectF(0.1, 1, FReport.Pages()[page - 1].PaperWidth - 0.1, 7.1).contains(PdfInk(FFile, page)))
            << page;
}

TEST_F(LabelOutput, AFrameIsDrawnRoundItsBlock)
{
    TLabelMemo memo{{2, 1, 10, 5}, 9};
    AddFrame(memo);
    FReport.AddPage({.PaperWidth = 25.4, .Memos = {memo}});
    PrintLabels(FPrinter, FReport.Pages());
    const QRectF ink = PdfInk(FFile, 1);
    EXPECT_NEAR(ink.left(), 3, 0.15);
    EXPECT_NEAR(ink.width(), 10, 0.15);
    EXPECT_NEAR(ink.height(), 5, 0.15);
}

TEST_F(LabelOutput, ATapeJobHasUprightPagesWithTheLabelsRunningDownUnscaled)
{
    AddTFLabel(FReport, "TF 0007", "near", "far");
    AddTFLabel(FReport, "TF 0007", "far", "near");
    PrintLabels(FPrinter, FReport.Pages());
    // Read before the tape job overwrites the file. The second label is used, so a shift that
    // builds up from page to page would show.
    const QRectF asRead = PdfInk(FFile, 2);

    PrintTapeJob(FPrinter, FReport.Pages());
    EXPECT_THAT(PdfTexts(FFile), ElementsAre("TF 0007 near far", "TF 0007 far near"));
    for (const TPdfPage& page : ReadPdf(FFile)) {
        EXPECT_NEAR(page.WidthMM, 9, cPageSizeToleranceMM);
        EXPECT_NEAR(page.HeightMM, 66, cPageSizeToleranceMM);
    }
    const QRectF onTape = PdfInk(FFile, 2);
    // The label is turned by a quarter: its left margin becomes the top one, and its width and
    // height change places at the same lengths.
    EXPECT_NEAR(onTape.top(), asRead.left(), 0.15);
    EXPECT_NEAR(onTape.height(), asRead.width(), 0.15);
    EXPECT_NEAR(onTape.width(), asRead.height(), 0.15);
}

TEST_F(LabelOutput, OnlyTheChosenPagesArePrinted)
{
    for (const char* text : {"D1", "D2", "D3", "D4"})
        AddSingleLabelAutoWidth(FReport, text, 16);
    // The range runs past the four pages and is cut to 3-4, leaving 1, 3 and 4, which come out
    // last page first.
    FPrinter.setPageRanges(QPageRanges::fromString("1,3-9"));
    FPrinter.setPageOrder(QPrinter::LastPageFirst);
    PrintLabels(FPrinter, FReport.Pages());
    EXPECT_THAT(PdfTexts(FFile), ElementsAre("D4", "D3", "D1"));

    // setFromTo() replaces the earlier ranges, while the reversed order stays. Collated copies
    // repeat the whole set, D3 D2 twice; otherwise each page is repeated before the next.
    for (const bool collated : {true, false}) {
        FPrinter.setFromTo(2, 3);
        FPrinter.setCopyCount(2);
        FPrinter.setCollateCopies(collated);
        PrintLabels(FPrinter, FReport.Pages());
        EXPECT_THAT(PdfTexts(FFile),
                    collated ? ElementsAre("D3", "D2", "D3", "D2") : ElementsAre("D3", "D3", "D2", "D2"));
    }

    // Both pages lie beyond the fourth, so nothing is left to print, and that is an error and not
    // an empty file.
    FPrinter.setFromTo(5, 6);
    EXPECT_THAT([&] { PrintLabels(FPrinter, FReport.Pages()); }, ThrowsMessage<std::exception>(HasSubstr("no labels")));
}

TEST_F(LabelOutput, AFullDiskIsReportedAndKeepsTheEarlierFile)
{
    AddSingleLabelAutoWidth(FReport, "D1", 16);
    WriteFile(FFile, "earlier");
    // The limit is reached partway through writing. The earlier contents can survive only if the
    // new file replaces them after it is complete.
    EXPECT_THAT(FailureWithRoomFor(100, [&] { PrintLabels(FPrinter, FReport.Pages()); }), HasSubstr("File too large"));
    EXPECT_EQ(ReadFile(FFile), "earlier");
}

TEST_F(LabelOutput, AJobThatCannotBeStartedIsReported)
{
    AddSingleLabelAutoWidth(FReport, "D1", 16);
    // The directory does not exist, so the printer cannot open its output, and the job has to
    // throw instead of ending quietly.
    FPrinter.setOutputFileName((FDir / "missing/labels.pdf").c_str());
    EXPECT_THAT([&] { PrintTapeJob(FPrinter, FReport.Pages()); },
                ThrowsMessage<std::exception>(HasSubstr("could not be started")));
}

} // namespace
} // namespace quorrel::test
