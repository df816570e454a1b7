/*
 * Decides from plain values what a newly created control shows and how large it is, and reads the
 * tab and bar blocks of its record. The functions keep no state and touch no widget, so their
 * order of calls is free. NaN stands for an automatic size, and block reads are checked against
 * the byte count passed in.
 */
#include "legacy/visitors/init_control_rules.h"

#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace KorvaneWpfControls::InitControlRules {

namespace {
constexpr double Automatic = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t PageCountOffset = offsetof(KORWEN_TabControlEx, PageCount);
constexpr std::size_t TitleBytes = sizeof(char16_t) * KORWEN_TabControlEx::TitleLength;
constexpr std::size_t TitlesOffset = offsetof(KORWEN_TabControlEx, Titles);

bool StandardHeight(int height) {
    return height >= AutomaticHeightMin && height <= AutomaticHeightMax;
}
} // namespace

// The order of the tests is the rule. A state bit whose second condition fails does not end the
// search: state 0x8040 on a push button without a redraw function passes over OwnerDraw and gives
// ColourButton.
ContentRule ChooseContent(const ContentFacts& f) {
    if (f.readableGraphics)
        return ContentRule::VectorGraphics;
    if (f.state & IconState)
        return ContentRule::Icon;
    if ((f.state & OwnerDrawState) && f.hasRedrawFunction)
        return ContentRule::OwnerDraw;
    if ((f.state & ColourButtonState) && f.isPushButton)
        return ContentRule::ColourButton;
    if (f.hasText)
        return ContentRule::Text;
    if (f.hasTypeBlock)
        return ContentRule::GeometryImage;
    return ContentRule::Empty;
}

QString ContentKindName(ContentRule rule) {
    switch (rule) {
    case ContentRule::VectorGraphics:
        return QStringLiteral("Vector Graphics");
    case ContentRule::Icon:
        return QStringLiteral("Icon");
    case ContentRule::OwnerDraw:
        return QStringLiteral("Callback");
    case ContentRule::Text:
    case ContentRule::Empty:
        return QStringLiteral("String");
    // These two name no kind; the empty result makes ToolTipMarker return the placeholder without
    // a trailing blank.
    case ContentRule::ColourButton:
    case ContentRule::GeometryImage:
        break;
    }
    return QString();
}

QString ToolTipMarker(const QString& placeholder, const QString& kind) {
    return kind.isEmpty() ? placeholder : placeholder + u' ' + kind;
}

// Height 20 gives NaN and 26 gives 26.0, but in the frame-button area 20 stays 20.0.
double ButtonHeight(int bereich, int height) {
    if (bereich != KorWenFrameButtonBereich && StandardHeight(height))
        return Automatic;
    return double(height);
}

Size RadioSize(bool contentIsText, bool textIsEmpty, int width, int height) {
    if (contentIsText && !textIsEmpty)
        return {Automatic, Automatic};
    // An empty text has nothing to size itself by and takes the item's size at any height; a
    // picture does so when its height is outside 16 to 25.
    if (contentIsText || !StandardHeight(height))
        return {double(width), double(height)};
    return {Automatic, Automatic};
}

// NaN needs its own test: std::max(1.0, NaN) returns 1.0, which would lose the automatic size.
double AtLeastOne(double value) {
    return std::isnan(value) ? value : std::max(1.0, value);
}

int TabPageCount(const void* block, std::size_t blockBytes) {
    if (!block || blockBytes < TitlesOffset)
        return 0;
    std::int32_t count = 0;
    std::memcpy(&count, static_cast<const char*>(block) + PageCountOffset, sizeof count);
    if (count <= 0)
        return 0;
    // Only pages the block really holds a title for: a count beyond the block is not believed.
    const std::size_t titles = (blockBytes - TitlesOffset) / TitleBytes;
    // The division drops a title cut off by the end of the block: a count of 5 with room for three
    // and a half titles gives 3.
    return int(std::min<std::size_t>(std::size_t(count), titles));
}

std::optional<BarBlock> ReadBarBlock(const void* block, std::size_t blockBytes) {
    if (!block || blockBytes < sizeof(KORWEN_ScrollBarEx))
        return std::nullopt;
    KORWEN_ScrollBarEx bar;
    std::memcpy(&bar, block, sizeof bar);
    return BarBlock{bar.Value, bar.Minimum, bar.Maximum, (bar.Flags & KORWEN_ScrollBarEx::Vertical) != 0,
                    (bar.Flags & KORWEN_ScrollBarEx::ShowTextBox) != 0};
}

// A height of 150 gives 50; 110 would give 10 and is raised to 23.
int PictureComboHeight(int height) {
    return std::max(height - ComboListHeight, ComboMinimumHeight);
}

} // namespace KorvaneWpfControls::InitControlRules
