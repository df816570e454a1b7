#include "platform/ui/automation_id.h"
#include "tests/fixture/test_fixture.h"

#include <QPushButton>

namespace {

class AutomationIdTest : public formloom::test::FormloomTest {};

// Automation finds a control by its id, while assistive technology still speaks the caption.
TEST_F(AutomationIdTest, IsKeptApartFromTheSpokenName) {
    QPushButton button(QStringLiteral("OK"));
    EXPECT_EQ(ui::AutomationId::Of(button), QString());
    ui::AutomationId::Set(button, QStringLiteral("KorvaneButton_103_1"));
    EXPECT_EQ(ui::AutomationId::Of(button), QStringLiteral("KorvaneButton_103_1"));
    EXPECT_TRUE(button.accessibleName().isEmpty());
}

} // namespace
