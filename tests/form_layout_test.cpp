#include "form/arrowglyphs.h"
#include "form/layout.h"
#include "tests/form_fixture.h"

#include <QAbstractButton>
#include <QColor>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace {

QRect Rect(const TRect& Place) {
    return {Place.Left, Place.Top, Place.Width, Place.Height};
}

QColor Colour(const TColour& Colour) {
    return {Colour.Red, Colour.Green, Colour.Blue};
}

// The form's controls, held to the window's one layout table.
TEST_F(TFormTest, ControlsKeepTheirPlacesSizesAndFontsWhateverTheWindowSize) {
    EXPECT_EQ(Form.objectName(), "Form1");
    EXPECT_STREQ(Form.metaObject()->className(), "TForm1");
    EXPECT_EQ(Form.windowTitle().toStdString(), WindowLayout.Title);
    // Unframed, the window keeps its form's client area.
    EXPECT_EQ(Form.size(), QSize(WindowLayout.ClientWidth, WindowLayout.ClientHeight));

    for (const QSize WindowSize : {QSize(307, 356), QSize(640, 480), QSize(150, 100)}) {
        Form.resize(WindowSize);
        for (const TControlLayout& Layout : ControlLayouts) {
            const std::string Name(Layout.Name);
            const QWidget* Widget = Control(Name.c_str());
            // Label2 sizes itself to its caption, from its designed top-left corner.
            const QRect Expected =
                Layout.Control == TControl::Label2
                    ? QRect(QPoint(Layout.Place.Left, Layout.Place.Top), Widget->sizeHint())
                    : Rect(Layout.Place);
            EXPECT_EQ(Widget->geometry(), Expected) << Name << " in " << WindowSize.width();
            EXPECT_EQ(Widget->font().pixelSize(), Layout.FontPixels) << Name;
            EXPECT_EQ(Widget->font().bold(), Layout.Bold) << Name;
            EXPECT_EQ(QFontInfo(Widget->font()).family(), "DejaVu Sans") << Name;
        }
    }
}

TEST_F(TFormTest, CaptionsLimitsAndColoursAreTheDesignedOnes) {
    for (const TControlLayout& Layout : ControlLayouts) {
        const std::string Name(Layout.Name);
        QWidget* Widget = Control(Name.c_str());
        if (const auto* Entry = qobject_cast<const QLineEdit*>(Widget)) {
            EXPECT_EQ(Entry->text().toStdString(), Layout.Caption) << Name;
            EXPECT_EQ(Entry->maxLength(), Layout.MaxLength) << Name;
        } else if (const auto* Label = qobject_cast<const QLabel*>(Widget)) {
            EXPECT_EQ(Label->text().toStdString(), Layout.Caption) << Name;
        } else if (const auto* Button = qobject_cast<const QAbstractButton*>(Widget)) {
            EXPECT_EQ(Button->text().toStdString(), Layout.Caption) << Name;
        }
        if (Layout.TextColour) {
            EXPECT_EQ(Widget->palette().color(Widget->foregroundRole()), Colour(*Layout.TextColour))
                << Name;
        }
        if (Layout.Background) {
            // Halfway down the right-hand side, clear of the text and of any frame.
            const QImage Drawn = Widget->grab().toImage();
            EXPECT_EQ(Drawn.pixelColor(Drawn.width() - 6, Drawn.height() / 2),
                      Colour(*Layout.Background))
                << Name;
        }
    }
    // The window itself, above the frame round the entries, is the style's button face.
    EXPECT_EQ(Form.grab().toImage().pixelColor(4, 4), Form.palette().color(QPalette::Button));
}

TEST_F(TFormTest, OutputLabelsShowPlainTextFromTheTopLeftWithoutWrapping) {
    for (const char* Name : {"Label1", "Label3"}) {
        const auto* Label = Control<QLabel>(Name);
        EXPECT_EQ(Label->textFormat(), Qt::PlainText) << Name;
        EXPECT_EQ(Label->alignment(), Qt::AlignLeft | Qt::AlignTop) << Name;
        EXPECT_FALSE(Label->wordWrap()) << Name;
    }
}

char PixelKind(const QColor& Colour) {
    if (Colour.alpha() == 0) {
        return '.';
    }
    return Colour == Qt::black ? '#' : Colour == Qt::red ? 'r' : '?';
}

TEST_F(TFormTest, ArrowButtonsShowOnlyTheirGlyphs) {
    const struct {
        const char* Name;
        const TGlyph& Expected;
    } Cases[] = {{"BitBtn1", LeftArrowGlyph}, {"BitBtn2", RightArrowGlyph}};
    for (const auto& Case : Cases) {
        const auto* Button = Control<QAbstractButton>(Case.Name);
        EXPECT_EQ(Button->text(), "") << Case.Name;
        EXPECT_EQ(Button->iconSize(), QSize(16, 16)) << Case.Name;
        const QImage Glyph = Button->icon().pixmap(16, 16).toImage();
        ASSERT_EQ(Glyph.size(), QSize(16, 16)) << Case.Name << ": the glyph did not load";
        int Wrong = 0;
        for (int Y = 0; Y < 16; ++Y) {
            for (int X = 0; X < 16; ++X) {
                Wrong += PixelKind(Glyph.pixelColor(X, Y)) !=
                         Case.Expected[static_cast<std::size_t>(Y)][static_cast<std::size_t>(X)];
            }
        }
        EXPECT_EQ(Wrong, 0) << Case.Name << ": pixels unlike its glyph's rows";
    }
}

// Focused, a button is drawn as any focused button is, without the frame and shade of a default
// button, which Enter would press from anywhere in the window: none of them is one, and none
// becomes one with the focus.
TEST_F(TFormTest, FocusedButtonsAreNotDrawnAsDefaultButtons) {
    ASSERT_TRUE(Activate());
    const auto RedIn = [](const TGlyph& Glyph) {
        std::ptrdiff_t Red = 0;
        for (const std::string_view Row : Glyph) {
            Red += std::count(Row.begin(), Row.end(), 'r');
        }
        return static_cast<int>(Red);
    };
    const struct {
        const char* Name;
        int RedPixels;
    } Cases[] = {
        {"Button1", 0}, {"BitBtn1", RedIn(LeftArrowGlyph)}, {"BitBtn2", RedIn(RightArrowGlyph)}};
    for (const auto& Case : Cases) {
        auto* Button = Control<QPushButton>(Case.Name);
        const QImage Unfocused = Button->grab().toImage();
        Button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Button->hasFocus()) << Case.Name;
        EXPECT_FALSE(Button->isDefault()) << Case.Name;
        EXPECT_FALSE(Button->autoDefault()) << Case.Name;
        const QImage Focused = Button->grab().toImage();
        // The face, left of the caption or the glyph and halfway down, shaded as unfocused.
        const QPoint Face(4, Focused.height() / 2);
        EXPECT_EQ(Focused.pixelColor(Face), Unfocused.pixelColor(Face)) << Case.Name;
        // Each red pixel of the glyph drawn once, none added by scaling.
        int Red = 0;
        for (int Y = 0; Y < Focused.height(); ++Y) {
            for (int X = 0; X < Focused.width(); ++X) {
                Red += Focused.pixelColor(X, Y) == Qt::red;
            }
        }
        EXPECT_EQ(Red, Case.RedPixels) << Case.Name;
    }
}

} // namespace
