// The converted heights mask: its level controls, colour picker and filter buttons come from the module's
// XAML, receive the document the native module gives, and open the host's dialogs for it.

#include "controls/buttons/document_filter_button.h"
#include "controls/buttons/drawing_file_dialog_button.h"
#include "controls/buttons/layer_filter_button.h"
#include "controls/buttons/plan_layer_button.h"
#include "controls/levels/color_picker_control.h"
#include "controls/levels/height_level_control.h"
#include "controls/levels/height_level_top_bottom_control.h"
#include "tests/engine/converted/converted_mask_fixture.h"

#include "include/tevkor/array_data.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using namespace KorvaneWpfControls;
using formloom::test::ConvertedMaskTest;
using formloom::test::WaitFor;

constexpr int HeightsTb = 620;
constexpr int HeightsFolge = 1;
constexpr int SampleDocument = 1;

// Opens the mask with a sample document instead of item records. The document goes in at creation
// and again at initialisation, and the members that back it live as long as the fixture.
class HeightsMaskTest : public ConvertedMaskTest {
protected:
    // Unlike OpenMask, this adds no item records between initialising and completing, so the
    // controls can only come from the XAML. Returns null when the service refuses to create the
    // mask, which callers must check.
    CTevMaskeWpfWindow* OpenWithDocument() {
        if (m_service->CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, HeightsTb, HeightsFolge, &m_arrays,
                                          false) != 1)
            return nullptr;
        KORWEN_DlgTemplate t;
        t.cx = CanvasWidth;
        t.cy = CanvasHeight;
        t.Title = L"Heights";
        m_service->InitTmpKorWenDialog(&t, m_settings, SampleDocument, &m_arrays, nullptr);
        m_service->AddDialogItemsCompleted();
        return Top();
    }

    // Declaration order matters: m_arrays is built from the addresses of the two members above it,
    // so it must stay last.
    double m_settings[8] = {};
    KorvnDocumentResources m_resources{SampleDocument};
    ArrayData m_arrays{m_settings, &m_resources};
};

TEST_F(HeightsMaskTest, TheControlsComeFromTheModuleAndTheirDialogsServeTheModulesDocument) {
    ExpectWarning(QStringLiteral("does not support (raise|propagateSizeHints)"));
    CTevMaskeWpfWindow* mask = OpenWithDocument();
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->GetIsCreatedFromXaml());
    // The sink installed in SetUp gathers debug output, so a message logged while the mask was
    // opened fails here and is printed.
    EXPECT_TRUE(Debug().isEmpty()) << Debug().toStdString();
    EXPECT_EQ(mask->findChildren<HeightLevelControl*>().size(), 1);
    EXPECT_EQ(mask->findChildren<HeightLevelTopBottomControl*>().size(), 1);
    EXPECT_EQ(mask->findChildren<ColorPickerControl*>().size(), 1);
    EXPECT_EQ(mask->findChildren<LayerFilterButton*>().size(), 1);
    EXPECT_EQ(mask->findChildren<DocumentFilterButton*>().size(), 1);
    auto* plan = mask->findChild<PlanLayerButton*>();
    auto* file = mask->findChild<DrawingFileDialogButton*>();
    ASSERT_TRUE(plan && file);
    // The document reached the buttons: the plan kind's print setting is the document's.
    EXPECT_EQ(plan->text(), QStringLiteral("Layer configuration: Construction.lps"));
    EXPECT_EQ(file->text(), QStringLiteral("3 Ground floor"));

    ASSERT_EQ(m_service->DisplayKorWenDialog(HeightsTb, HeightsFolge), 1);
    // A click needs a control that is shown and laid out, so wait for a real width first.
    ASSERT_TRUE(WaitFor([&] { return file->isVisible() && file->width() > 0; }));
    // The click on the file button returns only after the dialog is answered, so the answer has to
    // come from a timer that fires inside the dialog's own event loop.
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (!dialog || !dialog->isVisible() || dialog->objectName() != u"HostSelectionDialog")
                continue;
            // Stop first, so that no further tick handles the same dialog while it closes.
            poll.stop();
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("choiceList"));
            // The trailing space makes the number match whole: "12 Details" is found, an entry
            // starting "120 " is not.
            const auto rows = list ? list->findItems(QStringLiteral("12 "), Qt::MatchStartsWith)
                                   : QList<QListWidgetItem*>();
            if (!rows.isEmpty()) {
                list->setCurrentItem(rows.first());
                answered = true;
            }
            // OK is pressed even when no row matched, so the dialog closes and the test fails on
            // `answered` instead of hanging.
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
            return;
        }
    });
    poll.start(20);
    QTest::mouseClick(file, Qt::LeftButton);
    EXPECT_TRUE(answered);
    // The choice must replace document 3 in both the property and the caption.
    EXPECT_EQ(file->GetValue(DrawingFileDialogButton::DocumentNumberProperty), 12);
    EXPECT_EQ(file->text(), QStringLiteral("12 Details"));
}

} // namespace
