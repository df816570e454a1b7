/*
 * Tests the palette rules that work on plain values: which names may become parts of a registry
 * path, how breadcrumb text and close counts are worked out, and how Qt keys map to virtual key
 * codes. No window or palette is needed.
 */
#include "bars/palettes/palette_rules.h"
#include "tests/fixture/test_fixture.h"

#include <Qt>

namespace {

using namespace PaletteRules;

TEST(PaletteRulesTest, SectionsAndCodeNamesNeverBecomePaths) {
    struct Case {
        const char* name;
        bool plain;
    };
    // An inner space is fine, but blank names, dots alone, separators, a drive colon and a tab are
    // refused.
    const Case cases[] = {
        {"PaletteLayout", true}, {"Layout 2", true}, {"", false},       {"  ", false}, {".", false},
        {"..", false},           {"a\\b", false},    {"../etc", false}, {"C:", false}, {"x\ty", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPlainRegistryName(QString::fromLatin1(c.name)), c.plain) << c.name;

    EXPECT_EQ(LayoutRegistryPath("Tevrand", "Korvane", "PaletteLayout"),
              QStringLiteral("Software\\Tevrand\\Korvane\\PaletteLayout"));
    // A refused section gives an empty path rather than a shortened one.
    EXPECT_EQ(LayoutRegistryPath("Tevrand", "Korvane", "..\\..\\Other"), QString());
    EXPECT_EQ(ContentRegistryKey("Software\\T\\K\\L", "WallProperties"),
              QStringLiteral("Software\\T\\K\\L\\WallProperties"));
    EXPECT_EQ(ContentRegistryKey("Software\\T\\K\\L", "a/b"), QString());
    EXPECT_EQ(ContentRegistryKey(QString(), "WallProperties"), QString()) << "no layout path, no key";
}

TEST(PaletteRulesTest, BreadcrumbsTextsAndCounts) {
    EXPECT_EQ(BreadcrumbTooltip({"Wall", "Material"}), QStringLiteral("Wall\\Material"));
    EXPECT_EQ(BreadcrumbTooltip({"Wall", "Dir\\"}), QStringLiteral("Wall\\Dir")) << "no backslash at the end";
    EXPECT_EQ(BreadcrumbTooltip({}), QString());
    struct Case {
        int count, index, closed;
    };
    // A click closes what lies above the chosen entry, count - 1 - index: of 3 contents, index 0
    // closes 2 and index 2 closes 0. An index outside the stack closes nothing.
    for (const Case& c : {Case{3, 0, 2}, Case{3, 2, 0}, Case{3, 3, 0}, Case{3, -1, 0}, Case{0, 0, 0}})
        EXPECT_EQ(ContentsClosedByBreadcrumb(c.count, c.index), c.closed) << c.count << " " << c.index;
}

TEST(PaletteRulesTest, QtKeysBecomeVirtualKeyCodes) {
    struct Case {
        int qt;
        unsigned vk;
    };
    // Both Enter keys share 13, and a key without a code gives 0.
    for (const Case& c : {Case{Qt::Key_Return, 13}, Case{Qt::Key_Enter, 13}, Case{Qt::Key_Escape, 27},
                          Case{Qt::Key_Delete, 46}, Case{Qt::Key_A, 'A'}, Case{Qt::Key_7, '7'},
                          Case{Qt::Key_F5, 0x74}, Case{Qt::Key_Down, 0x28}, Case{Qt::Key_unknown, 0}})
        EXPECT_EQ(VirtualKeyFromQtKey(c.qt), c.vk) << c.qt;
}

} // namespace
