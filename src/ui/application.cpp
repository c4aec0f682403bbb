#include "ui/application.h"

#include "ui/main_window.h"
#include "ui/users/login_dialog.h"

namespace quorrel {

void RunClient(IPrompts& prompts, const TServerAddress& server, const std::filesystem::path& configFile)
{
    TConfig config;
    config.LoadConfig(configFile);

    std::unique_ptr<IConnection> client;
    if (TUsers_Login::Execute(prompts, config, server, client) != mrOK)
        return;

    TSession session(prompts, config, *client);
    TVestrum(session).Run();                               // Its lists store their layouts as they go.
    prompts.Guard([&] { config.SaveConfig(configFile); }); // The records are safe, so the run has not failed.
}

} // namespace quorrel
