/*
 * Converts display texts to enumeration members, and sets of shelf types to lists of numbers.
 */
#include "model/enums.h"

namespace quorrel {

TTermType StrToTermType(std::string_view text)
{
    return StrToEnum<TTermType>(cTermType, text);
}

TShelfType StrToShelfType(std::string_view text)
{
    return StrToEnum<TShelfType>(cShelfType, text);
}

std::string ShelfTypeSetStr(const TShelfTypeSet& set)
{
    std::string text;
    for (const TShelfType member : set) {
        if (!text.empty())
            text += ',';
        // The member prints as its ordinal: {st3M, stFOMS} gives "0,2".
        text += std::to_string(member);
    }
    return text;
}

} // namespace quorrel
