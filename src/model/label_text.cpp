/*
 * Splits, counts up, pads, orders and hashes the short texts used for labels. The functions keep
 * no state; malformed input gives empty parts or "Error".
 */
#include "model/label_text.h"

#include "model/text.h"

#include <md5.h>

#include <limits>

namespace quorrel {
namespace {

TTextParts FirstTwoPieces(std::string_view source, std::string_view separators)
{
    // The resize drops further pieces and fills missing ones with empty text, so both reads below
    // are in range.
    auto pieces = Split(source, separators);
    pieces.resize(2);
    return {std::string(pieces[0]), std::string(pieces[1])};
}

} // namespace

TTextParts SplitTrafficText(std::string_view source)
{
    const auto space = source.find(' ');
    if (space == source.npos)
        return {"", std::string(source)};
    // Only the first space divides; later ones stay in PartB.
    return {std::string(source.substr(0, space)), std::string(source.substr(space + 1))};
}

TTextParts GetTrafficStacs(std::string_view source)
{
    return FirstTwoPieces(source, "- ");
}

TTextParts SplitRowRack(std::string_view source)
{
    return FirstTwoPieces(source, "AB");
}

std::string IncLabel(std::string_view label)
{
    const std::string text = Trim(label);
    const auto prefixLength = text.find_last_not_of("0123456789") + 1; // npos + 1 is 0: digits only.
    const std::string digits = text.substr(prefixLength);
    const auto number = ParseInteger(digits);
    if (!number || *number >= std::numeric_limits<std::int32_t>::max())
        return "Error";
    // Padding to the old digit count keeps leading zeros: "P007" gives "P008". A carry may
    // lengthen the label: "P99" gives "P100".
    return text.substr(0, prefixLength) + CwLeftPad(std::to_string(*number + 1), static_cast<int>(digits.size()), '0');
}

std::string CwLeftPad(std::string text, int charCount, char padding)
{
    if (const auto missing = charCount - std::ssize(text); missing > 0)
        text.insert(0, missing, padding);
    return text;
}

void SortStacCodes(std::string& stacA, std::string& stacB)
{
    // Upper-case copies are compared, but the codes are swapped with their own spelling.
    if (UpperCase(stacA) > UpperCase(stacB))
        stacA.swap(stacB);
}

std::string MD5(std::string_view text)
{
    char digest[MD5_DIGEST_STRING_LENGTH];
    // The returned pointer is into digest, so the text is copied into the result before the buffer
    // goes.
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digest);
}

} // namespace quorrel
