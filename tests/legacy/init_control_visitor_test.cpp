// The creation visitor on a real mask window: size, content, identity and tool tip of each control class.
#include "controls/buttons/button_content.h"
#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_ref_point_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/pictures/korvane_image.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "legacy/visitors/ctev_wpf_init_control_visitor.h"
#include "legacy/visitors/label_image_content.h"
#include "platform/ui/canvas.h"
#include "services/localization/provide_tool_tip_extension.h"
#include "tests/engine/mask_build_fixture.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::CTevWpfInitControlVisitor;
using KorvaneWpfControls::KorvaneButton;
using KorvaneWpfControls::KorvaneImage;
using Type = KorWEN_TypeItem;

// Each constant is a different single bit of the record's State; which one is set steers the
// choice of content.
constexpr std::uint32_t IconState = 0x80;
constexpr std::uint32_t OwnerDrawState = 0x40;
constexpr std::uint32_t ColourState = 0x8000;
// Consists of a canvas and a shape only, which the visitor accepts as a drawing. The refused texts
// further down each break that in another way.
const wchar_t* const Drawing =
    L"<Canvas Width=\"10\" Height=\"10\"><Rectangle Width=\"4\" Height=\"4\" Fill=\"Red\"/></Canvas>";

// Gives the record a redraw function, without which the owner-draw rule does not apply. It draws
// nothing; the test looks only at the stored bytes.
int Redraw(int, int, void*, int, int) {
    return 1;
}

// Each test gets its own open mask, and Made() runs the visitor on new controls inside it.
class InitControlVisitorTest : public formloom::test::MaskBuildTest {
protected:
    void SetUp() override {
        MaskBuildTest::SetUp();
        m_mask = Open(9, 11, {});
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests may
        // use m_mask unchecked.
        ASSERT_NE(m_mask, nullptr);
    }
    // Sets a new control up from `item` in the open mask; the mask's canvas owns it.
    template <class Control> Control* Made(const KORWEN_DlgItemTemplate& item, bool dynamic = false) {
        auto* control = new Control;
        // Held here first, so that a control for which the visitor sets no parent is still
        // deleted. Such a control lives only until the next Made() or the end of the test.
        m_owned.reset(control);
        CTevWpfInitControlVisitor::instance().Initialize(control, &item, m_mask->GetInitObject(), dynamic);
        // Once there is a parent, Qt deletes the control with it; keeping it in m_owned as well
        // would delete it twice.
        if (control->parentWidget())
            static_cast<void>(m_owned.release()); // its parent owns it
        return control;
    }
    // Reads the property, not the size on screen. NaN stands for a control that sizes itself.
    static double Width(const ui::FrameworkElement& e) {
        return e.GetValue(ui::FrameworkElement::WidthProperty);
    }
    static double Height(const ui::FrameworkElement& e) {
        return e.GetValue(ui::FrameworkElement::HeightProperty);
    }
    static KorvaneImage* ImageOf(const QAbstractButton& b) {
        // Null for a button without content as well as for content of another kind, so the tests
        // read null as "shows no picture".
        return qobject_cast<KorvaneImage*>(KorvaneWpfControls::ButtonContentWidget(b));
    }

    CTevMaskeWpfWindow* m_mask = nullptr;
    std::unique_ptr<QWidget> m_owned;
};

TEST_F(InitControlVisitorTest, ButtonsOfStandardHeightSizeThemselvesOutsideTheBarAndNoSizeIsZero) {
    struct Case {
        int bereich;
        short height;
        bool automatic;
    };
    // Height 20 is automatic in area 1 but kept in the frame's button bar; 30 lies above the
    // standard heights and is kept as well.
    const Case cases[] = {{1, 20, true}, {KorWenFrameButtonBereich, 20, false}, {1, 30, false}};
    for (const Case& c : cases) {
        KORWEN_DlgItemTemplate item = Item(2, Type::Button, L"Go", c.bereich);
        item.cy = c.height;
        item.x = 12;
        item.y = 34;
        auto* button = Made<KorvaneButton>(item);
        // NaN compares unequal to everything, itself included, so the automatic case needs isnan
        // and only a fixed height can be compared.
        EXPECT_EQ(std::isnan(Height(*button)), c.automatic) << c.bereich << " " << c.height;
        if (!c.automatic) {
            EXPECT_EQ(Height(*button), c.height);
        }
        // The loop never sets cx, so this is the width the record came with.
        EXPECT_EQ(Width(*button), 80);
        EXPECT_EQ(button->parentWidget(), m_mask->MainCanvasForDialogItems());
        EXPECT_EQ(ui::Canvas::GetLeft(*button), 12);
        EXPECT_EQ(ui::Canvas::GetTop(*button), 34);
        EXPECT_EQ(CTevMaskeWpfWindow::GetAblaufNum(button), 2);
    }
    // A height of 0 is not a standard height, so it does not become automatic; like the width, it
    // is raised to 1.
    KORWEN_DlgItemTemplate flat = Item(3, Type::Button, L"Flat");
    flat.cx = 0;
    flat.cy = 0;
    auto* button = Made<KorvaneButton>(flat);
    EXPECT_EQ(Width(*button), 1);
    EXPECT_EQ(Height(*button), 1);
    // A toggle keeps the width and sizes its height.
    auto* toggle = Made<KorvaneWpfControls::KorvaneToggleButton>(Item(4, Type::Checkbox, L"Mirror"));
    EXPECT_EQ(Width(*toggle), 80);
    EXPECT_TRUE(std::isnan(Height(*toggle)));
}

TEST_F(InitControlVisitorTest, PicturesFollowTheContentRulesAndGraphicsMayOnlyDraw) {
    // The text is the icon number plus 1 (host icon 101 opens a document).
    KORWEN_DlgItemTemplate icon = Item(2, Type::Button, L"102");
    icon.State = IconState;
    KorvaneImage* image = ImageOf(*Made<KorvaneButton>(icon));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetValue(KorvaneImage::TevBitmapIdProperty), 101);
    EXPECT_EQ(Width(*image), 16);
    EXPECT_EQ(Height(*image), 16);

    // Graphics win over the icon; graphics that would make anything but a drawing fall to the next rule.
    KORWEN_DlgItemTemplate graphics = icon;
    // The copy keeps the icon flag, so both rules could apply and the order between them decides.
    graphics.GraphicsText = Drawing;
    image = ImageOf(*Made<KorvaneButton>(graphics));
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->VectorSource(), nullptr);
    EXPECT_EQ(image->GetValue(KorvaneImage::EdgeModeProperty), KorvaneImage::EdgeModeEnum::Aliased);
    // In turn: a control inside the canvas, markup that breaks off, and a shape filled by an image
    // brush.
    for (const wchar_t* refused :
         {L"<Canvas><Button Content=\"x\"/></Canvas>", L"<Canvas",
          L"<Canvas><Rectangle><Rectangle.Fill><ImageBrush/></Rectangle.Fill></Rectangle></Canvas>"}) {
        // This record has no state flag, so after the refused graphics the next rule that fits is
        // the plain text.
        KORWEN_DlgItemTemplate bad = Item(3, Type::Button, L"Go");
        bad.GraphicsText = refused;
        auto* button = Made<KorvaneButton>(bad);
        EXPECT_EQ(ImageOf(*button), nullptr);
        EXPECT_EQ(button->GetText(), QStringLiteral("Go"));
    }

    // Owner-drawn with bytes, a colour button, and a label showing a picture at the item's size.
    KORWEN_DlgItemTemplate drawn = Item(4, Type::Button, L"ignored");
    drawn.State = OwnerDrawState;
    drawn.RedrawFunction = &Redraw;
    // The length comes first. The three bytes "abc" are stored on the image as Base64, which gives
    // "YWJj" below.
    drawn.RawData.SetRawData(3, "abc");
    image = ImageOf(*Made<KorvaneButton>(drawn));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(CTevMaskeWpfWindow::GetTevBinaryData(image), QStringLiteral("YWJj"));
    KORWEN_DlgItemTemplate colour = Item(5, Type::Button);
    colour.State = ColourState;
    colour.TypeBlock = std::calloc(1, 4);
    EXPECT_EQ(Made<KorvaneButton>(colour)->Type(), KorvaneButton::TypeButton_Type::TYPE_COLOR);
    KORWEN_DlgItemTemplate pictured = Item(6, Type::Static, L"9");
    pictured.State = IconState;
    pictured.cy = 40;
    auto* label = Made<KorvaneWpfControls::KorvaneLabel>(pictured);
    EXPECT_NE(KorvaneWpfControls::LabelImage(*label), nullptr);
    EXPECT_EQ(Height(*label), 40);
    // The picture's height is also kept on the label as an attached value, apart from the label's
    // own height.
    EXPECT_EQ(CTevMaskeWpfWindow::GetImageHeight(label), 40);
    auto* text = Made<KorvaneWpfControls::KorvaneLabel>(Item(7, Type::Static, L"Text"));
    // Without a picture the label sizes itself to its text, whatever size the record has.
    EXPECT_TRUE(std::isnan(Width(*text)));
}

TEST_F(InitControlVisitorTest, ThePlaceholderIsAStoredMarkerAndNeverShown) {
    KORWEN_DlgItemTemplate icon = Item(2, Type::Button, L"5");
    icon.State = IconState;
    auto* button = Made<KorvaneButton>(icon);
    const QString placeholder = WpfGuiHelpers::ProvideToolTipExtension::PlaceHolderString;
    // The marker is the placeholder, a blank and the kind of content, here "Icon".
    EXPECT_EQ(CTevWpfInitControlVisitor::ToolTipMarker(button), placeholder + QStringLiteral(" Icon"));
    const QString shown = button->GetValue(ui::FrameworkElement::ToolTipProperty).toString();
    EXPECT_FALSE(shown.contains(placeholder));
    // If the extension has no text for this button, value_or turns that into an empty string, and
    // the shown tool tip must then be empty as well.
    EXPECT_EQ(shown, WpfGuiHelpers::ProvideToolTipExtension().ProvideValue(button).value_or(QString()));
    // A dynamic mask's controls get no marker.
    EXPECT_TRUE(CTevWpfInitControlVisitor::ToolTipMarker(Made<KorvaneButton>(icon, true)).isEmpty());
}

TEST_F(InitControlVisitorTest, RadioButtonsGroupByAreaAndNothingHappensWithoutControlOrRecord) {
    // The last argument is the area. Its number becomes the group name, so that radio buttons of
    // one area exclude each other.
    KORWEN_DlgItemTemplate radio = Item(2, Type::Radiobutton, L"One", 7);
    auto* button = Made<KorvaneWpfControls::KorvaneRadioButton>(radio);
    EXPECT_EQ(button->GetValue(ui::RadioButton::GroupNameProperty), QStringLiteral("7"));
    EXPECT_TRUE(std::isnan(Width(*button)));
    // Counted after the radio button was added, so any difference at the end comes from the two
    // calls below.
    const std::size_t before = m_mask->MainCanvasForDialogItems()->Children().size();
    CTevWpfInitControlVisitor::instance().Initialize(nullptr, &radio, nullptr, false);
    KorvaneButton loose;
    CTevWpfInitControlVisitor::instance().Initialize(&loose, nullptr, nullptr, false);
    EXPECT_EQ(loose.parentWidget(), nullptr);
    EXPECT_EQ(m_mask->MainCanvasForDialogItems()->Children().size(), before);
}

TEST_F(InitControlVisitorTest, AReferencePointPickerKeepsItsOwnPicture) {
    // On an ordinary button this record would put an icon in as content. The picker must still
    // hold the very same picture object afterwards, which is why pointers are compared.
    KORWEN_DlgItemTemplate icon = Item(2, Type::Button, L"5");
    icon.State = IconState;
    auto* picker = Made<KorvaneWpfControls::KorvaneRefPointButton>(icon);
    EXPECT_EQ(KorvaneWpfControls::ButtonContentWidget(*picker), picker->Picture());
    // Picking shows the new position in that picture.
    picker->SetValue(KorvaneWpfControls::KorvaneRefPointButton::RefPointPositionProperty,
                     KorvaneWpfControls::KorvaneRefPointButton::RefPoint_Position::TopLeft);
    EXPECT_NE(picker->Picture(), nullptr);
}

} // namespace
