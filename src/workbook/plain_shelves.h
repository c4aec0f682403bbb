// The shelves that are one centre between two brackets: slack, FOMS (which also stands for MFPS) and FACT.
#pragma once

#include "model/enums.h"
#include "workbook/shelf.h"

namespace quorrel {

/// Holds the spare length of the cables on the 3M shelf above it.
class TShelfSlack final : public TBaseShelf {
public:
    using TBaseShelf::TBaseShelf;
    void DrawShelf(TWorksheet& sheet) const override;
};

/// Names one cable.
class TOneCableShelf : public TBaseShelf {
public:
    using TBaseShelf::TBaseShelf;
    void DrawShelf(TWorksheet& sheet) const override;
    std::string GetShelfTypeStr() const { return EnumToStr(cShelfType, TFShelfType); }

    std::string TFNo;     ///< The upper line.
    std::string TFPosSys; ///< The lower line.
    TShelfType TFShelfType = st3M;
};

// They look alike, but a rack keeps a FOMS shelf and a FACT shelf of one number apart.
class TShelfFOMS final : public TOneCableShelf {
public:
    using TOneCableShelf::TOneCableShelf;
};

class TShelfFACT final : public TOneCableShelf {
public:
    using TOneCableShelf::TOneCableShelf;
};

} // namespace quorrel
