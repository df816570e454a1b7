// The colour picker: its template, the host's colour dialog by mouse and keyboard, and the ways the dialog
// cannot run.

#include "controls/levels/color_picker_control.h"
#include "controls/levels/color_picker_dialog_starter.h"
#include "tests/controls/levels/host_dialog_answer.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include "include/tevkor/colour_dialog.h"
#include "include/tevkor/element_properties.h"
#include "include/tevkor/korvane_styles.h"

#include "platform/ui/button.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/window.h"

#include <QColorDialog>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;
using Picker = ColorPickerControl;

// Answer hands this pattern to ExpectWarning before the first dialog of a test. It covers three
// messages that name an operation the platform lacks.
const QString OffscreenLimits =
    QStringLiteral("does not support (raise|propagateSizeHints|grabbing the keyboard)");
const QString ColourDialogName = QStringLiteral("HostColourDialog");
const QSize WindowSize{160, 60};

class ColorPickerTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        StartedFramework();
        m_window = std::make_unique<ui::Window>();
        auto* panel = new ui::StackPanel;
        m_picker = new Picker;
        panel->AddChild(m_picker);
        m_window->SetContent(panel);
        m_window->resize(WindowSize);
        m_window->show();
        m_window->activateWindow();
        // Template children are looked up right after this wait, and clicks and keys need an
        // active window, so both conditions must hold first.
        ASSERT_TRUE(WaitFor([&] { return m_window->isActiveWindow() && m_picker->IsLoaded(); }));
        m_button = qobject_cast<ui::Button*>(m_picker->GetTemplateChild(u"PART_Button"));
        ASSERT_NE(m_button, nullptr);
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down. The two calls after it undo what
        // the test without document data or export object switches off, even when that test stops
        // early, so the next test starts with both present.
        m_window.reset();
        SetElementPropertyDataAvailable(true);
        ALLG_KorvaneExport.SetAvailable(true);
        FormloomTest::TearDown();
    }
    // Picks `colour` in the next colour dialog and presses OK, or Cancel when `accept` is false.
    DialogAnswer Answer(const QColor& colour, bool accept) {
        // Several answers in one test share one registered expectation. GoogleTest builds a new
        // fixture for each test, so the flag starts false again.
        if (!m_announced)
            ExpectWarning(OffscreenLimits);
        m_announced = true;
        // The caller must keep the returned object in a variable: the poll timer holds just a weak
        // pointer to its state, so a discarded answer would leave the dialog open. The colour and
        // the flag are captured by value because the action runs later, from the timer.
        return DialogAnswer(ColourDialogName, [colour, accept](QDialog& dialog) {
            auto& colours = static_cast<QColorDialog&>(dialog);
            colours.setCurrentColor(colour);
            if (accept)
                colours.accept();
            else
                colours.reject();
        });
    }
    QColor Selected() const { return m_picker->GetValue(Picker::SelectedColorProperty); }

    std::unique_ptr<ui::Window> m_window;
    Picker* m_picker = nullptr;
    ui::Button* m_button = nullptr;
    bool m_announced = false;
};

TEST_F(ColorPickerTest, MouseAndKeyboardOpenTheHostDialogAChosenColourComesBackOpaque) {
    // The starting colour has alpha 100, so an alpha of 255 afterwards must have come with the
    // chosen colour.
    m_picker->SetValue(Picker::SelectedColorProperty, QColor(10, 20, 30, 100));
    // Prepared before the click, because Ran() is read straight after it and the dialog has to be
    // answered while the click is still being handled.
    const DialogAnswer byMouse = Answer(QColor(200, 100, 50), true);
    QTest::mouseClick(m_button, Qt::LeftButton);
    ASSERT_TRUE(byMouse.Ran());
    EXPECT_EQ(Selected(), QColor(200, 100, 50));
    EXPECT_EQ(Selected().alpha(), 255);

    // The dialog took the activation away. The space key reaches the button only once the window
    // is active again and the button has the focus.
    m_window->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return m_window->isActiveWindow(); }));
    m_button->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return m_button->hasFocus(); }));
    const DialogAnswer byKey = Answer(QColor(1, 2, 3), true);
    QTest::keyClick(m_button, Qt::Key_Space);
    ASSERT_TRUE(byKey.Ran());
    EXPECT_EQ(Selected(), QColor(1, 2, 3));
}

TEST_F(ColorPickerTest, ACancelledDialogKeepsTheColour) {
    m_picker->SetValue(Picker::SelectedColorProperty, QColor(10, 20, 30));
    // The dialog is set to another colour before it is rejected, so an unchanged property shows
    // that the choice was dropped.
    const DialogAnswer cancel = Answer(QColor(200, 100, 50), false);
    QTest::mouseClick(m_button, Qt::LeftButton);
    ASSERT_TRUE(cancel.Ran());
    EXPECT_EQ(Selected(), QColor(10, 20, 30));
}

TEST_F(ColorPickerTest, WithoutDocumentDataOrExportObjectTheDialogDoesNotRun) {
    // Round 0 takes away the document data and keeps the export object; round 1 does the reverse.
    // The streamed number tells which round failed.
    for (int missing = 0; missing < 2; ++missing) {
        SetElementPropertyDataAvailable(missing != 0);
        ALLG_KorvaneExport.SetAvailable(missing == 0);
        ColorPickerDialogStarter starter(0x102030, -1, false);
        EXPECT_FALSE(starter.ShowDialog()) << missing;
        EXPECT_EQ(starter.SelectedColor, 0x102030) << missing;
    }
    m_picker->SetValue(Picker::SelectedColorProperty, QColor(10, 20, 30));
    // The export object is still missing from round 1. No answer is prepared, because no dialog
    // may open here.
    QTest::mouseClick(m_button, Qt::LeftButton);
    EXPECT_EQ(Selected(), QColor(10, 20, 30));
}

TEST_F(ColorPickerTest, AVariedValueShowsTheVariedTextInPlaceOfTheColour) {
    auto* rectangle = qobject_cast<QWidget*>(m_picker->GetTemplateChild(u"PART_ColorRectangle"));
    auto* text = qobject_cast<QWidget*>(m_picker->GetTemplateChild(u"PART_VariedText"));
    ASSERT_TRUE(rectangle && text);
    EXPECT_TRUE(rectangle->isVisible());
    EXPECT_FALSE(text->isVisible());
    m_picker->SetValue(KorvaneStyles::HasVariableValueProperty, true);
    EXPECT_FALSE(rectangle->isVisible());
    EXPECT_TRUE(text->isVisible());
    // The pictures let the pointer through: what lies under the middle of the text is the button.
    QWidget* top = m_picker->window();
    // childAt expects coordinates of the top widget, hence mapTo, and it skips widgets that are
    // transparent for mouse events.
    QWidget* under = top->childAt(text->mapTo(top, text->rect().center()));
    ASSERT_EQ(under, m_button);
    const DialogAnswer answer = Answer(QColor(5, 6, 7), true);
    QTest::mouseClick(under, Qt::LeftButton);
    EXPECT_TRUE(answer.Ran());
    EXPECT_EQ(Selected(), QColor(5, 6, 7));
}

} // namespace
