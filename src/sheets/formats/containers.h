// The two kinds of file that hold other files, through libgsf. They are built in memory.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrel {

/// An OLE2 compound document of one stream.
std::string CompoundDocument(const char* streamName, std::string_view content);

struct TZipEntry {
    std::string Path;                     ///< A name, or a folder and a name.
    std::vector<std::string_view> Pieces; ///< The content, in as many pieces as is convenient.
    bool Compressed = true;
};
std::string ZipArchive(const std::vector<TZipEntry>& entries);

/// Whether the file is a zip archive that can be read, and `holds` is true of the content of each of its members.
bool AllZipMembers(const std::filesystem::path& file, const std::function<bool(std::string_view)>& holds);

} // namespace quorrel
