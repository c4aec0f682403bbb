/*
 * Gives tests temporary folders, whole-file reads and writes, and a way to run commands.
 * RunCommand passes input and output through two files in a TTempDir, which is removed once the
 * result has been read. FailureWithRoomFor changes a limit of the whole process while its callback
 * runs, and then puts it back.
 */
#include "support/files.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quorrel::test {
namespace fs = std::filesystem;
namespace {

std::string ShellQuoted(const std::string& word)
{
    std::string quoted = "'";
    // A quote cannot be escaped within single quotes, so it closes them, adds \' and opens them
    // again: it's becomes 'it'\''s'.
    for (const char c : word)
        quoted += c == '\'' ? "'\\''" : std::string(1, c);
    return quoted + "'";
}

} // namespace

TTempDir::TTempDir()
{
    std::string name = fs::temp_directory_path() / "quorrel-XXXXXX";
    // Replaces the X's in place, so the name is the real folder afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("Cannot create " + name);
    FPath = name;
}

TTempDir::~TTempDir()
{
    std::error_code ignored;
    // The overload with an error code does not throw for a failed removal, which a destructor must
    // not do.
    fs::remove_all(FPath, ignored);
}

fs::path SourcePath(const std::string& name)
{
    return fs::path(QUORREL_SOURCE_DIR) / name;
}

fs::path ProgramPath(const std::string& name)
{
    return fs::path(QUORREL_BINARY_DIR) / "bin" / name;
}

fs::path ArtifactPath(const std::string& name)
{
    fs::path path = fs::path(QUORREL_BINARY_DIR) / "artifacts" / name;
    fs::create_directories(path.parent_path());
    return path;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteFile(const fs::path& path, const std::string& content)
{
    // The flush makes a failed write show up in the check, not unnoticed when the stream closes.
    if (!(std::ofstream(path, std::ios::binary) << content << std::flush))
        throw std::runtime_error("Cannot write " + path.string());
}

std::string FailureWithRoomFor(std::size_t bytes, const std::function<void()>& write)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit alone. The hard one stays, because an ordinary process could not raise
    // it again.
    const rlimit small{bytes, usual.rlim_max};
    // Going over the limit raises this signal, which would end the process. When it is ignored,
    // the write fails with EFBIG, "File too large".
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    std::string failure;
    try {
        write();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    return failure;
}

TCommandResult RunCommand(const std::vector<std::string>& arguments, const std::string& input)
{
    const TTempDir dir;
    WriteFile(dir / "in", input);
    std::string line;
    for (const std::string& argument : arguments)
        line += ShellQuoted(argument) + ' ';
    line += '<' + ShellQuoted(dir / "in") + " >" + ShellQuoted(dir / "out");
    const int status = std::system(line.c_str());
    // A shell that was ended by a signal has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out")};
}

} // namespace quorrel::test
