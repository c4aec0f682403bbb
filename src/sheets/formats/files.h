// Writing files so that no failure goes unnoticed. Everything here throws std::system_error.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace quorrel {

class TOutputFile {
public:
    /// `mode` is that of fopen.
    explicit TOutputFile(const std::filesystem::path& path, const char* mode = "wb");

    void Write(std::string_view bytes);
    /// Waits until the disk has the content.
    void Sync();
    void Close();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> FFile;
};

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

/// A new file beside the target. It takes the target's place on Commit, and is removed otherwise.
class TReplacementFile {
public:
    explicit TReplacementFile(const std::filesystem::path& target);
    TReplacementFile(const TReplacementFile&) = delete;
    TReplacementFile& operator=(const TReplacementFile&) = delete;
    ~TReplacementFile();

    const std::filesystem::path& Path() const { return FPath; }
    void Commit();

private:
    std::filesystem::path FTarget; ///< With symbolic links followed, so that they stay links.
    std::filesystem::path FPath;
};

} // namespace quorrel
