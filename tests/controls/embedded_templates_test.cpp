#include "tests/fixture/test_fixture.h"

#include "platform/markup/xaml_reader.h"
#include "platform/ui/resource_dictionary.h"
#include "platform/ui/standard_types.h"

#include <QFile>

namespace {

class EmbeddedTemplatesTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        ui::RegisterStandardTypes();
    }
};

// The control and data templates the controls are built from (the list entries' templates are paint
// parts, read by their own catalogue and checked with it). Each is read from the library's own
// resources, so a missing or broken one would leave its control without parts.
TEST_F(EmbeddedTemplatesTest, EveryTemplateIsEmbeddedUnderItsNameAndReads) {
    const struct {
        const char* folder;
        const char* resource;
        const char* key;
    } templates[] = {
        {"sliders/", "res.KorvaneScrollBarControlTemplate.xaml", "ControlTemplate"},
        {"sliders/", "res.KorvaneSliderControlTemplate.xaml", "ControlTemplate"},
        {"sliders/", "res.KorvaneRangeSliderControlTemplate.xaml", "ControlTemplate"},
        {"sliders/", "res.KorvaneEditSliderControlTemplate.xaml", "ControlTemplate"},
        {"sliders/", "res.KorvaneEditTemperatureTemplate.xaml", "ControlTemplate"},
        {"sliders/", "res.KorvaneEditFStopTemplate.xaml", "ControlTemplate"},
        {"", "res.ColorPickerControlTemplate.xaml", "ColorPickerControlTemplate"},
        {"", "res.KorvaneAdaptiveListBoxControlTemplate.xaml", "KorvaneAdaptiveListBoxControlTemplate"},
        {"", "res.AdaptiveComboItemDataTemplate.xaml", "AdaptiveComboItemDataTemplate"},
    };
    for (const auto& entry : templates) {
        SCOPED_TRACE(entry.resource);
        QFile file(QStringLiteral(":/formloom/controls/") + QString::fromLatin1(entry.folder) +
                   QString::fromLatin1(entry.resource));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::shared_ptr<ui::ResourceDictionary> dictionary;
        ASSERT_NO_THROW(dictionary = markup::XamlReader::LoadResourceDictionary(file.readAll()));
        ASSERT_TRUE(dictionary);
        EXPECT_TRUE(dictionary->Find(QString::fromLatin1(entry.key)).isValid());
    }
}

} // namespace
