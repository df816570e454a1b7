// The data preview as a user sees it: the sample building as a wire frame from the chosen side, the host's
// 3D view hosted for the two 3D views and kept while the picture shows, the hover toolbar, and the hosted
// view's stored settings.
#include "controls/pictures/korvane_image.h"
#include "controls/preview/bitmap_file_drawer.h"
#include "controls/preview/uni_data_view_control.h"
#include "controls/preview/wpf_uni_data_view_control.h"
#include "include/tevkor/document_core.h"
#include "include/tevkor/popup_toolbar.h"
#include "include/tevkor/uni_data_view_control.h"
#include "tests/fixture/test_fixture.h"

#include "platform/markup/xaml_reader.h"
#include "platform/win/device_context.h"
#include "platform/win/window_handles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

using ControlKit::ToggleButton;
using formloom::test::WaitFor;
using KorvaneWpfControls::UniDataViewControl;
using KorvaneWpfHostedControls::WpfUniDataViewControl;
using View = UniDataViewControl::ViewTypeEnum;

// The pixel positions in the tests below are worked out for exactly this size. A drawing at 90 %
// leaves 5 % free on each side: 10 pixels left and right, 7.5 at the top and bottom.
constexpr int kWidth = 200;
constexpr int kHeight = 150;

// Holds one preview in a window that SetUp leaves hidden. Tests that need pixels, layout or the
// pointer call Show() first; the others work on the control as it was constructed.
class PreviewControlTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        // Without margins and with a fixed size the layout can neither inset nor stretch the
        // preview, so the expected coordinates hold.
        layout->setContentsMargins(0, 0, 0, 0);
        m_preview = new UniDataViewControl;
        m_preview->setFixedSize(kWidth, kHeight);
        layout->addWidget(m_preview);
    }
    void TearDown() override {
        // Destroys the preview as well, which is its child, before the base fixture is taken down.
        m_window.reset();
        FormloomTest::TearDown();
    }

    // Announces the expected warning before the window is shown, then waits until the preview
    // itself is visible, so that grabs and mouse events reach a shown widget.
    void Show() {
        ExpectWarning(QStringLiteral("does not support propagateSizeHints"));
        m_window->show();
        ASSERT_TRUE(WaitFor([&] { return m_preview->isVisible(); }));
    }

    // The picture as shown, once the background drawing has delivered one with lines in it.
    QImage ShownPicture() {
        // Grabs again and again until one of three probes is dark: the centre (100, 75), the left
        // edge (10, 75) or the top (100, 9). The result of the wait is not checked, so after a
        // timeout the last grab comes back without lines; callers have to test the pixels they
        // need.
        QImage shown;
        WaitFor([&] {
            shown = m_preview->PreviewImage()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            return Dark(shown, kWidth / 2, kHeight / 2) || Dark(shown, 10, kHeight / 2) ||
                   Dark(shown, 100, 9);
        });
        return shown;
    }

    // A wire of the drawing passes through the pixel or its neighbours.
    static bool Dark(const QImage& image, int x, int y) {
        // Searches a block of 3 x 3 pixels, so a line that is rounded or smoothed into the next
        // pixel still counts. For (100, 8) that is x 99 to 101 and y 7 to 9. Neighbours outside
        // the image are skipped, and a pixel is dark when its grey value is below 100 of 255.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (image.valid(x + dx, y + dy) && qGray(image.pixel(x + dx, y + dy)) < 100)
                    return true;
        return false;
    }

    // The preview is given the address of this member. TearDown destroys the preview first, so the
    // pointer does not outlive the data.
    ArrayData m_arrays;
    std::unique_ptr<QWidget> m_window;
    UniDataViewControl* m_preview = nullptr;
};

TEST_F(PreviewControlTest, EachProjectionPaintsTheBuildingFromItsSide) {
    Show();
    struct Case {
        int direction;
        QPoint wire;  // a wire lies here
        QPoint empty; // and none here
    };
    // 200 x 150 at 90 %: the plan spans x 10..190, y 7.5..142.5 with the ridge across the middle; the front
    // spans the width with the ridge along the top (y 7.5 .. ); the right side is narrower, its ridge a
    // point.
    const Case cases[] = {
        {1, {100, 75}, {100, 40}}, // plan: ridge through the middle, the roof plane above it empty
        {1, {10, 75}, {5, 75}},    // plan: the west wall's face, nothing outside it
        {2, {100, 18}, {100, 5}},  // front: the ridge near the top
        {2, {11, 75}, {5, 75}},    // front: the west wall's edge at the left
        {3, {100, 8}, {12, 75}},   // right side: the gable's top, and narrower than the front
    };
    for (const Case& c : cases) {
        // Adds the direction to each failure message, since the rows share the same checks.
        SCOPED_TRACE(c.direction);
        m_preview->SetData(&m_arrays, 0, 0, nullptr);
        m_preview->SetViewDirection(c.direction);
        QImage shown;
        // The drawing is delivered in the background, so the wire is awaited. The image that
        // passes is kept for the check after the loop.
        ASSERT_TRUE(WaitFor([&] {
            shown = m_preview->PreviewImage()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            return Dark(shown, c.wire.x(), c.wire.y());
        })) << "no wire at "
            << c.wire.x() << "," << c.wire.y();
        // Looks at the same image in which the wire was found, so a picture not drawn yet cannot
        // pass as empty. The one pixel tolerance counts here too: for (5, 75) the columns 4 to 6
        // must be clear, which lies left of the plan's edge at 10.
        EXPECT_FALSE(Dark(shown, c.empty.x(), c.empty.y()))
            << "a wire at " << c.empty.x() << "," << c.empty.y();
    }
}

TEST_F(PreviewControlTest, WithoutDataNothingOfAnEarlierPictureShows) {
    Show();
    m_preview->SetData(&m_arrays, 0, 0, nullptr);
    // Makes sure a wire was visible at the centre first; otherwise its absence further down would
    // prove nothing.
    ASSERT_TRUE(Dark(ShownPicture(), kWidth / 2, kHeight / 2));
    // The drawing surface is shared; a picture that draws nothing must not show the last one again.
    m_preview->SetData(nullptr, 3, 4, nullptr);
    EXPECT_EQ(m_preview->Data(), nullptr);
    EXPECT_TRUE(WaitFor([&] {
        const QImage shown =
            m_preview->PreviewImage()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Both places must be clear in one and the same grab.
        return !Dark(shown, kWidth / 2, kHeight / 2) && !Dark(shown, 10, kHeight / 2);
    }));
}

TEST_F(PreviewControlTest, The3DViewsHostTheNativeViewOnlyAfterDataArrivedAndKeepItHidden) {
    Show();
    // Choosing a 3D view is not enough to create the hosted view. The reported type already
    // follows the chosen view, although nothing is hosted yet.
    m_preview->SetViewType(View::Hidden);
    EXPECT_EQ(m_preview->HostedView(), nullptr) << "no data from native code yet";
    EXPECT_EQ(m_preview->GetKorvaneType(), KorWEN_TypeItem::AnimationButton);
    m_preview->SetAnimationsComplete(true);
    m_preview->SetData(&m_arrays, 0, 0, nullptr);
    WpfUniDataViewControl* hosted = m_preview->HostedView();
    ASSERT_NE(hosted, nullptr);
    ASSERT_TRUE(hosted->IsInitialized());
    // Render type 1 belongs to View::Hidden and 2 to View::Animation. The new hosted view takes
    // over both the view type and the direction set on the preview before it existed.
    EXPECT_EQ(hosted->GetRenderType(), 1u);
    EXPECT_EQ(hosted->GetProjection(), m_preview->ViewDirection());
    EXPECT_TRUE(WaitFor([&] { return hosted->isVisible(); }));

    m_preview->SetViewDirection(5);
    EXPECT_EQ(hosted->GetProjection(), 5);
    // The user switches the view's own render type: the preview follows and does not echo it back.
    QWidget* view = win::WidgetFromWindow(hosted->HostedChild());
    ASSERT_TRUE(view);
    // The key goes to the native view itself, not to the preview. The view steps from render type
    // 1 to 2 and the preview changes to Animation; the render type is still 2 after that, so the
    // preview did not switch it again.
    QTest::keyClick(view, Qt::Key_R);
    EXPECT_EQ(m_preview->ViewType(), View::Animation);
    EXPECT_EQ(hosted->GetRenderType(), 2u);

    // Going back to the wire frame only swaps what is visible. Comparing the pointers shows that
    // the hosted view is the same object, so its state is not lost.
    m_preview->SetViewType(View::WireFrame);
    EXPECT_EQ(m_preview->HostedView(), hosted) << "hidden, not destroyed";
    EXPECT_FALSE(hosted->isVisible());
    EXPECT_TRUE(m_preview->PreviewImage()->isVisible());
    EXPECT_EQ(m_preview->GetKorvaneType(), KorWEN_TypeItem::PreviewPicture);
    // One call sets both parts: the view becomes Animation and the direction becomes 9, and the
    // hosted view that was kept receives the new direction.
    m_preview->SetViewFromInt(9);
    EXPECT_EQ(m_preview->HostedView(), hosted) << "the same view again";
    EXPECT_EQ(m_preview->ViewType(), View::Animation);
    EXPECT_TRUE(hosted->isVisible());
    EXPECT_EQ(hosted->GetProjection(), 9);

    // Hiding the whole window differs from switching the view: the preview gives up its hosted
    // view. The local pointer must not be used after this line.
    m_window->hide();
    EXPECT_EQ(m_preview->HostedView(), nullptr) << "a hidden preview lets its view go";
}

TEST_F(PreviewControlTest, TheHoverToolbarSteersTheViewAndStaysWhileItsDropDownIsOpen) {
    Show();
    ControlKit::WpfPopupWnd* toolbar = m_preview->Toolbar();
    ASSERT_TRUE(toolbar);
    EXPECT_FALSE(m_preview->IsToolbarShown());
    EXPECT_EQ(toolbar->ComboBoxItems(int(ToggleButton::RenderType)),
              (QStringList{"Wire frame", "Hidden lines", "Shaded"}));
    // These buttons are of no use for the wire frame the preview starts with, so they stay hidden.
    // ZoomAll appears further down, once a 3D view is chosen.
    for (ToggleButton hidden :
         {ToggleButton::ZoomAll, ToggleButton::Grid, ToggleButton::Layers, ToggleButton::Camera})
        EXPECT_FALSE(toolbar->IsToggleButtonVisible(hidden)) << int(hidden);
    EXPECT_TRUE(toolbar->IsToggleButtonVisible(ToggleButton::Projections));

    // Moving the pointer over the strip at the bottom is what brings up the toolbar.
    QTest::mouseMove(m_preview->ToolbarWheel(), QPoint(20, 5));
    ASSERT_TRUE(WaitFor([&] { return m_preview->IsToolbarShown(); }));
    // Announced before the click, because opening the drop-down can produce either of the two
    // messages the pattern matches.
    ExpectWarning(QStringLiteral("does not support (raise|grabbing the keyboard)"));
    QTest::mouseClick(toolbar->ButtonWidget(ToggleButton::Projections), Qt::LeftButton);
    // The buttons of the projections are looked up only after the drop-down had time to open;
    // until then the lookup may give null.
    ASSERT_TRUE(WaitFor([&] { return toolbar->ProjectionWidget(2) != nullptr; }));
    QTest::mouseClick(toolbar->ProjectionWidget(2), Qt::LeftButton);
    EXPECT_EQ(m_preview->ViewDirection(), 2);
    // The small wheel picture has to follow the chosen direction, which its bitmap id shows.
    EXPECT_EQ(m_preview->WheelImage()->GetValue(KorvaneWpfControls::KorvaneImage::TevBitmapIdProperty),
              18023);

    // The user picks "Hidden lines" in the drop-down; while its list is open the toolbar stays, however
    // long, and it goes within the timeout once the list closed and the pointer left.
    auto* combo = qobject_cast<QComboBox*>(toolbar->ButtonWidget(ToggleButton::RenderType));
    ASSERT_TRUE(combo);
    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return combo->view()->isVisible(); }));
    // Three times the timeout is long enough for a hide that was already under way to take effect,
    // so a toolbar still shown here was really held open by the list.
    QTest::qWait(3 * UniDataViewControl::ToolbarTimeoutMs);
    EXPECT_TRUE(m_preview->IsToolbarShown());
    QAbstractItemView* list = combo->view();
    // Home goes to the first entry whatever was selected, Down moves to the second, which is
    // "Hidden lines", and Return accepts it.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return !list->isVisible(); }));
    EXPECT_EQ(m_preview->ViewType(), View::Hidden);
    EXPECT_TRUE(toolbar->IsToggleButtonVisible(ToggleButton::ZoomAll));
    // The point (100, 30) lies in the upper part of the picture, away from the strip at the
    // bottom, so the pointer no longer holds the toolbar.
    QTest::mouseMove(m_preview->PreviewImage(), QPoint(100, 30));
    EXPECT_TRUE(
        WaitFor([&] { return !m_preview->IsToolbarShown(); }, 3 * UniDataViewControl::ToolbarTimeoutMs));
}

TEST_F(PreviewControlTest, StoredViewStateOfThePreviewReadsBackAndBadValuesChangeNothing) {
    // Loading returns whether the value was accepted. The window is not shown here, so the stored
    // state works on a preview that was never visible.
    EXPECT_TRUE(m_preview->OnLoadFromStorage(QStringLiteral("Projection"), QVariant(3)));
    EXPECT_TRUE(m_preview->OnLoadFromStorage(QStringLiteral("ViewType"), QVariant(1)));
    EXPECT_EQ(m_preview->OnSaveToStorage(QStringLiteral("Projection")), QVariant(3));
    EXPECT_EQ(m_preview->OnSaveToStorage(QStringLiteral("ViewType")), QVariant(1));
    // Three ways to be refused: a number that is no view type, a string where a number is
    // expected, even though it reads "3", and a name the preview does not know. Saving under an
    // unknown name gives an invalid QVariant.
    EXPECT_FALSE(m_preview->OnLoadFromStorage(QStringLiteral("ViewType"), QVariant(7)));
    EXPECT_FALSE(m_preview->OnLoadFromStorage(QStringLiteral("Projection"), QVariant(QStringLiteral("3"))));
    EXPECT_FALSE(m_preview->OnLoadFromStorage(QStringLiteral("Other"), QVariant(1)));
    EXPECT_FALSE(m_preview->OnSaveToStorage(QStringLiteral("Other")).isValid());
    // The values from the first two loads are still there, so the refused ones left no trace.
    EXPECT_EQ(m_preview->ViewType(), View::Hidden);
    EXPECT_EQ(m_preview->ViewDirection(), 3);
    // Direction 3 corresponds to projection type 9. The same number comes back as a double when
    // the item is asked for its selected index.
    EXPECT_EQ(m_preview->GetIProjTypeFromProjection(), 9);
    EXPECT_EQ(m_preview->GetItemValue(KorWenState::SelectedIndex), 9.0);
}

TEST_F(PreviewControlTest, DamagedHostedViewSettingsAreRefusedAndGoodOnesApply) {
    Show();
    // A child of the window but not part of its layout, so it is placed by hand. It also needs its
    // own show(), because Qt does not show children added to a window that is already visible.
    auto* hosted = new WpfUniDataViewControl(m_window.get());
    hosted->setGeometry(0, 0, 80, 60);
    hosted->show();
    hosted->BuildWindowCore();
    hosted->InitializeControl();
    const QString uid = QStringLiteral("PersistenceSettings");
    // The state before any load, used to show that refused text changes nothing.
    const QVariant before = hosted->OnSaveToStorage(uid);
    // In order: too few fields, a last field that is no number, one field too many, and the right
    // count with the wrong separator. The second one starts with seven good fields, so it would
    // show up if fields were applied before all of them were checked.
    for (const char* damaged : {"1|2|3", "1|2|3|4|5|6|1|x", "1|2|3|4|5|6|1|2|3", "1;2;3;4;5;6;1;2"}) {
        EXPECT_FALSE(hosted->OnLoadFromStorage(uid, QVariant(QString::fromLatin1(damaged)))) << damaged;
        EXPECT_FALSE(hosted->IsSettingsLoadedFromStorage());
        EXPECT_EQ(hosted->OnSaveToStorage(uid), before) << damaged;
    }
    // Eight zeros are well formed and therefore accepted, but they do not count as loaded
    // settings. The return value and the flag thus answer different questions.
    EXPECT_TRUE(hosted->OnLoadFromStorage(uid, QVariant(QStringLiteral("0|0|0|0|0|0|0|0"))));
    EXPECT_FALSE(hosted->IsSettingsLoadedFromStorage()) << "all zero: nothing stored";
    // The order of the fields is three values for the eye point, three for the view point, then
    // the render type and the projection: here 2 and 8.
    EXPECT_TRUE(
        hosted->OnLoadFromStorage(uid, QVariant(QStringLiteral("-9000|-8000|7000|4000|3000|1500|2|8"))));
    EXPECT_TRUE(hosted->IsSettingsLoadedFromStorage());
    double e[6] = {};
    hosted->GetEyePointViewPoint(e[0], e[1], e[2], e[3], e[4], e[5]);
    EXPECT_EQ(std::vector<double>(e, e + 6), (std::vector<double>{-9000, -8000, 7000, 4000, 3000, 1500}));
    EXPECT_EQ(hosted->GetRenderType(), 2u);
    EXPECT_EQ(hosted->GetProjection(), 8);
    // Saving gives back the very text that was loaded, with whole numbers written without
    // decimals.
    EXPECT_EQ(hosted->OnSaveToStorage(uid).toString(), QStringLiteral("-9000|-8000|7000|4000|3000|1500|2|8"));
}

TEST_F(PreviewControlTest, AHostedViewWithoutItsNativeWindowGivesTheNeutralAnswers) {
    // Neither shown nor built, so no native view stands behind the calls below.
    WpfUniDataViewControl hosted;
    EXPECT_FALSE(hosted.IsInitialized());
    EXPECT_EQ(hosted.GetProjection(), 1);
    EXPECT_EQ(hosted.GetRenderType(), 0u);
    // Setters must be harmless in this state and keep nothing for later: the stored text below
    // still ends in 0, not in 3. That field is 0 although GetProjection() answers 1.
    hosted.SetProjection(3);
    hosted.SetData(nullptr);
    EXPECT_EQ(hosted.GetText(), QStringLiteral("WpfUniDataViewControl"));
    EXPECT_EQ(hosted.OnSaveToStorage(QStringLiteral("PersistenceSettings")).toString(),
              QStringLiteral("0|0|0|0|0|0|0|0"));
}

} // namespace

namespace {

TEST_F(PreviewControlTest, ConvertedMaskXamlNamesThePreviewWithItsViewAndTheHostedView) {
    // The attributes are plain strings, so loading has to convert "3" to a number, "Hidden" to the
    // view type and "True" to a flag. The checks below read them back through the typed members.
    const QString xaml = QStringLiteral(
        R"(<UniDataViewControl xmlns="http://schemas.formloom.org/controls" ViewDirection="3" ViewType="Hidden" ExternalHandling="True"/>)");
    // The caller owns the loaded object, hence the smart pointer; the preview pointer is only a
    // typed view of it.
    std::unique_ptr<QObject> root(markup::XamlReader::Load(xaml));
    auto* preview = qobject_cast<UniDataViewControl*>(root.get());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->ViewDirection(), 3);
    EXPECT_EQ(preview->ViewType(), View::Hidden);
    EXPECT_TRUE(preview->GetValue(UniDataViewControl::ExternalHandlingProperty));
    std::unique_ptr<QObject> hosted(markup::XamlReader::Load(
        QStringLiteral(R"(<WpfUniDataViewControl xmlns="http://schemas.formloom.org/controls"/>)")));
    EXPECT_TRUE(qobject_cast<WpfUniDataViewControl*>(hosted.get()));
}

} // namespace

namespace {

// Draws with the drawer into a fresh 40 x 30 context and returns the picture.
QImage DrawnBy(WpfGuiHelpers::BitmapFileDrawer& drawer, bool* shown = nullptr) {
    const win::HDC dc = win::CreateCompatibleDC(nullptr);
    const win::HBITMAP bitmap = win::CreateCompatibleBitmap(dc, 40, 30);
    // The previous object is kept so it can be put back before the bitmap is deleted; GDI does not
    // allow deleting a bitmap that is still selected into a device context.
    const win::HGDIOBJ old = win::SelectObject(dc, bitmap);
    const bool result = drawer.DrawItem(dc, 40, 30, nullptr);
    // The drawer's answer is optional for callers, who may want only the picture.
    if (shown)
        *shown = result;
    win::SelectObject(dc, old);
    // Read after the bitmap has left the context and before it is deleted. The fixed format lets
    // callers compare pixels with qRgb values directly.
    QImage image = win::BitmapImage(bitmap).convertToFormat(QImage::Format_RGB32);
    win::DeleteObject(bitmap);
    win::DeleteDC(dc);
    return image;
}

TEST_F(PreviewControlTest, AnImageFileIsDrawnAndAMissingOneShowsTheGreyDefaultPicture) {
    WpfGuiHelpers::BitmapFileDrawer drawer;
    // Nothing is ever written under this name, so the drawer has to fall back to its default. That
    // still counts as drawn, and the result is true.
    drawer.SetBitmapFile(TempPath(QStringLiteral("missing.png")));
    bool shown = false;
    EXPECT_EQ(DrawnBy(drawer, &shown).pixel(1, 1), qRgb(0xE7, 0xE7, 0xE7));
    EXPECT_TRUE(shown);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = TempPath(QStringLiteral("red.png"));
    ASSERT_TRUE(red.save(file));
    drawer.SetBitmapFile(file);
    // The file is 8 x 8 and the context 40 x 30. The pixel (20, 15) would lie outside an unscaled
    // copy at the origin, so red there shows that the image was stretched.
    EXPECT_EQ(DrawnBy(drawer).pixel(20, 15), qRgb(255, 0, 0)) << "scaled over the whole picture";
    // The file is still set, but with the image switched off the grey default is drawn instead.
    drawer.DisplayImage(false);
    EXPECT_EQ(DrawnBy(drawer).pixel(1, 1), qRgb(0xE7, 0xE7, 0xE7));
    // Without a device context there is nothing to draw on, and the drawer reports false.
    EXPECT_FALSE(drawer.DrawItem(nullptr, 40, 30, nullptr));
}

} // namespace

namespace {

TEST_F(PreviewControlTest, EveryPreviewTakesItsPartsFromTheOneEmbeddedTemplate) {
    // A second control, made only to compare its template with that of the first.
    UniDataViewControl second;
    const auto shared = m_preview->GetValue(UniDataViewControl::TemplateProperty);
    ASSERT_TRUE(shared) << "res.UniDataViewControlTemplate.xaml is read";
    EXPECT_EQ(second.GetValue(UniDataViewControl::TemplateProperty), shared) << "and read once";
    // Pairs each name in the template with the widget its accessor returns. Both ways must lead to
    // the same object, so renaming a part in the template breaks this test.
    const struct {
        const char* name;
        QWidget* part;
    } parts[] = {{"previewImage", m_preview->PreviewImage()},
                 {"animBorder", m_preview->AnimBorder()},
                 {"wheelImage", m_preview->WheelImage()},
                 {"toolbarWheel", m_preview->ToolbarWheel()},
                 {"toolbar", m_preview->Toolbar()}};
    for (const auto& p : parts) {
        ASSERT_TRUE(p.part) << p.name;
        EXPECT_EQ(m_preview->GetTemplateChild(QString::fromLatin1(p.name)), p.part) << p.name;
    }
    // Neither layer may take the focus, so using the toolbar with the mouse does not pull it away
    // from where the user was typing.
    EXPECT_EQ(m_preview->ToolbarWheel()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(m_preview->Toolbar()->focusPolicy(), Qt::NoFocus);
    Show();
    // The layers lie over each other: the picture fills the control, wheel and toolbar sit at the bottom.
    EXPECT_EQ(m_preview->PreviewImage()->geometry(), m_preview->rect());
    // The wheel is 16 x 16 and sits 3 pixels from the left and the bottom, so its top is 150 - 3 -
    // 16 = 131.
    EXPECT_EQ(m_preview->WheelImage()->geometry(), QRect(3, kHeight - 3 - 16, 16, 16));
    // QRect::bottom() is the last row inside the rectangle, so a strip that touches the lower edge
    // of a control 150 high ends at 149.
    EXPECT_EQ(m_preview->ToolbarWheel()->geometry().bottom(), kHeight - 1);
    EXPECT_EQ(m_preview->ToolbarWheel()->width(), kWidth);
    EXPECT_FALSE(m_preview->IsToolbarShown());
    EXPECT_FALSE(m_preview->Toolbar()->IsToggleButtonVisible(ToggleButton::ZoomAll));
}

} // namespace
