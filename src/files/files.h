// Writing files so that no failure goes unnoticed.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace quorrel {

/// Replaces the file whole. When that fails, it throws std::runtime_error with the reason, worded for the user, and an
/// earlier file stays as it was. The file keeps its mode, and a symbolic link to it stays a link.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
/// The same, with the content that `write` puts into an empty draft beside the file.
void ReplaceFile(const std::filesystem::path& path, const std::function<void(const std::filesystem::path&)>& write);

// For writing a draft. These throw std::system_error, which ReplaceFile words.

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

} // namespace quorrel
