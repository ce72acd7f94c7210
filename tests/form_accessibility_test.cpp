#include "form/layout.h"
#include "tests/form_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

// What a screen reader announces for each control that shows no text of its own to go by: the
// entries are bare boxes of digits, the arrows bare pictures. The arrows also explain themselves
// to the mouse.
TEST_F(TFormTest, EntriesAndArrowsTellAssistiveTechnologyWhatTheyAre) {
    for (const TControlLayout& Layout : ControlLayouts) {
        if (Layout.AccessibleName.empty()) {
            continue;
        }
        const std::string Name(Layout.Name);
        QWidget* Widget = Control(Name.c_str());
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Widget);
        ASSERT_NE(Accessible, nullptr) << Name;
        EXPECT_EQ(Accessible->text(QAccessible::Name).toStdString(), Layout.AccessibleName) << Name;
        EXPECT_EQ(Widget->toolTip().toStdString(), Layout.ToolTip) << Name;
    }
}

} // namespace
