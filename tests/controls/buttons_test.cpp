/*
 * Exercises the button controls: captions and kinds, the mark for varying values, click reports,
 * resource previews and the pickers for reference points. Input tests place their controls in a
 * FakeMaskWindow, which collects the reports with sender and action; it has to be shown before
 * input is sent, so that the controls have their size and a click falls into the intended cell.
 * The arithmetic of the pickers is also checked directly through RefPointRules, without a widget.
 * Where the host itself has to draw a preview, a ScopedKorvaneRunning stays alive and the grabbed
 * pixels are examined.
 */
#include "controls/buttons/button_content.h"
#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_font_attribs_button.h"
#include "controls/buttons/korvane_ref_point_button.h"
#include "controls/buttons/korvane_resource_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/buttons/position_number_ref_point_button.h"
#include "controls/buttons/precast_ref_point_button.h"
#include "controls/buttons/ref_point_rules.h"
#include "controls/lists/korvane_items_control_resource_image_item.h"
#include "controls/pictures/korvane_image.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/korvane_dialog.h"
#include "engine/windows/wpf_control_init_object.h"
#include "include/tevkor/korvane_styles.h"
#include "legacy/model/control_property.h"
#include "legacy/model/tev_maske_wpf_visitor.h"
#include "tests/controls/fake_mask_window.h"
#include "tests/legacy/legacy_test_support.h"

#include "tests/fixture/test_fixture.h"

#include "include/tevkor/resource_drawing.h"

#include <QTest>

#include <cstdlib>

namespace KorvaneWpfControls {

namespace {

using formloom::test::FakeMaskWindow;
using Kind = KorvaneButton::TypeButton_Type;
constexpr int LeftButtonAction = -1; // the control's default action
constexpr int ContextMenuAction = 12;

class ButtonsTest : public formloom::test::FormloomTest {
protected:
    // Shows the mask with its controls laid out.
    void Show(FakeMaskWindow& mask) {
        // Qt platform plugins that cannot raise windows print this warning while a window is being
        // shown, so it has to be announced before Show runs.
        ExpectWarning(QStringLiteral("does not support raise"));
        mask.Show();
        // A failed ASSERT leaves just this helper. The calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(formloom::test::WaitFor([&] { return mask.isVisible(); }));
    }
};

TEST_F(ButtonsTest, KindFollowsTheLastPropertyThatImpliesOne) {
    KorvaneButton button;
    button.SetValue(KorvaneButton::BitmapIdProperty, 10449);
    EXPECT_EQ(button.Type(), Kind::TYPE_BITMAP);
    // The inner image exists while the button is of the bitmap kind. It is gone once a text takes
    // over, so it has to be asked for again after a change of kind.
    ASSERT_NE(button.InnerImage(), nullptr);
    EXPECT_EQ(button.InnerImage()->GetValue(KorvaneImage::TevBitmapIdProperty), 10449);

    button.SetValue(KorvaneButton::TextIdProperty, 1400539);
    EXPECT_EQ(button.Type(), Kind::TYPE_TEXT);
    EXPECT_EQ(button.InnerImage(), nullptr);
    // The host marks an access key with an underscore and Qt with an ampersand. The widget text is
    // the translated form, while GetText keeps the host's.
    EXPECT_EQ(button.text(), QStringLiteral("&OK")); // the host's access key reaches the widget
    EXPECT_EQ(button.GetText(), QStringLiteral("_OK"));

    button.SetValue(KorvaneButton::FillBrushProperty, QColor(10, 20, 30));
    EXPECT_EQ(button.Type(), Kind::TYPE_COLOR);
    // The caption set above does not survive the change to a colour button.
    EXPECT_TRUE(button.text().isEmpty());

    // A web link keeps its kind when its entry changes.
    button.SetValue(KorvaneButton::TypeProperty, Kind::TYPE_WEB_ADDRESS);
    // On a button without the web kind the same property would switch to TYPE_TEXT, as it did
    // above.
    button.SetValue(KorvaneButton::TextIdProperty, 1400540);
    EXPECT_EQ(button.Type(), Kind::TYPE_WEB_ADDRESS);

    button.SetValue(KorvaneButton::TooltipTextIdProperty, 300737);
    EXPECT_EQ(button.GetValue(ui::FrameworkElement::ToolTipProperty).toString(), QStringLiteral("Options"));
}

TEST_F(ButtonsTest, FullCaptionJoinsTheToolTipTheButtonStartedWith) {
    KorvaneButton button;
    // The tool tip must be in place before BeginInit and EndInit run, because the text present
    // then is the one that later captions are joined to.
    button.SetValue(ui::FrameworkElement::ToolTipProperty, QStringLiteral("Prints the plan"));
    button.SetValue(KorvaneButton::DisplayFullContentProperty, true);
    button.BeginInit();
    button.EndInit();
    button.SetValue(KorvaneButton::TextIdProperty, 1400544);
    // The full caption keeps its underscore, whereas the tool tip gets the caption without it, on
    // a second line below the starting text.
    EXPECT_EQ(button.GetValue(KorvaneButton::FullContentProperty), QStringLiteral("_Print"));
    EXPECT_EQ(button.GetValue(ui::FrameworkElement::ToolTipProperty).toString(),
              QStringLiteral("Prints the plan\nPrint")); // the tool tip shows no access-key mark
}

TEST_F(ButtonsTest, VariableValueActsOnlyWhenTheMarkChanges) {
    KorvaneButton button;
    button.SetContent(QStringLiteral("_Name"));
    button.ResetVariableValue(); // a reset without a set keeps the caption
    EXPECT_EQ(button.text(), QStringLiteral("&Name"));

    button.SetVariableValue();
    button.SetVariableValue(); // a second set keeps the original caption in store
    EXPECT_EQ(button.text(), QStringLiteral("<varies>"));
    EXPECT_EQ(button.GetText(), QStringLiteral("<varies>"));
    // Had the second set stored the caption again, "<varies>" would have replaced "_Name" in store
    // and would come back here.
    button.ResetVariableValue();
    EXPECT_EQ(button.text(), QStringLiteral("&Name"));
    EXPECT_EQ(button.GetText(), QStringLiteral("_Name"));
}

TEST_F(ButtonsTest, ClicksAndRightReleasesReachTheTopMaskWindow) {
    FakeMaskWindow mask;
    auto* button = mask.Add(new KorvaneButton);
    button->SetContent(QStringLiteral("_Go"));
    auto* toggle = mask.Add(new KorvaneToggleButton);
    auto* resource = mask.Add(new KorvaneResourceButton);
    resource->SetRgbColorParams(255, 200, 0, 0);
    Show(mask);

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::RightButton);
    QTest::keyClick(toggle, Qt::Key_Space);
    QTest::mouseClick(resource, Qt::LeftButton);
    // Four inputs give four reports in the order they were sent: left click, right click, space
    // key, left click. The count is asserted because the next lines index into the reports.
    ASSERT_EQ(mask.reports.size(), 4u);
    EXPECT_EQ(mask.reports[0].sender, button);
    EXPECT_EQ(mask.reports[0].action, LeftButtonAction);
    EXPECT_EQ(mask.reports[1].sender, button);
    EXPECT_EQ(mask.reports[1].action, ContextMenuAction);
    EXPECT_EQ(mask.reports[2].sender, toggle);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(mask.reports[3].sender, resource);
    // SetRgbColorParams sets the kind along with the colour, and the click leaves that kind
    // unchanged.
    EXPECT_EQ(resource->GetValue(KorvaneResourceButton::TypeProperty),
              KorvaneResourceButton::TypeResourceButton_Type::TYPE_RGBCOLOR);

    // The font-attribute toggle only toggles.
    auto* font = mask.Add(new KorvaneFontAttribsButton);
    // The window is already visible by now, and Qt does not show a child that is added later by
    // itself.
    font->show();
    QTest::mouseClick(font, Qt::LeftButton);
    EXPECT_TRUE(font->isChecked());
    EXPECT_EQ(mask.reports.size(), 4u);

    // Outside a mask window nothing is reported.
    KorvaneButton loose;
    loose.click();
    EXPECT_EQ(mask.reports.size(), 4u);
}

TEST_F(ButtonsTest, AResourceButtonShowsItsResourceThroughItsPreviewItem) {
    using Type = KorvaneResourceButton::TypeResourceButton_Type;
    using ItemType = KorvaneItemsControlResourceImageItem::TypeResource_Type;
    // Held by pointer so that the test can destroy the button, with its picture still in place,
    // before the second half begins.
    auto button = std::make_unique<KorvaneResourceButton>();
    button->SetValue(KorvaneResourceButton::ResourceIdProperty, 4);
    button->SetValue(KorvaneResourceButton::ResourceBckGColorIDProperty, 2);
    // The IDs alone choose no kind, so there is still no content widget. It appears when the kind
    // is set below, and the IDs given earlier are then used.
    EXPECT_EQ(ButtonContentWidget(*button), nullptr); // TYPE_NONE shows nothing
    button->SetValue(KorvaneResourceButton::TypeProperty, Type::TYPE_HATCHING);
    auto* picture = qobject_cast<KorvaneImage*>(ButtonContentWidget(*button));
    ASSERT_TRUE(picture);
    // The cast gives the address of the drawer interface within the preview item. This can differ
    // from the address of the item itself, so the property has to be compared with the cast
    // pointer.
    EXPECT_EQ(picture->GetValue(KorvaneImage::ImageDrawerProperty),
              static_cast<const WpfGuiHelpers::IKorvaneImageDrawer*>(&button->Preview()));
    EXPECT_EQ(button->Preview().ID(), 4);
    EXPECT_EQ(button->Preview().BckGColorID(), 2);
    EXPECT_EQ(button->Preview().ResourceType(), ItemType::TYPE_HATCHING);
    // Greying a disabled preview follows the host style's switch.
    EXPECT_FALSE(button->Preview().WantsDisabledEffect());

    // The gradient call switches the kind by itself, without a separate change of TypeProperty.
    button->SetGradientFillingParams(0x0000FF, 0xFF0000, 0, 1, 0, 45.0);
    EXPECT_EQ(button->Preview().ResourceType(), ItemType::TYPE_GRADIENTFILLING);
    EXPECT_EQ(button->Preview().GradientFilling_Style(), 1);
    EXPECT_EQ(button->Preview().GradientFilling_Angle(), 45.0);
    EXPECT_TRUE(qobject_cast<KorvaneImage*>(ButtonContentWidget(*button)));

    button->SetRgbColorParams(255, 0, 200, 0);
    // A plain RGB colour is shown by a swatch widget and not by a picture. Going on to a pattern
    // replaces it with a picture again, so a content pointer from before a change of kind must not
    // be reused.
    EXPECT_TRUE(qobject_cast<ColourSwatch*>(ButtonContentWidget(*button)));
    button->SetValue(KorvaneResourceButton::TypeProperty, Type::TYPE_PATTERN);
    ASSERT_TRUE(qobject_cast<KorvaneImage*>(ButtonContentWidget(*button)));
    button.reset(); // the picture goes before the item it draws with

    // Shown in a window, the preview is the host's drawing of the document's hatching.
    ScopedKorvaneRunning running;
    FakeMaskWindow mask;
    auto* shown = mask.Add(new KorvaneResourceButton);
    shown->setFixedSize(60, 30);
    shown->SetValue(KorvaneResourceButton::ResourceIdProperty,
                    KorvnDocumentResources_GetListOfResources(DocumentResourceKind::Hatching, 0).at(0));
    shown->SetValue(KorvaneResourceButton::TypeProperty, Type::TYPE_HATCHING);
    Show(mask);
    QWidget* content = ButtonContentWidget(*shown);
    ASSERT_TRUE(content);
    const QImage drawn = content->grab().toImage();
    // Counts pixels with a grey value below 64 of 255. The drawing is not compared in detail, but
    // an empty or evenly light preview fails.
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            dark += qGray(drawn.pixel(x, y)) < 64 ? 1 : 0;
    EXPECT_GT(dark, 10);
}

TEST_F(ButtonsTest, RefPointTypeForcesItsPositionAndAForbiddenClickChangesNothing) {
    FakeMaskWindow mask;
    auto* picker = mask.Add(new KorvaneRefPointButton);
    // A side of 48 gives three cells of 16: the point 24, 24 lies in the centre cell and 44, 44 in
    // the bottom right one.
    picker->setFixedSize(48, 48);
    Show(mask);
    using Pos = KorvaneRefPointButton::RefPoint_Position;
    using Type = KorvaneRefPointButton::RefPoint_Type;
    EXPECT_EQ(picker->RefPointPosition(), Pos::CenterCenter);

    picker->SetValue(KorvaneRefPointButton::RefPointTypeProperty, Type::Corners);
    // The centre is not among the corners, so the change of type moves the position to the top
    // left, and the picture changes with it.
    EXPECT_EQ(picker->RefPointPosition(), Pos::TopLeft);
    EXPECT_EQ(picker->Picture()->GetValue(KorvaneImage::TevBitmapIdProperty), 10447);

    // The centre is not a corner: the click neither sets it nor reports.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(24, 24));
    EXPECT_EQ(picker->RefPointPosition(), Pos::TopLeft);
    EXPECT_TRUE(mask.reports.empty());

    // A corner is taken, and the report arrives after the position changed.
    Pos seen = Pos::None;
    // The callback reads the position at the moment of the report. If the report came before the
    // change, it would note the top left and not the bottom right.
    mask.onReport = [&](QObject*) { seen = picker->RefPointPosition(); };
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(44, 44));
    EXPECT_EQ(picker->RefPointPosition(), Pos::BottomRight);
    EXPECT_EQ(seen, Pos::BottomRight);
    EXPECT_EQ(picker->Picture()->GetValue(KorvaneImage::TevBitmapIdProperty), 10443);

    // The keyboard moves between allowed points only.
    QTest::keyClick(picker, Qt::Key_Up);
    // One key press goes from the bottom right straight to the top right, stepping over the middle
    // of the right side, which is no corner.
    EXPECT_EQ(picker->RefPointPosition(), Pos::TopRight);
    QTest::keyClick(picker, Qt::Key_Up); // at the edge
    EXPECT_EQ(picker->RefPointPosition(), Pos::TopRight);
    // The accepted click and the first key press were reported; the refused click and the key
    // press at the edge were not.
    EXPECT_EQ(mask.reports.size(), 2u);

    picker->SetValue(KorvaneRefPointButton::RefPointTypeProperty, Type::TopBottomCenter);
    // The top right is not allowed for this type, so the position is forced again, this time to
    // the centre.
    EXPECT_EQ(picker->RefPointPosition(), Pos::CenterCenter);
}

TEST_F(ButtonsTest, PickersMapTheirCellsToPositions) {
    struct Case {
        double x, y;
        int refPoint, precast, positionNumber; // -1: no pick
    };
    // A 60 x 60 picker: thirds of 20, fifths of 12; the position-number grid runs from 10 to 50 in cells
    // of 13.33, and cutting towards zero lets the left and top margins count as the first cells.
    const Case cases[] = {
        {59, 1, 3, 10, -1},   // top right corner: in the right margin of the position-number grid
        {30, 30, 5, 1, 5},    // centre
        {1, 30, 4, 20, 4},    // left margin, less than a cell before the grid
        {-1, 30, -1, -1, -1}, // left of the button
        {30, 61, -1, -1, -1}, // below the button
    };
    for (const Case& c : cases) {
        // Reference points are numbered row by row from 1. For x 59 and y 1 the column is 59 / 20
        // = 2 and the row 1 / 20 = 0, hence 0 * 3 + 2 + 1 = 3.
        const auto refPoint = RefPointRules::RefPointAt(c.x, c.y, 60, 60);
        // Precast points are not numbered by rows: the centre cell is 1 and the top right corner
        // 10.
        const auto precast = RefPointRules::PrecastAt(c.x, c.y, 60, 60);
        EXPECT_EQ(refPoint.value_or(-1), c.refPoint) << c.x << "," << c.y;
        EXPECT_EQ(precast.value_or(-1), c.precast) << c.x << "," << c.y;
        // At x 59 the column is (59 - 10) / 13.33 = 3.7, a fourth one that does not exist, so
        // nothing is picked. At x 1 it is (1 - 10) / 13.33 = -0.7, which is cut to column 0. The
        // same cut would take x -1 into column 0, so points outside the button must be turned away
        // separately.
        EXPECT_EQ(RefPointRules::PositionNumberAt(c.x, c.y, 60, 60).value_or(-1), c.positionNumber)
            << c.x << "," << c.y;
    }
    EXPECT_EQ(RefPointRules::PrecastIcon(25), 20071);
    EXPECT_EQ(RefPointRules::Forced(2, 5), 1);
    EXPECT_EQ(RefPointRules::Forced(0, 0), 0);
}

TEST_F(ButtonsTest, PrecastAndPositionNumberPickersTakeClicks) {
    FakeMaskWindow mask;
    auto* precast = mask.Add(new PrecastRefPointButton);
    precast->setFixedSize(50, 50);
    auto* number = mask.Add(new PositionNumberRefPointButton);
    number->setFixedSize(60, 60);
    Show(mask);
    // Fifths of 50 are 10 wide, so the point 48, 2 lies in column 4 of row 0, the outer top right
    // cell.
    QTest::mouseClick(precast, Qt::LeftButton, {}, QPoint(48, 2));
    EXPECT_EQ(precast->PrecastRefPointPosition(),
              PrecastRefPointButton::PrecastRefPoint_Position::Outside_TopRight);
    EXPECT_EQ(precast->Picture()->GetValue(KorvaneImage::TevBitmapIdProperty), 20041);
    // The left key moves to the next cell of the same row, so the outer points can be reached
    // without the mouse.
    QTest::keyClick(precast, Qt::Key_Left);
    EXPECT_EQ(precast->PrecastRefPointPosition(),
              PrecastRefPointButton::PrecastRefPoint_Position::Outside_TopHalfRight);

    // The point 2, 2 lies in the margin before the grid and still counts as the first cell: (2 -
    // 10) / 13.33 = -0.6 is cut to 0 in both directions.
    QTest::mouseClick(number, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(number->PositionNumberRefPointPosition(),
              PositionNumberRefPointButton::PositionNumberRefPoint_Position::TopLeft);
    // Two clicks and one key press were made, and all three changed a position.
    EXPECT_EQ(mask.reports.size(), 3u);
}

TEST_F(ButtonsTest, ALegacyItemThatIsNotDisabledStartsEnabled) {
    struct Case {
        int buttonProperty;
        bool enabled;
    };
    constexpr int Normal = 0x1, Disabled = 0x8000;
    for (const Case& c : {Case{Normal, true}, Case{Normal | Disabled, false}}) {
        KorvaneButton button;
        // Qt widgets start enabled, so the button is disabled first. An enabled result must then
        // come from the model and not from the default.
        button.setEnabled(false);
        auto* model = new ControlProperty(&button);
        model->SetAdditionalInfoOfControlFromButtonProperty(c.buttonProperty);
        // The model is attached before BeginInit and EndInit, because the state it describes is
        // applied during that initialisation.
        CTevMaskeWpfWindow::SetSettingsOfControl(&button, model);
        button.BeginInit();
        button.EndInit();
        EXPECT_EQ(button.isEnabled(), c.enabled) << c.buttonProperty;
    }
    // Without a model the initialisation has nothing to apply and leaves the button disabled, as
    // it was.
    KorvaneButton withoutModel;
    withoutModel.setEnabled(false);
    withoutModel.BeginInit();
    withoutModel.EndInit();
    EXPECT_FALSE(withoutModel.isEnabled());
}

TEST_F(ButtonsTest, FontAttributeIconsFollowTheLanguage) {
    using A = KorvaneFontAttribsButton::FontAttrib_Type;
    EXPECT_EQ(KorvaneFontAttribsButton::IconFor(7, A::Underline), 10903);
    EXPECT_EQ(KorvaneFontAttribsButton::IconFor(0, A::Bold), 15177);
    EXPECT_EQ(KorvaneFontAttribsButton::IconFor(3, A::Strikethrough), 15193);
    KorvaneFontAttribsButton button;
    button.SetFontAttrib(A::Italic);
    EXPECT_EQ(button.GetValue(ui::FrameworkElement::ToolTipProperty).toString(), QStringLiteral("Italic"));
    // The icon of a live button depends on the language in use, so the test asks for some icon and
    // not for a particular number.
    EXPECT_NE(button.InnerImage()->GetValue(KorvaneImage::TevBitmapIdProperty), 0);
}

TEST_F(ButtonsTest, FillOfAColourItemComesFromItsFirstBlock) {
    KORWEN_DlgItemTemplate item;
    // An item without a type block and a null item both give an invalid colour instead of black,
    // so a caller can tell that there is no fill.
    EXPECT_FALSE(KorvaneButton::GetFillBrushFromDlgItem(&item).isValid());
    EXPECT_FALSE(KorvaneButton::GetFillBrushFromDlgItem(nullptr).isValid());
    // The memory comes from malloc because the record releases it with free; memory from new would
    // not match that.
    auto* block = static_cast<unsigned char*>(std::malloc(4));
    block[0] = 10, block[1] = 20, block[2] = 30, block[3] = 0;
    item.TypeBlock = block; // the record frees it
    // The first three bytes are red, green and blue. The fourth is 0 and is not taken as alpha,
    // since the expected colour is opaque.
    EXPECT_EQ(KorvaneButton::GetFillBrushFromDlgItem(&item), QColor(10, 20, 30));
}

// Notes which visit a control's accept chose.
class RecordingVisitor : public ITevMaskeWpfVisitor {
public:
    // The overload is chosen by the static type inside the accept that runs. A class that merely
    // inherited accept would therefore record the name of its base class.
    void visit(KorvaneButton&) override { visited = "KorvaneButton"; }
    void visit(KorvaneToggleButton&) override { visited = "KorvaneToggleButton"; }
    void visit(KorvaneResourceButton&) override { visited = "KorvaneResourceButton"; }
    void visit(KorvaneRefPointButton&) override { visited = "KorvaneRefPointButton"; }
    void visit(PrecastRefPointButton&) override { visited = "PrecastRefPointButton"; }
    void visit(PositionNumberRefPointButton&) override { visited = "PositionNumberRefPointButton"; }
    void visit(KorvaneImage&) override { visited = "KorvaneImage"; }
    std::string visited;
};

TEST_F(ButtonsTest, EveryButtonIsVisitedAsItsOwnClassAndAnswersAsALegacyButton) {
    KorvaneButton button;
    KorvaneToggleButton toggle;
    KorvaneResourceButton resource;
    KorvaneRefPointButton refPoint;
    PrecastRefPointButton precast;
    PositionNumberRefPointButton number;
    KorvaneImage image;
    const std::pair<ITevMaskeWpfControl*, const char*> cases[] = {
        {&button, "KorvaneButton"},
        {&toggle, "KorvaneToggleButton"},
        {&resource, "KorvaneResourceButton"},
        {&refPoint, "KorvaneRefPointButton"},
        {&precast, "PrecastRefPointButton"},
        {&number, "PositionNumberRefPointButton"},
        {&image, "KorvaneImage"},
    };
    for (const auto& [control, name] : cases) {
        // A new visitor for each control keeps a name from the previous pass from hiding an accept
        // that calls nothing.
        RecordingVisitor visitor;
        control->accept(visitor);
        EXPECT_EQ(visitor.visited, name);
        // The image is visited like the buttons but is no legacy control, so it alone answers
        // NoLegacyType.
        EXPECT_EQ(control->GetKorvaneType(),
                  control == &image ? KorWEN_TypeItem::NoLegacyType : KorWEN_TypeItem::Button)
            << name;
        EXPECT_TRUE(control->GetText().isEmpty()) << name;
    }
}

TEST_F(ButtonsTest, AResourceButtonShowsThePreviewOfItsKindFromItsDocument) {
    using Type = KorvaneResourceButton::TypeResourceButton_Type;
    ScopedKorvaneRunning running;
    // The init object below is given the addresses of these two variables. They are declared
    // before the window, so they outlive it and the button inside it.
    double settings[4] = {};
    int arrayData = 0;
    QWidget window;
    auto* button = new KorvaneResourceButton(&window);
    button->setGeometry(0, 0, 60, 24);
    KorvaneDialog::SetWpfControlInitObject(
        *button, std::make_shared<const WpfControlInitObject>(0, settings, &arrayData));
    // Looks up the content widget anew on each call, because a change of kind can replace it. A
    // null image means that no picture is shown at the moment.
    const auto shown = [&] {
        auto* picture = qobject_cast<KorvaneImage*>(ButtonContentWidget(*button));
        return picture ? picture->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    };
    window.show();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return button->isVisible(); }));
    EXPECT_EQ(ButtonContentWidget(*button), nullptr) << "no kind, no preview";

    // A gradient from red to blue along the x axis: red at the left end, blue at the right.
    button->SetGradientFillingParams(0x0000FF, 0xFF0000, 0, 0, 0, 0.0);
    QImage picture;
    // The picture may need some passes of the event loop to be drawn, so the test keeps grabbing
    // it until the left end is red.
    ASSERT_TRUE(formloom::test::WaitFor([&] {
        picture = shown();
        return !picture.isNull() && qRed(picture.pixel(4, picture.height() / 2)) > 200;
    }));
    // Both samples lie four pixels in from their end, since width - 5 is four before the last
    // column. They also show the byte order of the colours: red is the lowest byte, so 0x0000FF is
    // red and 0xFF0000 is blue.
    const QRgb left = picture.pixel(4, picture.height() / 2);
    const QRgb right = picture.pixel(picture.width() - 5, picture.height() / 2);
    EXPECT_GT(qRed(left), 200);
    EXPECT_LT(qBlue(left), 60);
    EXPECT_GT(qBlue(right), 200);
    EXPECT_LT(qRed(right), 60);
    // An odd variant swaps the ends.
    button->SetGradientFillingParams(0x0000FF, 0xFF0000, 0, 0, 1, 0.0);
    // The earlier picture may still be visible right after the change, so the wait is for blue at
    // the left end and not just for any picture.
    ASSERT_TRUE(formloom::test::WaitFor([&] {
        picture = shown();
        return !picture.isNull() && qBlue(picture.pixel(4, picture.height() / 2)) > 200;
    }));

    // A pattern of the document is drawn by the host on its background colour; the preview knows the
    // document and greys itself while disabled only where the theme allows it.
    button->SetValue(KorvaneStyles::IsDisabledEffectAllowedProperty, true);
    button->SetValue(KorvaneResourceButton::ResourceIdProperty, 1);
    button->SetValue(KorvaneResourceButton::TypeProperty, Type::TYPE_PATTERN);
    EXPECT_EQ(button->Preview().ResourceType(),
              KorvaneItemsControlResourceImageItem::TypeResource_Type::TYPE_PATTERN);
    EXPECT_EQ(button->Preview().ID(), 1);
    // The result is true because the property was set on the button above. In the preview test
    // that leaves this property alone, it is false.
    EXPECT_TRUE(button->Preview().WantsDisabledEffect());
    ASSERT_TRUE(formloom::test::WaitFor([&] {
        picture = shown();
        if (picture.isNull())
            return false;
        // The motif's lines on its background, inside the frame.
        int dark = 0, light = 0;
        // Three pixels on each side are left out so that the frame does not count as dark lines.
        // Both shades must pass 20 pixels, so an evenly dark or evenly light area keeps the wait
        // going until it fails.
        for (int y = 3; y < picture.height() - 3; ++y)
            for (int x = 3; x < picture.width() - 3; ++x)
                (qGray(picture.pixel(x, y)) < 100 ? dark : light) += 1;
        return dark > 20 && light > 20;
    }));
    // Back to an RGB colour: the swatch replaces the picture.
    button->SetRgbColorParams(255, 10, 200, 30);
    // The cast also gives null when there is no content, so this shows that the picture is gone.
    EXPECT_FALSE(qobject_cast<KorvaneImage*>(ButtonContentWidget(*button)));
}

} // namespace

} // namespace KorvaneWpfControls
