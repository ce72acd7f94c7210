#include "app/placement.h"
#include "form/layout.h"
#include "tests/form_fixture.h"

#include <QSize>
#include <QTest>
#include <string>

namespace {

const QSize DesignedClient(WindowLayout.ClientWidth, WindowLayout.ClientHeight);
const QSize DesignedOuter(WindowLayout.Outer.Width, WindowLayout.Outer.Height);

TEST(Placement, TheClientAreaIsTheDesignedOuterSizeLessTheFrameButNeverLessThanDesigned) {
    // What the frame takes off the outer size, then the client area the window takes.
    const struct {
        const char* Frame;
        QSize Taken;
        QSize Client;
    } Cases[] = {
        {"standard", {8, 27}, {307, 356}},
        {"openbox's, thinner", {2, 25}, {313, 358}},
        {"Qt's offscreen platform's", {4, 4}, {311, 379}},
        {"Qt's own on Wayland, taller", {6, 33}, {309, 356}},
        {"thicker all round", {20, 60}, {307, 356}},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(FittedClientSize(Case.Taken), Case.Client) << Case.Frame;
    }
}

// Run on Qt's offscreen platform with the rest of the window's tests, and on a Wayland
// compositor by the Wayland test, where Qt draws a frame of its own taller than the standard.
TEST(Placement, TheFramedWindowShowsEveryControlWhole) {
    TForm1 Form;
    PlaceAsDesigned(Form);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    const auto Frame = [&Form] { return Form.frameGeometry().size() - Form.size(); };
    // The frame is known once the desktop has framed the window, and the window fits itself
    // to it then.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !Frame().isNull() && Form.size() == FittedClientSize(Frame());
    })) << "frame "
        << testing::PrintToString(Frame()) << ", client area "
        << testing::PrintToString(Form.size());

    const QSize Client = Form.size();
    const QSize Outer = Form.frameGeometry().size();
    EXPECT_EQ(Client.expandedTo(DesignedClient), Client) << "smaller than designed";
    // Where the frame is no thicker than the standard one, the window keeps its designed size.
    const QSize StandardFrame = DesignedOuter - DesignedClient;
    if (Frame().width() <= StandardFrame.width()) {
        EXPECT_EQ(Outer.width(), DesignedOuter.width());
    }
    if (Frame().height() <= StandardFrame.height()) {
        EXPECT_EQ(Outer.height(), DesignedOuter.height());
    }
    for (const TControlLayout& Layout : ControlLayouts) {
        const std::string Name(Layout.Name);
        const QWidget* Widget = Form.findChild<QWidget*>(QString::fromUtf8(Name));
        ASSERT_NE(Widget, nullptr) << Name;
        EXPECT_TRUE(Form.rect().contains(Widget->geometry())) << Name << " is cut off";
    }
}

} // namespace
