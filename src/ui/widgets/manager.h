// A maximized window that lists every row of one table, and adds, edits and deletes them.
#pragma once

#include "ui/widgets/dialog.h"
#include "ui/widgets/filter_bar.h"
#include "ui/widgets/record_list.h"

namespace quorrel {

class TManager : public TModalWindow {
    Q_OBJECT

protected:
    struct TTexts {
        QString Caption;
        QString Plural;   ///< Names the menu and the count: "Sites".
        QString Singular; ///< For the hints: "site".
    };
    TManager(IPrompts& prompts, const TTexts& texts, TListView* list);

    /// Empties the list, fills it from the server, and returns the number of rows.
    virtual std::size_t LoadRows() = 0;
    /// Opens the record dialog, for the selected row unless it adds.
    virtual TModalResult OpenDialog(TDialogMode mode) = 0;

    void Reload();

private:
    void AddMenusAndToolBar(const TTexts& texts);
    void Change(TDialogMode mode);

    const QString FPlural;
    QStatusBar* const StatusBar1 = NewStatusBar();
};

/// The manager of the table of T.
template <Record T>
class TTableManager : public TManager {
public:
    using TOpenDialog = std::function<TModalResult(TDialogMode mode, const T& row)>;
    using TManager::TTexts;

    TTableManager(IPrompts& prompts, const TTexts& texts, TRecordList<T>* list, std::function<std::vector<T>()> read,
                  TOpenDialog openDialog)
        : TManager(prompts, texts, list), FList(list), FRead(std::move(read)), FOpenDialog(std::move(openDialog))
    {
        Prompts.Guard([this] { Reload(); });
    }

private:
    std::size_t LoadRows() final
    {
        const TID selected = FList->Bookmark(&T::ID);
        FList->Clear();
        FRows = FRead();
        FList->SetRows(FRows);
        if (selected != 0)
            FList->GoToBookmark(&T::ID, selected);
        return FRows.size();
    }

    TModalResult OpenDialog(TDialogMode mode) final
    {
        if (mode == dmAdd)
            return FOpenDialog(mode, {});
        const T* row = FList->FirstSelected();
        return row ? FOpenDialog(mode, *row) : mrAbort;
    }

    TRecordList<T>* const FList;
    std::function<std::vector<T>()> FRead;
    TOpenDialog FOpenDialog;
    std::vector<T> FRows;
};

} // namespace quorrel
