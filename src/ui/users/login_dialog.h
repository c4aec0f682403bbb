// Asks for a name and a password, and opens the connection with them.
#pragma once

#include "client/config.h"
#include "client/connection.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

class TUsers_Login : public TDialog {
    Q_OBJECT

public:
    /// With mrOK, `client` is logged in. A refused login gives mrAbort.
    static TModalResult Execute(IPrompts& prompts, TConfig& config, const TServerAddress& server,
                                std::unique_ptr<IConnection>& client);

private:
    TUsers_Login(IPrompts& prompts, TConfig& config, TServerAddress server);

    bool DoUpdate() override;
    bool LogIn();

    TConfig& FConfig;
    const TServerAddress FServer;
    std::unique_ptr<IConnection> FClient;
    QLineEdit* const edt_UserName = NewEdit("edt_UserName");
    QLineEdit* const edt_Password = NewEdit("edt_Password");
};

} // namespace quorrel
