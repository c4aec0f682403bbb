/*
 * Asks for a name and a password, connects with them and hands the connection to the caller.
 * Execute runs the dialog; DoUpdate calls LogIn, which keeps the connection in FClient once the
 * user's own record has been read. There is a single try: a refusal shows a message and ends the
 * dialog with mrAbort.
 */
#include "ui/users/login_dialog.h"

namespace quorrel {

TModalResult TUsers_Login::Execute(IPrompts& prompts, TConfig& config, const TServerAddress& server,
                                   std::unique_ptr<IConnection>& client)
{
    TUsers_Login dialog(prompts, config, server);
    const TModalResult result = dialog.ShowModal();
    // Replaces whatever the caller held: FClient stays null until LogIn succeeds, so a refused or
    // cancelled login leaves `client` null.
    client = std::move(dialog.FClient);
    return result;
}

TUsers_Login::TUsers_Login(IPrompts& prompts, TConfig& config, TServerAddress server)
    : TDialog(prompts, "Quorrel Login"), FConfig(config), FServer(std::move(server))
{
    auto* picture = new QLabel;
    picture->setPixmap(Icon("quorrel").pixmap(QSize(128, 128), devicePixelRatioF()));
    edt_Password->setEchoMode(QLineEdit::Password);
    edt_Password->setStyleSheet("lineedit-password-character: 42");

    auto* fields = new QVBoxLayout;
    fields->addStretch();
    fields->addLayout(NewForm({{"User Name", edt_UserName}, {"Password", edt_Password}}));
    fields->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addSpacing(12);
    row->addLayout(fields, 1);
    Content->addLayout(row);
    SetSizeInText(56, 0);

    edt_UserName->setText(ToQString(config.LastUser));
    (config.LastUser.empty() ? edt_UserName : edt_Password)->setFocus();
}

bool TUsers_Login::DoUpdate()
{
    if (LogIn())
        return true;
    Prompts.ShowMessage("Invalid Username or Password");
    done(mrAbort);
    return false;
}

bool TUsers_Login::LogIn()
{
    const TBusyCursor busy;
    auto client = ConnectDB(FServer, TextOf(edt_UserName), TextOf(edt_Password));
    // By ID, since two users may share a name.
    auto user = client ? client->Orm().Retrieve<TOrmUsers>(client->UserID()) : std::nullopt;
    // Empty both without a connection and without a user record, so either counts as a refused
    // login.
    if (!user)
        return false;

    // At the highest value the count stays put, since adding one would overflow a signed integer.
    if (user->LoginCount < std::numeric_limits<std::int64_t>::max())
        ++user->LoginCount;
    // A server that cannot count the login, with a full disk say, can still show the records.
    std::ignore = client->Orm().Update(*user, "LoginCount");
    FConfig.LastUser = user->UName;
    FClient = std::move(client);
    return true;
}

} // namespace quorrel
