/*
 * Converts the client's settings to and from JSON text. Loading streams the text through a
 * Boost.JSON parser, whose handler tracks its place as a path of keys and stores each recognised
 * value straight into the TConfig. Saving works from the inside out: columns, then trees, then the
 * whole object, each level indenting the finished text of the level below. Parsing adds to what
 * the TConfig already holds: trees are appended, and a text setting that the JSON does not mention
 * keeps its value.
 */
#include "client/config.h"

#include "files/files.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/format.h>

#include <fstream>
#include <utility>

namespace quorrel {
namespace {

namespace json = boost::json;
using TError = json::error_code;

/// Applies each value as the parser reaches it, so that all before a fault is kept.
class TConfigReader {
public:
    // The parser demands these four limits of its handler. -1 converts to the largest std::size_t,
    // which means no limit.
    static constexpr std::size_t max_object_size = -1, max_array_size = -1, max_key_size = -1, max_string_size = -1;

    explicit TConfigReader(TConfig& config) : FConfig(config) {}

    bool on_object_begin(TError&)
    {
        // This test must come before the push below, while the path still names the place where
        // the object stands. In {"TreeArray": [{"ColArray": [{ the second brace is met at
        // TreeArray, cElement and adds a tree; the third is met at TreeArray, cElement, ColArray,
        // cElement and adds a column to that tree.
        if (At({"TreeArray", cElement}))
            FConfig.TreeArray.emplace_back();
        else if (At({"TreeArray", cElement, "ColArray", cElement}))
            FConfig.TreeArray.back().ColArray.emplace_back();
        // An empty slot for the object's keys. on_key overwrites it, so it has to exist before the
        // first key arrives.
        FPath.emplace_back();
        return true;
    }

    bool on_array_begin(TError&)
    {
        FPath.emplace_back(cElement);
        return true;
    }

    bool on_object_end(std::size_t, TError&) { return Leave(); }
    bool on_array_end(std::size_t, TError&) { return Leave(); }
    bool on_key_part(json::string_view part, std::size_t, TError&) { return Collect(part); }
    bool on_string_part(json::string_view part, std::size_t, TError&) { return Collect(part); }

    // Each key replaces the one before it in the same object, so the path grows with depth and not
    // with the number of members.
    bool on_key(json::string_view last, std::size_t, TError&)
    {
        FPath.back() = Collected(last);
        return true;
    }

    bool on_string(json::string_view last, std::size_t, TError&)
    {
        SetText(Collected(last));
        return true;
    }

    // Number keys count only inside a column, and text keys only outside one, so at most one field
    // is set. A value that does not fit an int is passed over: a Width of 3000000000 leaves the
    // column's default of 0.
    bool on_int64(std::int64_t value, json::string_view, TError&)
    {
        SetText(std::to_string(value)); // A port typed without its quotes.
        if (TCol* column = Column(); column && std::in_range<int>(value)) {
            if (FPath.back() == "Index")
                column->Index = static_cast<int>(value);
            else if (FPath.back() == "Position")
                column->Position = static_cast<int>(value);
            else if (FPath.back() == "Width")
                column->Width = static_cast<int>(value);
        }
        return true;
    }

    bool on_bool(bool value, TError&)
    {
        if (TCol* column = Column(); column && FPath.back() == "Visible")
            column->Visible = value;
        return true;
    }

    bool on_document_begin(TError&) { return true; }
    bool on_document_end(TError&) { return true; }
    bool on_number_part(json::string_view, TError&) { return true; }
    // Only integers above the int64 range arrive here. Like fractions and nulls, they are accepted
    // and dropped, because returning false would stop the parser and lose the rest of the file.
    bool on_uint64(std::uint64_t, json::string_view, TError&) { return true; }
    bool on_double(double, json::string_view, TError&) { return true; }
    bool on_null(TError&) { return true; }
    bool on_comment_part(json::string_view, TError&) { return true; }
    bool on_comment(json::string_view, TError&) { return true; }

private:
    /// Stands for an array in the path. It is not UTF-8, so no key can pose as it.
    static constexpr std::string_view cElement = "\xFF";

    bool At(std::initializer_list<std::string_view> path) const { return std::ranges::equal(FPath, path); }

    // The column whose direct member is being read, or null anywhere else. The test against
    // cElement matters because the last key is compared with itself in At: for "ColArray": [[5]]
    // the path would otherwise match although no column has been added, and back() would be called
    // on an empty vector.
    TCol* Column()
    {
        const bool inColumn = !FPath.empty() && FPath.back() != cElement &&
                              At({"TreeArray", cElement, "ColArray", cElement, FPath.back()});
        return inColumn ? &FConfig.TreeArray.back().ColArray.back() : nullptr;
    }

    void SetText(std::string text)
    {
        if (At({"LastUser"}))
            FConfig.LastUser = std::move(text);
        else if (At({"Server"}))
            FConfig.Server = std::move(text);
        else if (At({"Port"}))
            FConfig.Port = std::move(text);
        else if (At({"TreeArray", cElement, "Name"}))
            FConfig.TreeArray.back().Name = std::move(text);
    }

    bool Leave()
    {
        FPath.pop_back();
        return true;
    }

    // The parser may hand over a long or escaped string in pieces. They gather in FText until
    // Collected adds the last one.
    bool Collect(json::string_view part)
    {
        FText.append(part.data(), part.size());
        return true;
    }

    std::string Collected(json::string_view last)
    {
        Collect(last);
        // Leaves FText empty, so that the next key or string does not start with this one.
        return std::exchange(FText, {});
    }

    TConfig& FConfig;
    std::vector<std::string> FPath; ///< The keys that lead to the value being read.
    std::string FText;
};

std::string Quoted(const std::string& text)
{
    return json::serialize(json::string_view(text));
}

/// An object or an array with one member on each line.
std::string Block(char open, const std::vector<std::string>& members, char close)
{
    // The braces build a two-character string, so an empty list becomes [] on one line.
    if (members.empty())
        return {open, close};
    std::string text(1, open);
    // Line breaks inside a member are indented too, which is how nested blocks move right: a
    // column's fields pass through five blocks and end up ten spaces in. Text values are not
    // harmed, since Quoted has already escaped their line breaks.
    for (const char c : fmt::format("\n{}", fmt::join(members, ",\n")))
        text += c == '\n' ? std::string_view("\n  ") : std::string_view(&c, 1);
    return text + '\n' + close;
}

std::string ColumnJson(const TCol& column)
{
    return Block('{',
                 {fmt::format(R"("Index": {})", column.Index), fmt::format(R"("Position": {})", column.Position),
                  fmt::format(R"("Width": {})", column.Width), fmt::format(R"("Visible": {})", column.Visible)},
                 '}');
}

template <class T>
std::string ArrayJson(const std::vector<T>& items, std::string (*itemJson)(const T&))
{
    std::vector<std::string> members;
    std::ranges::transform(items, std::back_inserter(members), itemJson);
    return Block('[', members, ']');
}

std::string TreeJson(const TTree& tree)
{
    return Block('{', {R"("Name": )" + Quoted(tree.Name), R"("ColArray": )" + ArrayJson(tree.ColArray, ColumnJson)},
                 '}');
}

} // namespace

void TConfig::Parse(std::string_view json)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // A byte order mark is not JSON. Left in place, it would be a fault at the first byte, and
    // nothing would be read.
    if (json.starts_with(byteOrderMark))
        json.remove_prefix(byteOrderMark.size());
    json::basic_parser<TConfigReader> parser(json::parse_options{}, *this);
    TError ignored;
    // The false says that no more text will follow. The error can be dropped because the handler
    // has already stored all that came before it.
    parser.write_some(false, json.data(), json.size(), ignored);
}

std::string TConfig::ToJson() const
{
    return Block('{',
                 {R"("LastUser": )" + Quoted(LastUser), R"("Server": )" + Quoted(Server), R"("Port": )" + Quoted(Port),
                  R"("TreeArray": )" + ArrayJson(TreeArray, TreeJson)},
                 '}') +
           '\n';
}

void TConfig::LoadConfig(const std::filesystem::path& file)
{
    constexpr std::uintmax_t largestFile = 16 << 20;
    std::error_code notAFile;
    const auto size = std::filesystem::file_size(file, notAFile);
    if (notAFile)
        return;
    // A file above 16 MiB is read only up to that size. The buffer starts out as zero bytes, which
    // JSON does not allow, so after a failed or short read the parser stops where the real text
    // ends.
    std::string text(std::min(size, largestFile), '\0');
    std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text));
    Parse(text);
}

void TConfig::SaveConfig(const std::filesystem::path& file) const
{
    ReplaceFile(file, ToJson());
}

// The first tree of that name, or null. The pointer leads into TreeArray, so it must not be kept
// across an AddTree or a Parse, which may move the elements.
const TTree* TConfig::GetTree(std::string_view name) const
{
    const auto found = std::ranges::find(TreeArray, name, &TTree::Name);
    return found == TreeArray.end() ? nullptr : &*found;
}

std::size_t TConfig::AddTree(TTree tree)
{
    const std::size_t index = std::ranges::find(TreeArray, tree.Name, &TTree::Name) - TreeArray.begin();
    // Grows the array only when the name is new. With three trees, an unknown name gives index 3
    // and size 4; a name found at index 1 leaves the size at 3.
    TreeArray.resize(std::max(TreeArray.size(), index + 1));
    TreeArray[index] = std::move(tree);
    return index;
}

} // namespace quorrel
