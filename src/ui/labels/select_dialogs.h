// The dialogs that ask which kinds of label to print. OK builds them and shows the preview.
#pragma once

#include "labels/ifc_labels.h"
#include "labels/osp_labels.h"
#include "labels/tail_labels.h"
#include "ui/session.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

class TLabelsSelect : public TDialog {
    Q_OBJECT

protected:
    TLabelsSelect(IPrompts& prompts, const QString& caption, const QString& buttonPrefix);

    struct TBox {
        QString Name;
        QString Caption;
        bool& Chosen; ///< Gives the box its first state, and follows it from then on.
        QString Hint;
    };
    void AddBoxes(const QString& heading, std::initializer_list<TBox> boxes);

    virtual void AddLabels(TLabelReport& report) const = 0;

    std::int64_t TotalLabelLength = 0; ///< Of the labels previewed, in millimetres.

private:
    bool DoUpdate() override;
};

class Tfrm_PrintOSPLabelsSelect : public TLabelsSelect {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session, const TOrmNodeArray& nodes);

private:
    Tfrm_PrintOSPLabelsSelect(TSession& session, const TOrmNodeArray& nodes);
    void AddLabels(TLabelReport& report) const override { AddOSPLabels(report, FStore, FNodes, FChoice); }

    IRecordStore& FStore;
    const TOrmNodeArray FNodes;
    TOSPLabelChoice FChoice;
};

class TIFCLabelsSelect : public TLabelsSelect {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session, const TOrmNodeArray& nodes);

private:
    TIFCLabelsSelect(TSession& session, const TOrmNodeArray& nodes);
    void AddLabels(TLabelReport& report) const override { AddIFCLabels(report, FStore, FNodes, FChoice); }

    IRecordStore& FStore;
    const TOrmNodeArray FNodes;
    TIFCLabelChoice FChoice;
};

class TLabelsPatchTailsSelect : public TLabelsSelect {
    Q_OBJECT

public:
    /// Whatever the result, it then tells the user how much tape the labels took.
    static TModalResult TailLabels(TSession& session, const TPortArray& ports);

private:
    TLabelsPatchTailsSelect(TSession& session, const TPortArray& ports);
    void AddLabels(TLabelReport& report) const override { AddTailLabels(report, FSite, FPorts, FChoice); }

    const TLinkedSite& FSite;
    const TPortArray FPorts;
    TTailLabelChoice FChoice;
};

} // namespace quorrel
