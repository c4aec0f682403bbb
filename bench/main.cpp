// quorrel-bench [--keep FILE] [WORD...] measures the figures whose names hold one of the words, or all of them.
// --keep leaves a copy of the database in FILE, for trying the client on a large site.
#include "bench/bench.h"

#include <QApplication>
#include <fmt/format.h>

#include <cmath>

namespace quorrel::bench {
namespace {

std::vector<const TFigure*> Chosen(const std::vector<std::string>& words)
{
    std::vector<const TFigure*> figures;
    for (const TFigure* figure : TFigure::All()) {
        const auto inName = [figure](const std::string& word) { return figure->Name.find(word) != word.npos; };
        if (words.empty() || std::ranges::any_of(words, inName))
            figures.push_back(figure);
    }
    return figures;
}

/// Not a number when the figure fails.
double Measured(const TFigure& figure, TBench& bench)
try {
    fmt::print("{}\n", figure.Name);
    return figure.Measure(bench);
} catch (const std::exception& error) {
    fmt::print("    failed: {}\n", error.what());
    return NAN;
}

bool Run(std::vector<std::string> words)
{
    std::string keep;
    if (words.size() >= 2 && words[0] == "--keep") {
        keep = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    const auto figures = Chosen(words);
    if (figures.empty())
        throw std::runtime_error("No figure has such a name");

    fmt::print("Generating the sites\n");
    TBench bench;
    if (!keep.empty())
        TStatement(bench.Database(), "VACUUM INTO ?", {keep}).Step();

    std::string summary;
    bool allMet = true;
    for (const TFigure* figure : figures) {
        const double value = Measured(*figure, bench);
        summary += fmt::format("ratio {} {:.2f} limit {}\n", figure->Name, value, figure->Limit);
        allMet = allMet && value <= figure->Limit;
    }
    fmt::print("\n{}", summary);
    return allMet;
}

} // namespace
} // namespace quorrel::bench

int main(int argc, char** argv)
try {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return quorrel::bench::Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorrel-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
