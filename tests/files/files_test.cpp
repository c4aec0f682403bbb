/*
 * Runs ReplaceFile in a temporary folder, through links and into failures, and checks contents,
 * mode, links and message afterwards.
 */
#include "files/files.h"

#include "support/files.h"

#include <gmock/gmock.h>

namespace quorrel::test {
namespace {

namespace fs = std::filesystem;

TEST(ReplacingAFile, FollowsLinksEvenToAMissingFileAndKeepsTheMode)
{
    const TTempDir dir;
    fs::create_directory(dir / "shared");
    fs::create_symlink("shared/second", dir / "first");
    // A relative target counts from the folder that holds the link, so this one means shared/file,
    // which does not exist until the first replacement.
    fs::create_symlink("file", dir / "shared/second");

    ReplaceFile(dir / "first", "new");
    EXPECT_EQ(ReadFile(dir / "shared/file"), "new");

    const auto mode = static_cast<fs::perms>(0660);
    fs::permissions(dir / "shared/file", mode);
    ReplaceFile(dir / "first", "newer");
    EXPECT_EQ(ReadFile(dir / "shared/file"), "newer");
    EXPECT_EQ(fs::status(dir / "shared/file").permissions(), mode);
    EXPECT_TRUE(fs::is_symlink(dir / "first") && fs::is_symlink(dir / "shared/second"));
}

TEST(ReplacingAFile, GivesTheReasonOfAFailureAndLeavesAllAsItWas)
{
    const TTempDir dir;
    WriteFile(dir / "file", "earlier");
    fs::create_directory(dir / "folder");
    fs::create_symlink("loop", dir / "loop");
    // Here the folder of the target is missing too, so no file can be made, unlike the link to a
    // missing file above.
    fs::create_symlink("missing/file", dir / "astray");
    const std::pair<const char*, const char*> cases[] = {{"file", "File too large"},
                                                         {"folder", "Is a directory"},
                                                         {"loop", "Too many levels of symbolic links"},
                                                         {"astray", "No such file or directory"}};
    for (const auto& [name, reason] : cases) {
        const fs::path path = dir / name;
        // The new text has eight characters and the room is 4, so even the plain file fails.
        EXPECT_EQ(FailureWithRoomFor(4, [&] { ReplaceFile(path, "too long"); }),
                  "Cannot save \"" + path.string() + "\": " + reason + '.');
    }
    EXPECT_EQ(ReadFile(dir / "file"), "earlier");
    // The four are the file, the folder and the two links; a temporary file left behind would make
    // five.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 4);
}

} // namespace
} // namespace quorrel::test
