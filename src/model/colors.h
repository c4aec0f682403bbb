// The colours that lists and sheets share.
#pragma once

#include <cstdint>

namespace quorrel {

/// Laid out 0xBBGGRR: the low byte is red.
using TColor = std::uint32_t;

// Cells of the cable sheets.
inline constexpr TColor clIFCGrey = 0xE0E0E0;
inline constexpr TColor clIFCRed = 0x7AA0FF;
inline constexpr TColor clIFCGreen = 0xC0DCC0;
inline constexpr TColor clIFCBlue = 0xF0CAA6;

// Levels of the site error check.
inline constexpr TColor clWebGreen = 0x008000;
inline constexpr TColor clWebOrange = 0x00A5FF;
inline constexpr TColor clWebRed = 0x0000FF;

// Rows, cells and lines of the lists.
inline constexpr TColor Grid_Grey = 0xE0E0E0;
inline constexpr TColor Grid_Green = 0x8FFCD9;
inline constexpr TColor Grid_Red = 0x9797FF;
inline constexpr TColor Grid_Blue = 0xFBD999;
inline constexpr TColor Tree_Lines = 0xCECECE;

} // namespace quorrel
