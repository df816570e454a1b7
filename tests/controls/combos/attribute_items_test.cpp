/*
 * Exercises the entries of the attribute lists and combos against a running host: how they draw,
 * name themselves, report changes and get their template. Pictures come back from
 * KorvaneItemDelegate::DrawnPreview as a QImage and are judged by visible pixels and a hash, so no
 * reference images are kept. Resource ids are taken from the host's lists for one document instead
 * of being written down here. The fixture holds the host running for the whole test body, and two
 * tests nest a ScopedKorvaneStopped inside that to see what is left without it.
 */
#include "controls/combos/korvane_color_combo_box.h"
#include "controls/lists/item_template_catalogue.h"
#include "controls/lists/item_value_converters.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/lists/korvane_item_delegate.h"
#include "controls/lists/korvane_item_template_selector.h"
#include "controls/lists/korvane_items_control_color_item.h"
#include "controls/lists/korvane_items_control_document_resource_item.h"
#include "controls/lists/korvane_items_control_filling_item.h"
#include "controls/lists/korvane_items_control_hatching_item.h"
#include "controls/lists/korvane_items_control_line_thickness_item.h"
#include "controls/lists/korvane_items_control_line_type_item.h"
#include "controls/lists/korvane_items_control_pattern_item.h"
#include "controls/lists/korvane_items_control_resource_image_item.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "tests/fixture/test_fixture.h"
#include "tests/legacy/legacy_test_support.h"

#include "include/tevkor/resource_drawing.h"

#include <QCryptographicHash>

#include <functional>
#include <limits>
#include <set>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;

// The id 0 is a real document, distinct from WpfControlInitObject::NoDocument. Ids listed for this
// document are looked up in the same one again, since a resource id has meaning only together with
// its document.
constexpr int SampleDocument = 0;
// One size for all previews, because fingerprints are compared with each other and the probe
// points of the gradient test are worked out from it.
const QSize PreviewSize(60, 18);

// The colour, pixels and all, of a drawn preview.
QByteArray Fingerprint(const QImage& image) {
    // The hash covers the raw buffer, alpha included, but not width, height or format. Two
    // fingerprints can therefore be compared only for pictures drawn at the same size and in the
    // same format.
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
        QCryptographicHash::Sha1);
}

// A null image has no rows and gives false as well, so a caller that must tell a blank picture
// from a missing one has to check isNull first.
bool HasVisiblePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

class AttributeItemsTest : public FormloomTest {
protected:
    // A member, not a local of each test, so it is set up before the body starts and released
    // after the body's own locals are gone. A ScopedKorvaneStopped inside a test thus ends before
    // this does.
    ScopedKorvaneRunning m_running;
};

// One row of the table below: a label for failure messages, the ids to draw and a factory. The
// factory builds a new entry for each id, so nothing an entry keeps can leak from one picture into
// the next. Its lambdas return pointers to different derived entries, which convert to the base
// pointer on return.
struct PreviewKind {
    const char* name;
    std::vector<int> ids;
    std::function<std::unique_ptr<KorvaneItemsControlItemBase>(int)> make;
};

// Within one table, each id must give a picture that is present, visible and different from all
// the others. Nothing is compared across tables, so a colour may look the same in the 256 table
// and in the 15 table.
TEST_F(AttributeItemsTest, EveryIdOfEveryTableDrawsAPictureOfItsOwn) {
    const auto resources = [](int kind) {
        return KorvnDocumentResources_GetListOfResources(kind, SampleDocument);
    };
    // Fillings are not taken from a resource list; the ids 0 to 255 are written out, which makes
    // 256 expected pictures.
    std::vector<int> fillings;
    for (int id = 0; id <= 255; ++id)
        fillings.push_back(id);
    const PreviewKind kinds[] = {
        {"colours of 256", KorvaneColorComboBox::GetIDsList(256),
         [](int id) {
             // The constructor takes just the id. The size of the colour table has to follow
             // before drawing, and it must match the GetIDsList call that supplied the ids.
             auto item = std::make_unique<KorvaneItemsControlColorItem>(id);
             item->SetMaxColors(256);
             return item;
         }},
        {"colours of 2 x 15", KorvaneColorComboBox::GetIDsList(15),
         [](int id) {
             auto item = std::make_unique<KorvaneItemsControlColorItem>(id);
             item->SetMaxColors(15);
             return item;
         }},
        {"pens", resources(DocumentResourceKind::Pen),
         [](int id) { return std::make_unique<KorvaneItemsControlLineThicknessItem>(id); }},
        {"line types", resources(DocumentResourceKind::LineType),
         [](int id) { return std::make_unique<KorvaneItemsControlLineTypeItem>(id); }},
        {"hatchings", resources(DocumentResourceKind::Hatching),
         [](int id) {
             // Hatchings and patterns are constructed with the document and get their id
             // afterwards. Both are plain integers, so passing the id to the constructor would
             // compile and name a document instead.
             auto item = std::make_unique<KorvaneItemsControlHatchingItem>(SampleDocument);
             item->SetID(id);
             return item;
         }},
        {"patterns", resources(DocumentResourceKind::Pattern),
         [](int id) {
             auto item = std::make_unique<KorvaneItemsControlPatternItem>(SampleDocument);
             item->SetID(id);
             return item;
         }},
        {"fillings", fillings, [](int id) { return std::make_unique<KorvaneItemsControlFillingItem>(id); }},
    };
    for (const PreviewKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Without this lower bound, an empty list would pass: the loop would draw nothing, and
        // zero pictures would equal zero ids. Being an ASSERT, it ends the whole test, so later
        // kinds are not tried after a failure.
        ASSERT_GE(kind.ids.size(), 8u);
        std::set<QByteArray> pictures;
        for (int id : kind.ids) {
            // The entry is a temporary that lives until the end of this statement. That is long
            // enough for the drawing, and the returned image has to stand on its own afterwards.
            const QImage picture = KorvaneItemDelegate::DrawnPreview(*kind.make(id), PreviewSize);
            ASSERT_FALSE(picture.isNull()) << id;
            EXPECT_TRUE(HasVisiblePixel(picture)) << id;
            pictures.insert(Fingerprint(picture));
        }
        // The set drops equal fingerprints, so the sizes agree only if no two ids look alike. For
        // the fillings, 255 pictures from 256 ids would mean that one pair is the same. An id
        // listed twice would fail here too.
        EXPECT_EQ(pictures.size(), kind.ids.size());
    }
}

// Separates a drawing that could not take place from one that has nothing to show. A null device
// context gives false, while an undefined pattern or a stopped host still gives a non-null picture
// without a visible pixel.
TEST_F(AttributeItemsTest, DrawingReportsFalseOnlyWithoutADeviceContext) {
    KorvaneItemsControlColorItem colour(3);
    EXPECT_FALSE(colour.DrawItem(nullptr, 10, 10, nullptr));

    // A pattern the document does not define draws nothing, and says the picture is fine.
    KorvaneItemsControlPatternItem undefined(SampleDocument);
    undefined.SetID(7);
    // Set by hand, so the case does not depend on whether the sample document happens to have a
    // pattern 7.
    undefined.SetIsDefinedInResources(false);
    const QImage blank = KorvaneItemDelegate::DrawnPreview(undefined, PreviewSize);
    ASSERT_FALSE(blank.isNull());
    EXPECT_FALSE(HasVisiblePixel(blank));

    // Lasts until the end of the test and is therefore placed after the cases that need the host.
    // The expectations below apply only if the host really was stopped; otherwise they are
    // skipped.
    ScopedKorvaneStopped stopped;
    if (stopped.Stopped()) {
        const QImage drawn = KorvaneItemDelegate::DrawnPreview(colour, PreviewSize);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_FALSE(HasVisiblePixel(drawn));
        // The name is asked for here for the first time in this test, because an entry keeps the
        // name it has once read and an earlier call could hide the effect of the stopped host.
        EXPECT_TRUE(undefined.ItemName().isEmpty());
    }
}

// Follows the kept name through a change of document. It is first read without a document and kept
// as empty, then has to be dropped and read again once a document arrives. If the empty answer
// survived the change, the later non-empty check would fail.
TEST_F(AttributeItemsTest, AResourceNameIsReadOnceAndAgainForAnotherDocument) {
    // Indexing with [0] relies on the sample document having at least one hatching, and below at
    // least one pattern.
    const int hatching =
        KorvnDocumentResources_GetListOfResources(DocumentResourceKind::Hatching, SampleDocument)[0];
    const int pattern =
        KorvnDocumentResources_GetListOfResources(DocumentResourceKind::Pattern, SampleDocument)[0];
    KorvaneItemsControlHatchingItem hatchingItem(WpfControlInitObject::NoDocument);
    hatchingItem.SetID(hatching);
    KorvaneItemsControlPatternItem patternItem(WpfControlInitObject::NoDocument);
    patternItem.SetID(pattern);
    // The list type is spelled out because a braced list of two different pointer types has no
    // common type to deduce.
    for (KorvaneItemsControlDocumentResourceItem* item :
         std::initializer_list<KorvaneItemsControlDocumentResourceItem*>{&hatchingItem, &patternItem}) {
        EXPECT_TRUE(item->ItemName().isEmpty()); // no document, no name; and that answer is kept
        // A null init object counts as no document, so the entry stays where its constructor put
        // it.
        item->SetInitObject(nullptr);
        EXPECT_EQ(item->DocumentID(), WpfControlInitObject::NoDocument);
        // Counting starts after the null init object was set, so the single redraw expected below
        // belongs to the move from no document to the sample document.
        int redraws = 0;
        item->VisualAspectsChanged.Subscribe([&] { ++redraws; });
        item->SetInitObject(std::make_shared<const WpfControlInitObject>(SampleDocument, nullptr, nullptr));
        EXPECT_EQ(redraws, 1);
        EXPECT_EQ(item->DocumentID(), SampleDocument);
        EXPECT_FALSE(item->ItemName().isEmpty());
        // Lists show it as the entry's second text.
        EXPECT_EQ(KorvaneAdaptiveListBox::getItemAdditionalText(item), item->ItemName());
        // The same document again is no change.
        item->SetInitObject(std::make_shared<const WpfControlInitObject>(SampleDocument, nullptr, nullptr));
        // The second init object is a new allocation with the same content. An unchanged count
        // shows that documents are compared and not pointers.
        EXPECT_EQ(redraws, 1);
    }
    // The expected text comes from the host's own lookup, so the test holds for whatever names the
    // sample document uses.
    std::wstring hatchingName;
    GetSchraffurItemText(hatching, hatchingName, SampleDocument);
    EXPECT_EQ(hatchingItem.ItemName(), QString::fromStdWString(hatchingName));
    std::wstring patternName;
    GetMusterItemText(pattern, patternName, SampleDocument);
    EXPECT_EQ(patternItem.ItemName(), QString::fromStdWString(patternName));
}

// One entry class draws six kinds of resource, chosen by its type. The first part checks that each
// type has its own picture, the second how the gradient runs, the third what an entry without a
// type does.
TEST_F(AttributeItemsTest, AResourceImageDrawsItsKindIntoTheWholePicture) {
    using Type = KorvaneItemsControlResourceImageItem::TypeResource_Type;
    const auto first = [](int kind) {
        return KorvnDocumentResources_GetListOfResources(kind, SampleDocument)[0];
    };
    // Filling and gradient have fixed ids instead of listed ones. The gradient's 0 carries no
    // weight: the gradient further down draws without any id being set.
    const struct {
        Type type;
        int id;
    } kinds[] = {{Type::TYPE_PATTERN, first(DocumentResourceKind::Pattern)},
                 {Type::TYPE_LINETYPE, first(DocumentResourceKind::LineType)},
                 {Type::TYPE_LINETHICKNESS, first(DocumentResourceKind::Pen)},
                 {Type::TYPE_HATCHING, first(DocumentResourceKind::Hatching)},
                 {Type::TYPE_FILLING, 5},
                 {Type::TYPE_GRADIENTFILLING, 0}};
    std::set<QByteArray> pictures;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(int(kind.type));
        KorvaneItemsControlResourceImageItem item;
        item.SetID(kind.id);
        item.SetResourceType(kind.type);
        // Both colours are set whatever the type, so the loop needs no branch for the gradient
        // row. Red sits in the low byte and blue in the high one.
        item.SetGradientFilling_Color1(0x0000FF);
        item.SetGradientFilling_Color2(0xFF0000);
        const QImage picture = KorvaneItemDelegate::DrawnPreview(item, PreviewSize);
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(HasVisiblePixel(picture));
        pictures.insert(Fingerprint(picture));
    }
    // Six kinds must leave six fingerprints; an entry that drew one type like another would leave
    // fewer.
    EXPECT_EQ(pictures.size(), std::size(kinds));

    // A gradient is the host's framed swatch, inset as every resource swatch is; an odd variant runs the
    // other way.
    KorvaneItemsControlResourceImageItem gradient;
    gradient.SetResourceType(Type::TYPE_GRADIENTFILLING);
    gradient.SetGradientFilling_Color1(0x0000FF); // red
    gradient.SetGradientFilling_Color2(0xFF0000); // blue
    const QImage forward = KorvaneItemDelegate::DrawnPreview(gradient, PreviewSize);
    // Distance in pixels from the edge that gets a probe past the inset and the frame. With a
    // preview of 60 by 18, the probes are (30, 4) near the top and (4, 9) near the left end.
    constexpr int Inside = 4;
    // The probe near the top has to be covered, so the swatch fills the height and is not just a
    // strip through the middle.
    EXPECT_NE(qAlpha(forward.pixel(PreviewSize.width() / 2, Inside)), 0);
    // Compares channels instead of exact colours, because the probe lies a little way into the
    // gradient and is already slightly mixed.
    EXPECT_GT(qRed(forward.pixel(Inside, PreviewSize.height() / 2)),
              qBlue(forward.pixel(Inside, PreviewSize.height() / 2)));
    // The colours stay as they are and only the variant changes, so the left end turning from red
    // to blue comes from the direction alone.
    gradient.SetGradientFilling_Variant(1);
    const QImage backward = KorvaneItemDelegate::DrawnPreview(gradient, PreviewSize);
    EXPECT_GT(qBlue(backward.pixel(Inside, PreviewSize.height() / 2)),
              qRed(backward.pixel(Inside, PreviewSize.height() / 2)));

    // Has the id of a real pattern but no resource type. The id by itself does not select anything
    // to draw.
    KorvaneItemsControlResourceImageItem none;
    none.SetID(kinds[0].id);
    EXPECT_FALSE(HasVisiblePixel(KorvaneItemDelegate::DrawnPreview(none, PreviewSize)));
    EXPECT_EQ(none.GetDataTemplateName(), QStringLiteral("korvaneResourceImageItemDataTemplate"));
    // NaN is not taken over as an angle; the property still reads as 0.0.
    none.SetGradientFilling_Angle(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(none.GradientFilling_Angle(), 0.0);
}

// A packed value holds the icon above the last five decimal digits and the number within them.
// 1200042 splits into 1200042 / 100000 = 12 for the icon and 1200042 % 100000 = 42 for the number.
TEST_F(AttributeItemsTest, CellConvertersTakeThePackedValueApartAndNamePens) {
    const TeilbildNrConverter number;
    const TeilbildIconConverter icon;
    // Text that holds a number is accepted: "300007" gives 7 and 3. NaN, an empty QVariant and
    // 1e12, which is beyond a 32-bit int, give 0 for both parts instead of a wrapped value.
    const struct {
        QVariant value;
        int number;
        int icon;
    } cases[] = {{1200042, 42, 12},
                 {42, 42, 0},
                 {QStringLiteral("300007"), 7, 3},
                 {std::numeric_limits<double>::quiet_NaN(), 0, 0},
                 {1e12, 0, 0},
                 {QVariant(), 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(number.Convert(c.value, {}, {}, {}), c.number);
        EXPECT_EQ(icon.Convert(c.value, {}, {}, {}), c.icon);
    }
    // Each converter shows one part of the value, from which the whole cannot be rebuilt, so the
    // way back yields an invalid QVariant.
    EXPECT_FALSE(number.ConvertBack(42, {}, {}, {}).isValid());
    EXPECT_FALSE(icon.ConvertBack(12, {}, {}, {}).isValid());

    const LineThicknessID2NameConverter pens;
    const int pen = KorvnDocumentResources_GetListOfResources(DocumentResourceKind::Pen, SampleDocument)[0];
    std::wstring expected;
    GetLineWidthItemText(pen, expected, SampleDocument);
    // Ensures the comparison below is not met by two empty strings.
    ASSERT_FALSE(expected.empty());
    // The document travels in the third argument, the converter parameter, because a pen id alone
    // does not say whose pen it is.
    EXPECT_EQ(pens.Convert(pen, {}, SampleDocument, {}), QString::fromStdWString(expected));
    // Unlike the two converters above, this one passes the id back unchanged.
    EXPECT_EQ(pens.ConvertBack(pen, {}, {}, {}), pen);
    // The same converter has just named this pen. An empty answer now shows that it asks the host
    // each time and does not hand out an earlier name.
    ScopedKorvaneStopped stopped;
    if (stopped.Stopped()) {
        EXPECT_EQ(pens.Convert(pen, {}, SampleDocument, {}), QString());
    }
}

// Views redraw on these events, so a setter given the current value must stay silent, and a real
// change must raise each event once.
TEST_F(AttributeItemsTest, ANotifyingPropertyRaisesOnlyOnAChange) {
    KorvaneItemsControlColorItem item(5);
    std::vector<QString> changed;
    int redraws = 0;
    item.PropertyChanged.Subscribe([&](const QString& name) { changed.push_back(name); });
    item.VisualAspectsChanged.Subscribe([&] { ++redraws; });
    // Both writes repeat what the entry already holds: 5 from the constructor and 0, the initial
    // MaxColors.
    item.SetID(5);
    item.SetMaxColors(0);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(redraws, 0);
    item.SetID(6);
    item.SetMaxColors(257);
    // The order follows the calls. Two changes give two names and two redraws, so neither setter
    // raises an event for another property along the way.
    EXPECT_EQ(changed, (std::vector<QString>{QStringLiteral("ID"), QStringLiteral("MaxColors")}));
    EXPECT_EQ(redraws, 2);

    // Counts without looking at the name, so a text change that raised a second property would
    // show up as 2.
    KorvaneItemsControlTextItem text(1, QStringLiteral("a"));
    int textChanges = 0;
    text.PropertyChanged.Subscribe([&](const QString&) { ++textChanges; });
    text.SetText(QStringLiteral("a"));
    text.SetText(QStringLiteral("b"));
    EXPECT_EQ(textChanges, 1);
}

TEST_F(AttributeItemsTest, TemplatesAreChosenByNameFromTheEmbeddedDictionary) {
    KorvaneItemsControlColorItem colour(1);
    // The limit lies between 256 and 257: from 257 on, an entry uses the colour coding template,
    // up to 256 the plain colour one.
    colour.SetMaxColors(257);
    EXPECT_EQ(KorvaneItemTemplateSelector::TemplateKeyFor(&colour),
              QStringLiteral("korvaneColorCodingItemDataTemplate"));
    colour.SetMaxColors(256);
    EXPECT_EQ(KorvaneItemTemplateSelector::TemplateKeyFor(&colour),
              QStringLiteral("korvaneColorItemDataTemplate"));

    KorvaneItemsControlTextItem separator(0, QString());
    separator.SetSeparatorType(SeparatorTypeEnum::DoubleLine);
    const ItemTemplate* doubleLine = KorvaneItemTemplateSelector::SelectTemplate(&separator);
    ASSERT_TRUE(doubleLine);
    // Checked with ASSERT before indexing, since parts[0] of an empty vector is undefined
    // behaviour.
    ASSERT_EQ(doubleLine->parts.size(), 1u);
    EXPECT_EQ(doubleLine->parts[0].kind, ItemTemplatePart::Kind::DoubleSeparator);
    // The choice follows the entry's current state, so the template is selected again after the
    // change; the doubleLine pointer still refers to the earlier one.
    separator.SetSeparatorType(SeparatorTypeEnum::SingleLine);
    ASSERT_TRUE(KorvaneItemTemplateSelector::SelectTemplate(&separator));
    EXPECT_EQ(KorvaneItemTemplateSelector::SelectTemplate(&separator)->parts[0].kind,
              ItemTemplatePart::Kind::Separator);

    // Every name an entry or a combo asks for is in the dictionary.
    for (const char* key :
         {"korvaneTextItemDataTemplate", "korvaneOwnerDrawItemDataTemplate", "korvaneColorItemDataTemplate",
          "korvaneColorCodingItemDataTemplate", "korvanePatternItemDataTemplate",
          "korvaneLineTypeItemDataTemplate", "korvaneLineThicknessItemDataTemplate",
          "korvaneHatchingItemDataTemplate", "korvaneFillingItemDataTemplate",
          "korvaneColorItem_ComboUpperDataTemplate", "korvaneColorItem_ComboUpperDataTemplate_OnlyImage",
          "korvanePatternItem_ComboUpperDataTemplate", "korvaneLineTypeItem_ComboUpperDataTemplate",
          "korvaneLineThicknessItem_ComboUpperDataTemplate", "korvaneHatchingItem_ComboUpperDataTemplate",
          "korvaneFillingItem_ComboUpperDataTemplate", "korvaneStringItem_ComboUpperDataTemplate"})
        EXPECT_TRUE(ItemTemplateCatalogue::Instance().Find(QString::fromLatin1(key))) << key;
    // An unknown name and a null entry both give a null pointer, not a default template, so
    // callers have to test the result before using it.
    EXPECT_FALSE(ItemTemplateCatalogue::Instance().Find(QStringLiteral("noSuchTemplate")));
    EXPECT_FALSE(KorvaneItemTemplateSelector::SelectTemplate(nullptr));
    EXPECT_FALSE(KorvaneItemTemplateSelector::GetComboUpperDataTemplate(nullptr));

    const ItemTemplate* pattern =
        ItemTemplateCatalogue::Instance().Find(QStringLiteral("korvanePatternItemDataTemplate"));
    ASSERT_TRUE(pattern);
    // The parts are addressed by position below, so their order in the dictionary matters: image
    // second, name third, delete icon last. Bindings are plain property names in text, and the
    // compiler does not notice when a property is renamed.
    ASSERT_EQ(pattern->parts.size(), 4u);
    EXPECT_EQ(pattern->parts[1].kind, ItemTemplatePart::Kind::Image);
    EXPECT_EQ(pattern->parts[1].width, 60);
    EXPECT_EQ(pattern->parts[2].binding, QStringLiteral("ItemName"));
    EXPECT_EQ(pattern->parts[3].visibleWhen, QStringLiteral("IsDeleteIconVisible"));
}

TEST_F(AttributeItemsTest, ADictionaryThatCannotBeReadGivesNoTemplates) {
    // Neither text yields a template or an exception: the first puts a document type with an
    // entity ahead of its template, the second is empty.
    const char* const broken[] = {
        "<!DOCTYPE x [<!ENTITY a 'b'>]><ResourceDictionary><DataTemplate x:Key='k'/></ResourceDictionary>",
        "",
    };
    for (const char* text : broken)
        EXPECT_EQ(ItemTemplateCatalogue::FromXaml(QByteArray(text)).Count(), 0) << text;
    // What was read before a fault stays.
    const ItemTemplateCatalogue partial = ItemTemplateCatalogue::FromXaml(
        "<ResourceDictionary xmlns:x='http://schemas.microsoft.com/winfx/2006/xaml'>"
        "<DataTemplate x:Key='a'><TextBlock Text='{Binding ID}'/></DataTemplate><DataTemplate "
        "x:Key='b'><Grid>");
    // Template a is closed before the text breaks off inside b. A template counts once it is
    // complete, so a is found and b is left out.
    EXPECT_EQ(partial.Count(), 1);
    EXPECT_TRUE(partial.Find(QStringLiteral("a")));
}

} // namespace
