// The one gateway for everything that interrupts the user: message boxes, the file dialog and the print dialog.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace quorrel {

struct TSaveChoice {
    QString FileName;
    int FilterIndex = 0;
};

class IPrompts {
public:
    virtual ~IPrompts() = default;

    // All texts are shown as plain text.
    /// Something was refused; `detail` may say why.
    virtual void ShowMessage(const QString& text, const QString& detail = {}) = 0;
    virtual void ShowInfo(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
    /// Empty when the user cancels. The dialog starts with the name and the filter of `initial`.
    virtual std::optional<TSaveChoice> AskSaveFile(const QString& title, const QStringList& filters,
                                                   const TSaveChoice& initial) = 0;
    /// Sets the printer up as the user chooses; false when they cancel.
    virtual bool AskPrinter(QPrinter& printer) = 0;

    /// Runs a handler and shows what it throws, since no exception may pass through Qt's event loop.
    void Guard(const std::function<void()>& handler);
    /// The same, as a slot.
    std::function<void()> Guarded(std::function<void()> handler);
};

/// Prompts in real windows.
class TDesktopPrompts : public IPrompts {
public:
    void ShowMessage(const QString& text, const QString& detail = {}) override;
    void ShowInfo(const QString& text) override;
    void ShowError(const QString& text) override;
    std::optional<TSaveChoice> AskSaveFile(const QString& title, const QStringList& filters,
                                           const TSaveChoice& initial) override;
    bool AskPrinter(QPrinter& printer) override;
};

/// The window that a new dialog belongs to.
QWidget* FrontWindow();

/// Shows a cursor in all windows for as long as it lives.
class TBusyCursor {
public:
    explicit TBusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
    ~TBusyCursor();
};

} // namespace quorrel
