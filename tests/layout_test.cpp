#include "form/arrowglyphs.h"
#include "form/captionfit.h"
#include "form/layout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Layout, TabVisitsTheEntriesThenCalculerThenTheArrows) {
    EXPECT_EQ(TabOrder(),
              (std::array{TControl::Edit1, TControl::Edit2, TControl::Edit3, TControl::Edit4,
                          TControl::Edit5, TControl::Edit6, TControl::Edit7, TControl::Button1,
                          TControl::BitBtn1, TControl::BitBtn2}));
    for (const TControlLayout& Layout : ControlLayouts) {
        EXPECT_EQ(&LayoutOf(Layout.Control), &Layout) << Layout.Name << " out of its place";
    }
}

// The left arrow's rows 4 to 12 as designed: '.' shows the button through, '#' is black and
// 'r' red. The right arrow is its mirror image, one row higher.
// clang-format off
const char* const LeftArrowRows[] = {
    "........##......",
    "......##r#......",
    "....##rrr#......",
    "..##rrrrr#######",
    "##rrrrrrrrrrrrr#",
    "..##rrrrr#######",
    "....##rrr#......",
    "......##r#......",
    "........##......",
};
// clang-format on

char LeftArrowPixel(int X, int Y) {
    return Y >= 4 && Y <= 12 ? LeftArrowRows[Y - 4][X] : '.';
}

TEST(ArrowGlyphs, AreTheDesignedArrows) {
    int Wrong = 0;
    for (int Y = 0; Y < 16; ++Y) {
        for (int X = 0; X < 16; ++X) {
            const auto Row = static_cast<std::size_t>(Y);
            const auto Column = static_cast<std::size_t>(X);
            Wrong += LeftArrowGlyph[Row][Column] != LeftArrowPixel(X, Y);
            Wrong += RightArrowGlyph[Row][Column] != LeftArrowPixel(15 - X, Y + 1);
        }
    }
    EXPECT_EQ(Wrong, 0) << "pixels unlike the design";
}

// A caption 10 px wide per pixel of font size, designed at 16 px: it keeps that size up to a
// label exactly as wide as it, and takes the largest size that fits below.
TEST(FittedPixels, KeepsTheDesignedSizeWhileTheCaptionFitsElseTheLargestThatDoes) {
    const auto TenPerPixel = [](int Pixels) { return 10 * Pixels; };
    const struct {
        int Available;
        int Pixels;
    } Cases[] = {{200, 16}, {160, 16}, {159, 15}, {150, 15}, {35, 3}, {0, 1}};
    for (const auto& Case : Cases) {
        EXPECT_EQ(FittedPixels(16, Case.Available, TenPerPixel), Case.Pixels) << Case.Available;
    }
}

} // namespace
