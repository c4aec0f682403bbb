// Cuts traffic names and positions into the pieces that labels and the site check need.
#pragma once

#include <string>
#include <string_view>

namespace quorrel {

struct TTextParts {
    std::string PartA;
    std::string PartB;

    bool operator==(const TTextParts&) const = default;
};

/// The two lines of a label: before and after the first space. Without a space, everything is PartB.
TTextParts SplitTrafficText(std::string_view source);
/// The two STAC codes that open a traffic name: "AAAA-BBBB OTU 0001".
TTextParts GetTrafficStacs(std::string_view source);
/// The row and the rack within it: "12A03" gives 12 and 03.
TTextParts SplitRowRack(std::string_view source);

/// The next label of a numbered series: "P09" gives "P10". "Error" when it ends in no 32-bit number that can grow.
std::string IncLabel(std::string_view label);
std::string CwLeftPad(std::string text, int charCount, char padding);
/// Puts the two codes into ascending order, without regard to case.
void SortStacCodes(std::string& stacA, std::string& stacB);
/// The digest as 32 lower-case hexadecimal digits.
std::string MD5(std::string_view text);

} // namespace quorrel
