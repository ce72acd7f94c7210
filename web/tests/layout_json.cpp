// Prints the layout table as JSON, for the page's tests to hold the page's own geometry to.

#include "form/layout.h"

#include <cstdio>
#include <string>

namespace {

// Puts Text between quotes as a JSON string, with a backslash before each quote or backslash in
// it: a"b comes out as "a\"b". Other bytes pass unchanged.
std::string Quoted(std::string_view Text) {
    std::string Json = "\"";
    for (const char Character : Text) {
        if (Character == '"' || Character == '\\') {
            Json += '\\';
        }
        Json += Character;
    }
    return Json + '"';
}

// A colour becomes an array of decimal red, green and blue, so pure red is [255,0,0]; an unset one
// becomes a bare null, not a string.
std::string ColourJson(const std::optional<TColour>& Colour) {
    if (!Colour) {
        return "null";
    }
    return "[" + std::to_string(Colour->Red) + "," + std::to_string(Colour->Green) + "," +
           std::to_string(Colour->Blue) + "]";
}

} // namespace

int main() {
    std::printf("{\"Title\":%s,\"ClientWidth\":%d,\"ClientHeight\":%d,\"FontFace\":%s,"
                "\"Controls\":[",
                Quoted(WindowLayout.Title).c_str(), WindowLayout.ClientWidth,
                WindowLayout.ClientHeight, Quoted(WindowLayout.FontFace).c_str());
    // Empty before the first control and a comma from then on, since JSON allows no comma after
    // the last element.
    const char* Separator = "";
    for (const TControlLayout& Layout : ControlLayouts) {
        const TRect& Place = Layout.Place;
        // Place is left, top, width, height. A control outside the tab order gets -1. The
        // temporary strings behind the c_str() pointers live until the end of this statement, so
        // printf can still read them.
        std::printf("%s{\"Name\":%s,\"Kind\":\"%s\",\"Place\":[%d,%d,%d,%d],\"FontPixels\":%d,"
                    "\"Bold\":%s,"
                    "\"TextColour\":%s,\"Background\":%s,\"TabOrder\":%d,\"MaxLength\":%d,"
                    "\"Caption\":%s,\"AccessibleName\":%s,\"ToolTip\":%s}",
                    Separator, Quoted(Layout.Name).c_str(), KindName(Layout.Kind), Place.Left,
                    Place.Top, Place.Width, Place.Height, Layout.FontPixels,
                    Layout.Bold ? "true" : "false", ColourJson(Layout.TextColour).c_str(),
                    ColourJson(Layout.Background).c_str(), Layout.TabOrder.value_or(-1),
                    Layout.MaxLength, Quoted(Layout.Caption).c_str(),
                    Quoted(Layout.AccessibleName).c_str(), Quoted(Layout.ToolTip).c_str());
        Separator = ",";
    }
    std::printf("]}\n");
}
