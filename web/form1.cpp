#include "web/form1.h"

#include "form/arrowglyphs.h"
#include "form/captionfit.h"
#include "web/page.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

namespace {

int ColourValue(const std::optional<TColour>& Colour) {
    return Colour ? Colour->Red << 16 | Colour->Green << 8 | Colour->Blue : -1;
}

std::string Text(std::string_view View) {
    return std::string(View);
}

std::string NameOf(TControl Control) {
    return Text(LayoutOf(Control).Name);
}

void CreateControl(const TControlLayout& Layout) {
    TRect Place = Layout.Place;
    if (Layout.Control == TControl::Label2) {
        // It sizes itself to its caption.
        Place.Width = Place.Height = 0;
    }
    PageCreateControl(static_cast<int>(Layout.Control), Text(Layout.Name).c_str(),
                      KindName(Layout.Kind), Place.Left, Place.Top, Place.Width, Place.Height,
                      Layout.FontPixels, Layout.Bold, ColourValue(Layout.TextColour),
                      ColourValue(Layout.Background), Layout.MaxLength,
                      Text(Layout.Caption).c_str(), Text(Layout.AccessibleName).c_str(),
                      Text(Layout.ToolTip).c_str());
}

void SetGlyph(TControl Arrow, const TGlyph& Glyph) {
    std::string Rows;
    for (const std::string_view Row : Glyph) {
        Rows += Row;
    }
    PageSetGlyph(NameOf(Arrow).c_str(), Rows.c_str());
}

} // namespace

TForm1::TForm1() {
    PageSetWindow(Text(WindowLayout.Title).c_str(), WindowLayout.ClientWidth,
                  WindowLayout.ClientHeight, Text(WindowLayout.FontFace).c_str(),
                  WindowLayout.FontPixels);
    // The page keeps its elements in the order they are created, which is the order Tab and a
    // screen reader follow: first what never takes the focus, then the rest in tab order.
    for (const TControlLayout& Layout : ControlLayouts) {
        if (!Layout.TabOrder) {
            CreateControl(Layout);
        }
    }
    for (const TControl Control : TabOrder()) {
        CreateControl(LayoutOf(Control));
    }
    SetGlyph(TControl::BitBtn1, LeftArrowGlyph);
    SetGlyph(TControl::BitBtn2, RightArrowGlyph);
    FormCreate(*this);
    PageShow(NameOf(EntryControls.front()).c_str());
}

std::string TForm1::EntryText(TControl Entry) const {
    const std::unique_ptr<char, decltype(&std::free)> Typed(PageEntryText(NameOf(Entry).c_str()),
                                                            &std::free);
    if (!Typed) {
        throw std::bad_alloc();
    }
    return Typed.get();
}

void TForm1::SetCaption(TControl Label, std::string_view Caption) {
    const std::string Name = NameOf(Label);
    PageSetCaption(Name.c_str(), Text(Caption).c_str());
    int Pixels = LayoutOf(Label).FontPixels;
    // The counter is read whole or not at all, so a long one is drawn smaller, by the rule the
    // other windows follow; a record's line too long is cut at the edge.
    if (Label == TControl::Label3) {
        Pixels = FittedPixels(Pixels, 0, [&Name](int Size) {
            PageSetFontPixels(Name.c_str(), Size);
            return PageCaptionOverflow(Name.c_str());
        });
    }
    PageSetFontPixels(Name.c_str(), Pixels);
}

void TForm1::SetWaitCursor(bool Waiting) {
    PageSetWaitCursor(Waiting);
}

void TForm1::ShowErrorBox(std::string_view Message) {
    ErrorBoxOpen = true;
    PageShowErrorBox(Text(WindowLayout.Title).c_str(), Text(Message).c_str());
}

void TForm1::SelectEntry(TControl Entry) {
    if (ErrorBoxOpen) {
        EntryAfterBox = Entry;
        return;
    }
    PageSelectEntry(NameOf(Entry).c_str());
}

void TForm1::ErrorBoxClose() {
    ErrorBoxOpen = false;
    if (const std::optional<TControl> Entry = std::exchange(EntryAfterBox, std::nullopt)) {
        SelectEntry(*Entry);
    }
}
