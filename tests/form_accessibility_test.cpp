#include "tests/form_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

// What a screen reader announces for each control that shows no text of its own to go by: the
// entries are bare boxes of digits, the arrows bare pictures. The arrows also explain themselves
// to the mouse.
TEST_F(TFormTest, EntriesAndArrowsTellAssistiveTechnologyWhatTheyAre) {
    const struct {
        const char* Name;
        const char* Spoken;
        const char* ToolTip;
    } Cases[] = {
        {"Edit1", "Nombre 1", ""},
        {"Edit2", "Nombre 2", ""},
        {"Edit3", "Nombre 3", ""},
        {"Edit4", "Nombre 4", ""},
        {"Edit5", "Nombre 5", ""},
        {"Edit6", "Nombre 6", ""},
        {"Edit7", "Résultat à atteindre", ""},
        {"BitBtn1", "Solution précédente", "Solution précédente"},
        {"BitBtn2", "Solution suivante", "Solution suivante"},
    };
    for (const auto& Case : Cases) {
        QWidget* Widget = Control(Case.Name);
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Widget);
        ASSERT_NE(Accessible, nullptr) << Case.Name;
        EXPECT_EQ(Accessible->text(QAccessible::Name).toStdString(), Case.Spoken) << Case.Name;
        EXPECT_EQ(Widget->toolTip().toStdString(), Case.ToolTip) << Case.Name;
    }
}

} // namespace
