// quorrel-server: the command line.
#include "server/accounts.h"
#include "server/http_server.h"
#include "server/schema.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace quorrel {
namespace {

// Filled by the parser in Run. Both commands use Database; Listen and Port belong to serve,
// UserName and Admin to set-password. The initial values of Listen and Port double as the defaults
// in the help text.
struct TOptions {
    std::string Database;
    std::string Listen = "127.0.0.1";
    std::uint16_t Port = cDefaultPort;
    std::string UserName;
    bool Admin = false;
};

/// Names the file in whatever error opening it gives.
template <class TOpen>
auto Opening(const std::string& file, TOpen open)
try {
    return open();
} catch (const std::exception& error) {
    // Whatever was thrown becomes a plain runtime_error, so callers can rely on the text but no
    // longer on the type.
    throw std::runtime_error(fmt::format("Cannot open {}: {}", file, error.what()));
}

void Serve(const TOptions& options)
{
    if (options.Listen.empty()) // The resolver would take it for every address.
        throw std::runtime_error("--listen needs an address");
    // Every idle client holds a descriptor.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        // Raising the soft limit as far as the hard one needs no privilege. If it fails all the
        // same, the server goes on with the limit it has.
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    TRecordServer records = Opening(options.Database, [&] { return TRecordServer(options.Database); });
    ServeHttp(records, options.Listen, options.Port,
              [](const std::string& address) { std::cout << "Listening on " << address << std::endl; });
}

// Gives an empty string at the end of input, just as for a blank line. A carriage return from a
// file with Windows line ends is dropped, or it would become part of the password.
std::string ReadLine()
{
    std::string line;
    std::getline(std::cin, line);
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

std::string AskUnseen(const termios& terminal, std::string_view prompt)
{
    termios silent = terminal;
    // ECHONL still shows the line break, so the next output starts on a fresh line although the
    // typed text stays hidden.
    silent.c_lflag = (silent.c_lflag & ~ECHO) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    // Prompts go to standard error, which keeps standard output for the result.
    std::cerr << prompt;
    std::string line = ReadLine();
    tcsetattr(STDIN_FILENO, TCSANOW, &terminal);
    return line;
}

std::string ReadPassword()
{
    termios terminal{};
    // Fails when standard input is not a terminal. A pipe or file then supplies one line, with no
    // prompt and no repetition.
    if (tcgetattr(STDIN_FILENO, &terminal) != 0)
        return ReadLine();
    std::string password = AskUnseen(terminal, "New password: ");
    // An empty first entry skips the second prompt and is returned as it is.
    if (!password.empty() && AskUnseen(terminal, "Once more: ") != password)
        throw std::runtime_error("The two passwords differ");
    return password;
}

void SetPasswordOf(const TOptions& options)
{
    // Opened before the password is asked for, so a bad path fails before anyone has typed.
    // Creating the schema inside the lambda makes its errors name the file too.
    const auto store = Opening(options.Database, [&] {
        auto opened = std::make_unique<TSqliteStore>(options.Database);
        CreateSchema(opened->Database());
        return opened;
    });
    SetPassword(*store, options.UserName, ReadPassword(), options.Admin);
    std::cout << "The password of " << options.UserName << " is set.\n";
}

int Run(int argc, char** argv)
{
    TOptions options;
    CLI::App app("The record server of Quorrel.", "quorrel-server");
    // Exactly one subcommand must be given, so at the end of this function "not serve" can only
    // mean set-password.
    app.require_subcommand(1);

    CLI::App* serve = app.add_subcommand("serve", "Serve the records until SIGTERM or SIGINT");
    CLI::App* setPassword = app.add_subcommand("set-password", "Set a user's password, read from standard input");
    for (CLI::App* command : {serve, setPassword})
        command->add_option("--database", options.Database, "SQLite file; created when missing")->required();
    serve->add_option("--listen", options.Listen, "Address to listen on")->capture_default_str();
    serve->add_option("--port", options.Port, "Port to listen on; 0 picks a free one")->capture_default_str();
    setPassword->add_option("name", options.UserName, "The user's login name")->required();
    setPassword->add_flag("--admin", options.Admin, "Create the user if need be, and set the role Admin");
    // Returns from Run with an exit code on a bad command line and also after --help, before
    // anything is opened.
    CLI11_PARSE(app, argc, argv);

    // Has to precede both commands, because it affects only files created later: a requested mode
    // of 0644 becomes 0600.
    umask(S_IRWXG | S_IRWXO);      // A new database will hold the password hashes.
    std::signal(SIGPIPE, SIG_IGN); // A closed log must not end the server,
    std::signal(SIGXFSZ, SIG_IGN); // nor a limit on file sizes: that is a full disk like any other.
    (*serve ? Serve : SetPasswordOf)(options);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace quorrel

int main(int argc, char** argv)
try {
    return quorrel::Run(argc, argv);
} catch (const std::exception& error) {
    // Adds the full stop itself, so exception texts are written without one.
    std::cerr << "quorrel-server: " << error.what() << ".\n";
    return EXIT_FAILURE;
}
