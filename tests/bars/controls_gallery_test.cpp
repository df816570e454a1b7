/*
 * Puts the Korvane controls into real windows and checks them as they appear on screen: visible
 * captions must fit their buttons and drawn pictures must not be null. The first test fills a grid
 * row by row, the second shows a dialog bar in another language. Both show the window first, then
 * raise the bar's Loaded by hand, wait for visibility, check the captions and save a screenshot.
 */
#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_font_attribs_button.h"
#include "controls/buttons/korvane_ref_point_button.h"
#include "controls/buttons/korvane_resource_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/buttons/position_number_ref_point_button.h"
#include "controls/buttons/precast_ref_point_button.h"
#include "controls/pictures/korvane_image.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_group_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_list_box.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "include/tevkor/language_texts.h"

#include "platform/ui/tab_item.h"
#include "platform/win/device_context.h"

#include "tests/fixture/test_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace KorvaneWpfControls {

namespace {

using T = SDBButtonType;

// Draws a small blue frame with a cross, as a legacy redraw function would.
class CrossDrawer : public WpfGuiHelpers::IKorvaneImageDrawer {
public:
    // The lines are two diagonals kept 2 pixels from the edges. For an area of 48 by 32 they run
    // from (2,2) towards (46,30) and from (46,2) towards (2,30). LineTo moves the current
    // position, so the second diagonal needs its own MoveToEx.
    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage*) override {
        win::HPEN pen = win::CreatePen(0, 2, win::RGB(40, 110, 200));
        win::HGDIOBJ old = win::SelectObject(dc, pen);
        win::MoveToEx(dc, 2, 2, nullptr);
        win::LineTo(dc, width - 2, height - 2);
        win::MoveToEx(dc, width - 2, 2, nullptr);
        win::LineTo(dc, 2, height - 2);
        // The previous pen goes back first, since GDI does not delete a pen that is still selected
        // into a device context.
        win::SelectObject(dc, old);
        win::DeleteObject(pen);
        return true;
    }
};

// An unset variable and one set to nothing both read as empty, and both lead to /tmp.
QString ScreenshotFolder() {
    const QString folder = qEnvironmentVariable("FORMLOOM_SCREENSHOT_DIR");
    return folder.isEmpty() ? QStringLiteral("/tmp") : folder;
}

class ControlsGalleryTest : public formloom::test::FormloomTest {
protected:
    // Grabs the window with its children and writes it in the format that the suffix of the name
    // selects. A failed write marks the test as failed and names the path, but the test goes on.
    void Save(QWidget& window, const QString& name) {
        const QString path = QDir(ScreenshotFolder()).filePath(name);
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }
    // Every caption fits its button.
    static void ExpectCaptionsFit(QWidget& window) {
        // The search is recursive, so buttons nested in group boxes, tabs and dialog bars are
        // measured too.
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
            // Buttons that are not on screen may have no final size yet, and a button without text
            // has no caption to cut off.
            if (!b->isVisible() || b->text().isEmpty())
                continue;
            // The size hint is the room the button asks for with its present text, so a smaller
            // actual size means the layout has squeezed it.
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            EXPECT_GE(b->height(), b->sizeHint().height()) << b->text().toStdString();
        }
    }
};

TEST_F(ControlsGalleryTest, EveryControlInAWindow) {
    // Announced before show(), because a Qt platform plugin without size hint support logs this
    // message when a top-level window appears.
    ExpectWarning(QStringLiteral("does not support propagateSizeHints"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Controls"));
    auto* grid = new QGridLayout(&window);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(10);

    auto* text = new KorvaneButton;
    text->SetValue(KorvaneButton::TextIdProperty, 1400544);
    auto* icon = new KorvaneButton;
    icon->SetValue(KorvaneButton::BitmapIdProperty, 11169);
    icon->InnerImage()->SetValue(KorvaneImage::WidthProperty, 16.0);
    icon->InnerImage()->SetValue(KorvaneImage::HeightProperty, 16.0);
    auto* colour = new KorvaneButton;
    colour->SetValue(KorvaneButton::FillBrushProperty, QColor(220, 80, 40));
    colour->setMinimumSize(40, 24);
    auto* vector = new KorvaneButton;
    vector->SetValue(KorvaneButton::VectorImageIdProperty, QStringLiteral("17041"));
    vector->setFixedSize(32, 32);
    auto* toggle = new KorvaneToggleButton;
    toggle->SetValue(KorvaneToggleButton::BitmapIdProperty, 10487);
    toggle->InnerImage()->SetValue(KorvaneImage::WidthProperty, 16.0);
    toggle->InnerImage()->SetValue(KorvaneImage::HeightProperty, 16.0);
    toggle->setChecked(true);
    auto* resource = new KorvaneResourceButton;
    resource->SetRgbColorParams(255, 60, 140, 60);
    resource->setMinimumSize(40, 24);
    auto* buttons = new QHBoxLayout;
    // The list type is spelled out because the pointers have different classes, and a plain braced
    // list could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{text, icon, colour, vector, toggle, resource})
        buttons->addWidget(w);
    buttons->addStretch();
    // Row 0, starting at column 0, one row high and three columns wide. Rows 1, 3 and 4 span the
    // grid the same way, while row 2 holds three separate cells.
    grid->addLayout(buttons, 0, 0, 1, 3);

    auto* pickers = new QHBoxLayout;
    auto* refPoint = new KorvaneRefPointButton;
    refPoint->SetValue(KorvaneRefPointButton::RefPointPositionProperty,
                       KorvaneRefPointButton::RefPoint_Position::TopRight);
    auto* precast = new PrecastRefPointButton;
    precast->SetValue(PrecastRefPointButton::PrecastRefPointPositionProperty,
                      PrecastRefPointButton::PrecastRefPoint_Position::Outside_LeftMiddle);
    auto* number = new PositionNumberRefPointButton;
    pickers->addWidget(refPoint);
    pickers->addWidget(precast);
    pickers->addWidget(number);
    for (auto a :
         {KorvaneFontAttribsButton::FontAttrib_Type::Bold, KorvaneFontAttribsButton::FontAttrib_Type::Italic,
          KorvaneFontAttribsButton::FontAttrib_Type::Underline,
          KorvaneFontAttribsButton::FontAttrib_Type::Strikethrough}) {
        auto* font = new KorvaneFontAttribsButton;
        font->SetFontAttrib(a);
        // Top alignment keeps each font button at its own height instead of stretching it to the
        // height of the row.
        pickers->addWidget(font, 0, Qt::AlignTop);
    }
    pickers->addStretch();
    grid->addLayout(pickers, 1, 0, 1, 3);

    auto* group = new KorvaneGroupBox;
    group->SetValue(ui::GroupBox::HeaderProperty, QStringLiteral("_Options"));
    auto* groupLayout = new QVBoxLayout;
    auto* check = new KorvaneCheckBox;
    check->SetContent(QStringLiteral("_Bold text"));
    auto* radio = new KorvaneRadioButton;
    radio->SetContent(QStringLiteral("_Left aligned"));
    radio->setChecked(true);
    auto* push = new KorvaneRadioPushButton;
    push->SetContent(QStringLiteral("_Push style"));
    auto* label = new KorvaneLabel;
    label->SetValue(ui::Label::ContentProperty, QStringLiteral("Width of the wall"));
    for (QWidget* w : std::initializer_list<QWidget*>{check, radio, push, label})
        groupLayout->addWidget(w);
    // AddChild is given a widget, so the layout is first wrapped in a plain host.
    auto* groupHost = new QWidget;
    groupHost->setLayout(groupLayout);
    group->AddChild(groupHost);
    grid->addWidget(group, 2, 0);

    auto* list = new KorvaneListBox;
    list->addItems({QStringLiteral("Wall"), QStringLiteral("Slab"), QStringLiteral("Column")});
    list->setFixedSize(120, 80);
    grid->addWidget(list, 2, 1);

    auto* pictures = new QVBoxLayout;
    auto vectorImage = KorvaneImage::FromVectorXaml(QStringLiteral(
        R"(<Viewbox><Canvas Width="20" Height="20"><Ellipse Width="20" Height="20" Fill="#3daee9"/>
<Polygon Points="10,3 17,16 3,16" Fill="White" Stroke="#232629" StrokeThickness="1"/></Canvas></Viewbox>)"));
    // Stops here if the markup gave no image, since the next line dereferences the pointer.
    ASSERT_TRUE(vectorImage);
    vectorImage->setFixedSize(48, 48);
    // The smart pointer gives up ownership here. Once the pictures layout joins the grid, the
    // window becomes the Qt parent that deletes the image.
    pictures->addWidget(vectorImage.release());
    CrossDrawer drawer;
    auto* drawn = new KorvaneImage;
    drawn->setFixedSize(48, 32);
    drawn->SetValue(KorvaneImage::ImageDrawerProperty,
                    static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(&drawer));
    pictures->addWidget(drawn);
    grid->addLayout(pictures, 2, 2);

    auto* tabs = new KorvaneTabControl;
    // A tab page is made for each header, so the control has three pages whose headers need room.
    for (const char* header : {"_General", "_Layers", "_Texts"}) {
        auto* page = new ui::TabItem;
        page->SetValue(ui::TabItem::HeaderProperty, QString::fromLatin1(header));
        tabs->AddItem(page);
    }
    tabs->setMinimumHeight(60);
    grid->addWidget(tabs, 3, 0, 1, 3);

    auto* bar = new KorvaneStandardDialogBar;
    for (T type :
         {T::eAR_STD_IN_BUTTON, T::eAR_STD_OUT_BUTTON, T::eRESET_BUTTON, T::eCUSTOM_ICON_TOGGLE_BUTTON,
          T::eOPTIONS_BUTTON, T::eOK_BUTTON, T::eCANCEL_BUTTON, T::eAPPLY_BUTTON})
        bar->SetHasButtonId(type, true);
    grid->addWidget(bar, 4, 0, 1, 3);

    window.show();
    // Raised after the buttons have been switched on, so the work the bar does on loading, such as
    // applying its icon set, sees the final choice.
    bar->RaiseLoaded();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return window.isVisible(); }));
    ExpectCaptionsFit(window);
    EXPECT_FALSE(refPoint->Picture()->Picture().isNull());
    // The image has no bitmap or vector source, only the drawer, so a picture here must have come
    // through DrawItem.
    EXPECT_FALSE(drawn->Picture().isNull());
    Save(window, QStringLiteral("formloom-controls.png"));
    // The drawer is declared after the window and is therefore destroyed before it. Clearing the
    // property keeps the image from holding a dangling pointer while the window is torn down.
    drawn->SetValue(KorvaneImage::ImageDrawerProperty,
                    static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(nullptr));
}

TEST_F(ControlsGalleryTest, GermanDialogBarCaptionsFit) {
    constexpr int German = 0;
    // Kept so that the last line can hand the earlier language back to the tests that follow.
    const int before = ll_get_language();
    // The language is switched before the bar is built, so its captions are made in German from
    // the start.
    ASSERT_TRUE(ll_set_language(German));
    ExpectWarning(QStringLiteral("does not support propagateSizeHints"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new KorvaneStandardDialogBar;
    for (T type : {T::eRESET_BUTTON, T::eZURUECK_BUTTON, T::eWEITER_BUTTON, T::eOK_BUTTON, T::eCANCEL_BUTTON,
                   T::eAPPLY_BUTTON, T::eHELP_TEXT_BUTTON})
        bar->SetHasButtonId(type, true);
    layout->addWidget(bar);
    window.show();
    bar->RaiseLoaded();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return window.isVisible(); }));
    // Sized to content as a dialog is (adjustSize would keep it within two thirds of the small test screen).
    window.resize(window.sizeHint());
    // A resize may leave the layout to a later event. Activating it now gives the buttons their
    // final geometry before they are measured.
    window.layout()->activate();
    // The ampersand precedes the letter b, which makes b the access key; the button displays the
    // word without it.
    EXPECT_EQ(bar->Button(T::eAPPLY_BUTTON)->text(), QStringLiteral("\u00DC&bernehmen"));
    ExpectCaptionsFit(window);
    Save(window, QStringLiteral("formloom-dialog-bar-de.png"));
    ll_set_language(before);
}

} // namespace

} // namespace KorvaneWpfControls
