// The 3M shelves: a stack of drawers, numbered from the bottom, between two gutters and their brackets.
#pragma once

#include "workbook/shelf.h"

namespace quorrel {

struct TXDrawer {
    int DrawNo = 0;
    std::string LeftText;
    std::string RightText;

    void DrawDrawer(TWorksheet& sheet, const TRect& drawersArea) const;
};

class TDrawerShelf : public TBaseShelf {
public:
    /// A drawer shows its first cable and its latest. A number that the shelf has no drawer for is ignored.
    void AddCable(int drawerNo, const std::string& drawerLabel);
    const std::vector<TXDrawer>& Drawers() const { return FDrawers; }

    void DrawShelf(TWorksheet& sheet) const override;

protected:
    struct TModel {
        int DrawerCount = 0;
        bool HasBottomBrackets = false;
    };
    TDrawerShelf(const TRect& shelfRegion, int fromTop, int height, TModel model);

private:
    std::vector<TXDrawer> FDrawers;
    bool FHasBottomBrackets;
};

class TShelf12Drawer final : public TDrawerShelf {
public:
    TShelf12Drawer(const TRect& shelfRegion, int fromTop, int height)
        : TDrawerShelf(shelfRegion, fromTop, height, {.DrawerCount = 12, .HasBottomBrackets = true})
    {}
};

class TShelf4Drawer final : public TDrawerShelf {
public:
    TShelf4Drawer(const TRect& shelfRegion, int fromTop, int height)
        : TDrawerShelf(shelfRegion, fromTop, height, {.DrawerCount = 4, .HasBottomBrackets = false})
    {}
};

} // namespace quorrel
