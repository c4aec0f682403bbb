// The two kinds of file that hold other files, built in memory through libgsf.
#pragma once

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

} // namespace quorrel
