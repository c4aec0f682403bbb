/*
 * Writes files through stdio and turns a failed call into std::system_error with its errno.
 * TOutputFile holds one open stream, and WriteWholeFile takes it from opening to closing.
 * TReplacementFile creates an empty temporary file beside the target for others to fill by its
 * path. Commit then flushes that file, copies the target's permissions and renames it over the
 * target.
 */
#include "sheets/formats/files.h"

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

} // namespace

TOutputFile::TOutputFile(const fs::path& path, const char* mode) : FFile(std::fopen(path.c_str(), mode), std::fclose)
{
    Require(FFile != nullptr);
}

void TOutputFile::Write(std::string_view bytes)
{
    // Writing zero bytes makes fwrite return 0, which would look like a failure. The content goes
    // as one item, so a partial write returns 0 too.
    Require(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, FFile.get()) == 1);
}

void TOutputFile::Sync()
{
    Require(std::fflush(FFile.get()) == 0 && fsync(fileno(FFile.get())) == 0);
}

void TOutputFile::Close()
{
    // The stream is released first because fclose ends it even when it fails, and the destructor
    // must not close it again.
    Require(std::fclose(FFile.release()) == 0);
}

void WriteWholeFile(const fs::path& path, std::string_view bytes)
{
    TOutputFile file(path);
    file.Write(bytes);
    file.Close();
}

TReplacementFile::TReplacementFile(const fs::path& target)
    : FTarget(fs::weakly_canonical(fs::absolute(target))),
      FPath(FTarget.parent_path() / fmt::format(".quorrel-{:08x}.tmp", std::random_device()()))
{
    RequireReplaceable(FTarget);
    // The "x" makes fopen fail if the random name is already in use, so no existing file is
    // emptied.
    TOutputFile(FPath, "wbx").Close();
}

TReplacementFile::~TReplacementFile()
{
    std::error_code ignored;
    fs::remove(FPath, ignored);
}

void TReplacementFile::Commit()
{
    // Append mode keeps what was written through Path(). The content must reach the disk before
    // the rename gives it the target's name.
    TOutputFile(FPath, "ab").Sync();
    std::error_code ignored; // A memory stick or a share may have no permissions to set.
    if (fs::exists(FTarget))
        fs::permissions(FPath, fs::status(FTarget).permissions(), ignored);
    fs::rename(FPath, FTarget);
}

} // namespace quorrel
