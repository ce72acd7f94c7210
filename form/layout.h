#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The one window, as designed at 96 dpi. Every front-end lays out its own controls and is held
// to this table by its tests: places and sizes, fonts, colours, tab order. Places are in pixels
// from the top-left corner of the client area.

struct TRect {
    int Left;
    int Top;
    int Width;
    int Height;

    bool operator==(const TRect&) const = default;
};

struct TColour {
    std::uint8_t Red;
    std::uint8_t Green;
    std::uint8_t Blue;

    bool operator==(const TColour&) const = default;
};

// The controls, in the order the window creates them. The names are the form designer's, kept
// so that code and form read alike; Role in the table says what each one is for.
enum class TControl {
    Bevel1,
    Label2,
    Label1,
    Label3,
    Edit1,
    Edit2,
    Edit3,
    Edit4,
    Edit5,
    Edit6,
    Edit7,
    Button1,
    BitBtn1,
    BitBtn2,
};

enum class TControlKind { Bevel, Label, Edit, Button, ArrowButton };

// The kind's name, as the page's elements and their style sheet know it.
constexpr const char* KindName(TControlKind Kind) {
    switch (Kind) {
    case TControlKind::Bevel:
        return "Bevel";
    case TControlKind::Label:
        return "Label";
    case TControlKind::Edit:
        return "Edit";
    case TControlKind::Button:
        return "Button";
    case TControlKind::ArrowButton:
        return "ArrowButton";
    }
    return "";
}

struct TControlLayout {
    TControl Control;
    std::string_view Name;
    TControlKind Kind;
    std::string_view Role;
    TRect Place;
    int FontPixels; // characters this many pixels high
    bool Bold;
    std::optional<TColour> TextColour; // none: the platform's usual colour for the control
    std::optional<TColour> Background; // none: the control draws no background of its own
    std::optional<int> TabOrder;       // none: never focused
    int MaxLength;                     // in characters; 0 where the control takes no typing
    std::string_view Caption;          // what it shows as the window opens (UTF-8)
    std::string_view AccessibleName;   // what a screen reader announces; empty: the caption
    std::string_view ToolTip;
};

struct TWindowLayout {
    std::string_view Title;
    TRect Outer;     // where the window opens and its size with a standard frame
    int ClientWidth; // the designed client area: the outer size less a standard frame
    int ClientHeight;
    std::string_view FontFace; // the face the window was designed with
    int FontPixels;
};

inline constexpr TColour Black{0, 0, 0};
inline constexpr TColour White{255, 255, 255};
inline constexpr TColour Teal{0, 128, 128};
inline constexpr TColour Yellow{255, 255, 0};

inline constexpr TWindowLayout WindowLayout{
    "Ardoisine", {266, 158, 315, 383}, 307, 356, "MS Sans Serif", 11,
};

// clang-format off
inline constexpr std::array<TControlLayout, 14> ControlLayouts{{
    {TControl::Bevel1, "Bevel1", TControlKind::Bevel, "lowered frame round the entries",
     {8, 16, 297, 81}, 11, false, {}, {}, {}, 0, "", "", ""},
    {TControl::Label2, "Label2", TControlKind::Label, "names the target's entry; sizes itself to its caption",
     {16, 64, 69, 20}, 16, true, Black, {}, {}, 0, "Résultat", "", ""},
    {TControl::Label1, "Label1", TControlKind::Label, "the record on show, one step a line",
     {8, 136, 292, 217}, 19, true, White, Teal, {}, 0, "", "", ""},
    {TControl::Label3, "Label3", TControlKind::Label, "the counter: position / number of records",
     {80, 104, 137, 25}, 16, true, Black, Yellow, {}, 0, "", "", ""},
    {TControl::Edit1, "Edit1", TControlKind::Edit, "number 1",
     {16, 24, 41, 24}, 13, true, Black, {}, 0, 3, "0", "Nombre 1", ""},
    {TControl::Edit2, "Edit2", TControlKind::Edit, "number 2",
     {64, 24, 41, 24}, 13, true, Black, {}, 1, 3, "0", "Nombre 2", ""},
    {TControl::Edit3, "Edit3", TControlKind::Edit, "number 3",
     {112, 24, 41, 24}, 13, true, Black, {}, 2, 3, "0", "Nombre 3", ""},
    {TControl::Edit4, "Edit4", TControlKind::Edit, "number 4",
     {160, 24, 41, 24}, 13, true, Black, {}, 3, 3, "0", "Nombre 4", ""},
    {TControl::Edit5, "Edit5", TControlKind::Edit, "number 5",
     {208, 24, 41, 24}, 13, true, Black, {}, 4, 3, "0", "Nombre 5", ""},
    {TControl::Edit6, "Edit6", TControlKind::Edit, "number 6",
     {256, 24, 41, 24}, 13, true, Black, {}, 5, 3, "0", "Nombre 6", ""},
    {TControl::Edit7, "Edit7", TControlKind::Edit, "the target",
     {96, 56, 81, 28}, 16, true, Black, {}, 6, 3, "0", "Résultat à atteindre", ""},
    {TControl::Button1, "Button1", TControlKind::Button, "« Calculer »: runs the search",
     {192, 56, 105, 33}, 11, false, {}, {}, 7, 0, "Calculer", "", ""},
    {TControl::BitBtn1, "BitBtn1", TControlKind::ArrowButton, "left arrow: the previous record",
     {8, 104, 73, 25}, 11, false, {}, {}, 8, 0, "", "Solution précédente", "Solution précédente"},
    {TControl::BitBtn2, "BitBtn2", TControlKind::ArrowButton, "right arrow: the next record",
     {216, 104, 81, 25}, 11, false, {}, {}, 9, 0, "", "Solution suivante", "Solution suivante"},
}};
// clang-format on

constexpr const TControlLayout& LayoutOf(TControl Control) {
    return ControlLayouts[static_cast<std::size_t>(Control)];
}

// The six numbers' entries, slot k of the search in EntryControls[k-1], then the target's.
inline constexpr std::array<TControl, 7> EntryControls{
    TControl::Edit1, TControl::Edit2, TControl::Edit3, TControl::Edit4,
    TControl::Edit5, TControl::Edit6, TControl::Edit7,
};

// The controls that take the focus, in the order Tab visits them.
inline constexpr std::size_t FocusableControls = 10;
constexpr std::array<TControl, FocusableControls> TabOrder() {
    std::array<TControl, FocusableControls> Order{};
    for (const TControlLayout& Layout : ControlLayouts) {
        if (Layout.TabOrder) {
            Order.at(static_cast<std::size_t>(*Layout.TabOrder)) = Layout.Control;
        }
    }
    return Order;
}
