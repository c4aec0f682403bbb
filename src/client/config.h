// The client's settings file: the last user, and the column layout of every list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorrel {

inline constexpr const char* cConfigFile = "Config.json";

struct TCol {
    int Index = -1;
    int Position = -1;
    int Width = 0; ///< Pixels.
    bool Visible = true;

    bool operator==(const TCol&) const = default;
};

/// The layout of one list, under the list's object name.
struct TTree {
    std::string Name;
    std::vector<TCol> ColArray;

    bool operator==(const TTree&) const = default;
};

struct TConfig {
    std::string LastUser;
    std::string Server; ///< Kept in the file, and used by nothing.
    std::string Port;   ///< Likewise.
    std::vector<TTree> TreeArray;

    /// Takes what it understands, up to the first fault in the text.
    void Parse(std::string_view json);
    std::string ToJson() const;

    /// A file that is missing or unreadable changes nothing.
    void LoadConfig(const std::filesystem::path& file);
    /// Replaces the file whole, or throws std::runtime_error with a text for the user.
    void SaveConfig(const std::filesystem::path& file) const;

    const TTree* GetTree(std::string_view name) const;
    /// Replaces the layout of that name where it stands, or else appends it. Returns its index.
    std::size_t AddTree(TTree tree);

    bool operator==(const TConfig&) const = default;
};

} // namespace quorrel
