#include "files/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <random>

namespace quorrel {
namespace {

namespace fs = std::filesystem;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

/// A rename asks the folder only, and would also replace a device or a write-protected file.
void RequireReplaceable(const fs::path& target)
{
    if (!fs::exists(target))
        return;
    if (!fs::is_regular_file(target)) {
        const auto reason = fs::is_directory(target) ? std::errc::is_a_directory : std::errc::operation_not_permitted;
        throw std::system_error(std::make_error_code(reason));
    }
    Require(access(target.c_str(), W_OK) == 0);
}

/// Where the symbolic links lead, even if no file is there yet.
fs::path Followed(fs::path path)
{
    constexpr int cMostLinks = 40;
    for (int links = 0; fs::is_symlink(path); ++links) {
        if (links == cMostLinks)
            throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels));
        path = path.parent_path() / fs::read_symlink(path);
    }
    return path;
}

/// A new file beside the target. It takes the target's place on Commit, and is removed otherwise.
class TDraft {
public:
    explicit TDraft(const fs::path& target)
        : FTarget(Followed(fs::absolute(target))),
          FPath(FTarget.parent_path() / fmt::format(".quorrel-{:08x}.tmp", std::random_device()()))
    {
        RequireReplaceable(FTarget);
        TOutputFile(FPath, "wbx").Close();
    }
    TDraft(const TDraft&) = delete;
    TDraft& operator=(const TDraft&) = delete;
    ~TDraft()
    {
        std::error_code ignored;
        fs::remove(FPath, ignored);
    }

    const fs::path& Path() const { return FPath; }

    void Commit()
    {
        TOutputFile(FPath, "ab").Sync();
        std::error_code ignored; // A memory stick or a share may have no permissions to set.
        if (fs::exists(FTarget))
            fs::permissions(FPath, fs::status(FTarget).permissions(), ignored);
        fs::rename(FPath, FTarget);
    }

private:
    fs::path FTarget;
    fs::path FPath;
};

} // namespace

void ReplaceFile(const fs::path& path, std::string_view bytes)
{
    ReplaceFile(path, [bytes](const fs::path& draft) { WriteWholeFile(draft, bytes); });
}

void ReplaceFile(const fs::path& path, const std::function<void(const fs::path&)>& write)
{
    try {
        TDraft draft(path);
        write(draft.Path());
        draft.Commit();
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot save \"{}\": {}.", path.string(), error.code().message()));
    }
}

TOutputFile::TOutputFile(const fs::path& path, const char* mode) : FFile(std::fopen(path.c_str(), mode), std::fclose)
{
    Require(FFile != nullptr);
}

void TOutputFile::Write(std::string_view bytes)
{
    Require(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, FFile.get()) == 1);
}

void TOutputFile::Sync()
{
    Require(std::fflush(FFile.get()) == 0 && fsync(fileno(FFile.get())) == 0);
}

void TOutputFile::Close()
{
    Require(std::fclose(FFile.release()) == 0);
}

void WriteWholeFile(const fs::path& path, std::string_view bytes)
{
    TOutputFile file(path);
    file.Write(bytes);
    file.Close();
}

} // namespace quorrel
