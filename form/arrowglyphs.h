#pragma once

#include <array>
#include <string_view>

// The arrow buttons' pictures, 16 × 16 pixels, one string a row from the top: '.' lets the
// button show through, '#' is black and 'r' is pure red. Both windows draw their arrows from
// these rows.
using TGlyph = std::array<std::string_view, 16>;

// A red arrow with a one-pixel black outline, pointing left: its tip in row 8, its head's base in
// column 9, its shaft running to the outline in column 15.
inline constexpr TGlyph LeftArrowGlyph{
    "................", "................", "................", "................",
    "........##......", "......##r#......", "....##rrr#......", "..##rrrrr#######",
    "##rrrrrrrrrrrrr#", "..##rrrrr#######", "....##rrr#......", "......##r#......",
    "........##......", "................", "................", "................",
};

// The left arrow's mirror image, one row higher.
inline constexpr TGlyph RightArrowGlyph{
    "................", "................", "................", "......##........",
    "......#r##......", "......#rrr##....", "#######rrrrr##..", "#rrrrrrrrrrrrr##",
    "#######rrrrr##..", "......#rrr##....", "......#r##......", "......##........",
    "................", "................", "................", "................",
};
