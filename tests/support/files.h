// Folders, files and commands for tests.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quorrel::test {

/// A new, empty folder that goes with this object.
class TTempDir {
public:
    TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    ~TTempDir();

    const std::filesystem::path& Path() const { return FPath; }
    std::filesystem::path operator/(const std::string& name) const { return FPath / name; }

private:
    std::filesystem::path FPath;
};

/// A file of the repository, such as "tests/sheets/read_back.py".
std::filesystem::path SourcePath(const std::string& name);
/// One of the built programs.
std::filesystem::path ProgramPath(const std::string& name);
/// Where to leave a file for people to look at, such as "windows/login.png". Its folder is created.
std::filesystem::path ArtifactPath(const std::string& name);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

/// What `write` throws while no file can grow beyond `bytes`; empty if it throws nothing.
std::string FailureWithRoomFor(std::size_t bytes, const std::function<void()>& write);

struct TCommandResult {
    int ExitCode = 0;
    std::string Output; ///< Standard output only.
};
/// Runs a program to its end, with `input` as its standard input.
TCommandResult RunCommand(const std::vector<std::string>& arguments, const std::string& input = {});

} // namespace quorrel::test
