#include "tests/form_fixture.h"

#include <QAbstractButton>
#include <QColor>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>

namespace {

struct TPlace {
    const char* Name;
    QRect Geometry;
    int PixelSize;
    bool Bold;
};

// Every control but Label2, which sizes itself to its caption.
// clang-format off
const TPlace Places[] = {
    {"Bevel1",  {8, 16, 297, 81},    11, false},
    {"Label1",  {8, 136, 292, 217},  19, true},
    {"Label3",  {80, 104, 137, 25},  16, true},
    {"Edit1",   {16, 24, 41, 24},    13, true},
    {"Edit2",   {64, 24, 41, 24},    13, true},
    {"Edit3",   {112, 24, 41, 24},   13, true},
    {"Edit4",   {160, 24, 41, 24},   13, true},
    {"Edit5",   {208, 24, 41, 24},   13, true},
    {"Edit6",   {256, 24, 41, 24},   13, true},
    {"Edit7",   {96, 56, 81, 28},    16, true},
    {"Button1", {192, 56, 105, 33},  11, false},
    {"BitBtn1", {8, 104, 73, 25},    11, false},
    {"BitBtn2", {216, 104, 81, 25},  11, false},
};
// clang-format on

TEST_F(TFormTest, ControlsKeepTheirPlacesSizesAndFontsWhateverTheWindowSize) {
    EXPECT_EQ(Form.objectName(), "Form1");
    EXPECT_STREQ(Form.metaObject()->className(), "TForm1");
    EXPECT_EQ(Form.windowTitle(), "Ardoisine");
    // Unframed, the window keeps its form's client area.
    EXPECT_EQ(Form.size(), QSize(307, 356));

    for (const QSize WindowSize : {QSize(307, 356), QSize(640, 480), QSize(150, 100)}) {
        Form.resize(WindowSize);
        for (const TPlace& Place : Places) {
            const QWidget* Widget = Control(Place.Name);
            EXPECT_EQ(Widget->geometry(), Place.Geometry)
                << Place.Name << " in " << WindowSize.width();
            EXPECT_EQ(Widget->font().pixelSize(), Place.PixelSize) << Place.Name;
            EXPECT_EQ(Widget->font().bold(), Place.Bold) << Place.Name;
            EXPECT_EQ(QFontInfo(Widget->font()).family(), "DejaVu Sans") << Place.Name;
        }
        const auto* Label2 = Control<QLabel>("Label2");
        EXPECT_EQ(Label2->geometry(), QRect(QPoint(16, 64), Label2->sizeHint()));
        EXPECT_EQ(Label2->text(), QString::fromUtf8("Résultat"));
        EXPECT_EQ(Label2->font().pixelSize(), 16);
        EXPECT_TRUE(Label2->font().bold());
    }
}

TEST_F(TFormTest, ColoursAreTheDesignedOnes) {
    const struct {
        const char* Name;
        QColor Text;
        QColor Background; // none where the control draws no background of its own
    } Cases[] = {
        {"Label1", Qt::white, QColor(0, 128, 128)},
        {"Label3", Qt::black, QColor(255, 255, 0)},
        {"Label2", Qt::black, QColor()},
        {"Edit1", Qt::black, Control("Edit1")->palette().color(QPalette::Base)},
        {"Edit7", Qt::black, Control("Edit7")->palette().color(QPalette::Base)},
    };
    for (const auto& Case : Cases) {
        QWidget* Widget = Control(Case.Name);
        EXPECT_EQ(Widget->palette().color(Widget->foregroundRole()), Case.Text) << Case.Name;
        if (Case.Background.isValid()) {
            // Halfway down the right-hand side, clear of the text and of any frame.
            const QImage Drawn = Widget->grab().toImage();
            EXPECT_EQ(Drawn.pixelColor(Drawn.width() - 6, Drawn.height() / 2), Case.Background)
                << Case.Name;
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
char RightArrowPixel(int X, int Y) {
    return LeftArrowPixel(15 - X, Y + 1);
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
        char (*Expected)(int X, int Y);
    } Cases[] = {{"BitBtn1", LeftArrowPixel}, {"BitBtn2", RightArrowPixel}};
    for (const auto& Case : Cases) {
        const auto* Button = Control<QAbstractButton>(Case.Name);
        EXPECT_EQ(Button->text(), "") << Case.Name;
        EXPECT_EQ(Button->iconSize(), QSize(16, 16)) << Case.Name;
        const QImage Glyph = Button->icon().pixmap(16, 16).toImage();
        ASSERT_EQ(Glyph.size(), QSize(16, 16)) << Case.Name << ": the glyph did not load";
        int Wrong = 0;
        for (int Y = 0; Y < 16; ++Y) {
            for (int X = 0; X < 16; ++X) {
                Wrong += PixelKind(Glyph.pixelColor(X, Y)) != Case.Expected(X, Y);
            }
        }
        EXPECT_EQ(Wrong, 0) << Case.Name << ": pixels unlike the design";
    }
}

} // namespace
