/*
 * Packs content into a compound document or a zip archive in memory, and walks through a zip file
 * to test its members. The writers stack libgsf outputs: a memory buffer, the archive on top of
 * it, and children inside the archive. Children are closed before their parent, and the archive
 * before the buffer is copied, because closing completes the structures. A failed step throws
 * while packing, but makes the test of a zip file answer false.
 */
#include "sheets/formats/containers.h"

#include <gsf/gsf.h>

#include <memory>
#include <stdexcept>

namespace quorrel {
namespace {

struct TUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
using TOutput = std::unique_ptr<GsfOutput, TUnref>;
using TInput = std::unique_ptr<GsfInput, TUnref>;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("Cannot pack the spreadsheet file.");
}

// Takes over the caller's reference. The null check comes before the cast, so a constructor that
// failed ends in an exception.
TOutput Own(void* output)
{
    Require(output != nullptr);
    return TOutput(GSF_OUTPUT(output));
}

void Close(const TOutput& output)
{
    Require(gsf_output_close(output.get()));
}

void WriteAndClose(const TOutput& output, const std::vector<std::string_view>& pieces)
{
    for (const std::string_view piece : pieces)
        Require(gsf_output_write(output.get(), piece.size(), reinterpret_cast<const guint8*>(piece.data())));
    // Closing is checked like the writes, since a compressed entry is finished only then.
    Close(output);
}

// Copies the bytes, because the buffer belongs to the output and is released with it.
std::string BytesOf(const TOutput& memory)
{
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(gsf_output_size(memory.get()))};
}

void AddToZip(const TOutput& folder, const std::string& path, const TZipEntry& entry)
{
    GsfOutfile* parent = GSF_OUTFILE(folder.get());
    // Each call takes off one folder: "a/b.xml" opens "a" and goes on with "b.xml" inside it.
    if (const auto slash = path.find('/'); slash != std::string::npos) {
        const TOutput child = Own(gsf_outfile_new_child(parent, path.substr(0, slash).c_str(), TRUE));
        AddToZip(child, path.substr(slash + 1), entry);
        Close(child);
        return;
    }
    // Left to itself, the library adds Zip64 fields that OpenDocument readers refuse.
    const int method = entry.Compressed ? GSF_ZIP_DEFLATED : GSF_ZIP_STORED;
    WriteAndClose(Own(gsf_outfile_new_child_full(parent, path.c_str(), FALSE, "compression-level", method, "zip64",
                                                 FALSE, nullptr)),
                  entry.Pieces);
}

bool AllMembers(const TInput& input, const std::function<bool(std::string_view)>& holds)
{
    if (!input)
        return false;
    GsfInfile* folder = GSF_INFILE(input.get());
    const int children = gsf_infile_num_children(folder);
    // A negative count marks a plain file. A folder has zero or more children, and an empty one
    // passes the test.
    if (children < 0) {
        const auto size = static_cast<std::size_t>(gsf_input_size(input.get()));
        const guint8* bytes = gsf_input_read(input.get(), size, nullptr);
        // Reading zero bytes also yields null, so the size tells an empty member from a failed
        // read.
        return (bytes || size == 0) && holds({reinterpret_cast<const char*>(bytes), size});
    }
    for (int index = 0; index < children; ++index) {
        // A child that cannot be opened arrives as null and fails the test at the top of the call.
        if (!AllMembers(TInput(gsf_infile_child_by_index(folder, index)), holds))
            return false;
    }
    return true;
}

} // namespace

std::string CompoundDocument(const char* streamName, std::string_view content)
{
    const TOutput memory = Own(gsf_output_memory_new());
    const TOutput document = Own(gsf_outfile_msole_new(memory.get()));
    WriteAndClose(Own(gsf_outfile_new_child(GSF_OUTFILE(document.get()), streamName, FALSE)), {content});
    Close(document);
    return BytesOf(memory);
}

std::string ZipArchive(const std::vector<TZipEntry>& entries)
{
    const TOutput memory = Own(gsf_output_memory_new());
    const TOutput archive = Own(gsf_outfile_zip_new(memory.get(), nullptr));
    for (const TZipEntry& entry : entries)
        AddToZip(archive, entry.Path, entry);
    Close(archive);
    return BytesOf(memory);
}

bool AllZipMembers(const std::filesystem::path& file, const std::function<bool(std::string_view)>& holds)
{
    const TInput source(gsf_input_stdio_new(file.c_str(), nullptr));
    // If the file is no zip archive, the inner input is null and AllMembers returns false.
    return source && AllMembers(TInput(GSF_INPUT(gsf_infile_zip_new(source.get(), nullptr))), holds);
}

} // namespace quorrel
