// One run of the client: settings, login, main window, settings again.
#pragma once

#include "client/connection.h"
#include "ui/widgets/prompts.h"

#include <filesystem>

namespace quorrel {

/// Returns when the main window has closed, or at once when nobody logs in. Only the first saves the settings.
void RunClient(IPrompts& prompts, const TServerAddress& server, const std::filesystem::path& configFile);

} // namespace quorrel
