#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace KorvaneWpfControls::InitControlRules {

// State bits of an item record as creation reads them (set-state calls read the same bits otherwise).
inline constexpr std::uint32_t IconState = 0x80;            // the item text is an icon number
inline constexpr std::uint32_t OwnerDrawState = 0x40;       // painted by the item's redraw function
inline constexpr std::uint32_t ColourButtonState = 0x8000;  // a button filled with the item's colour
inline constexpr std::uint32_t ButtonLookState = 0x80000;   // check box or radio instead of a push look
inline constexpr std::uint32_t SelectionResetState = 0x200; // a combo resets its selection

// A legacy button between these heights is a standard one-line button and sizes itself.
inline constexpr int AutomaticHeightMin = 16;
inline constexpr int AutomaticHeightMax = 25;
// Icons made from an item's icon number.
inline constexpr int IconSize = 16;

// What a content control shows, by the first rule that applies.
enum class ContentRule { VectorGraphics, Icon, OwnerDraw, ColourButton, Text, GeometryImage, Empty };

// The facts the content rules look at. `readableGraphics` is true only when the graphics text was read as
// a picture, so unreadable graphics fall to the next rule.
struct ContentFacts {
    bool readableGraphics = false;
    std::uint32_t state = 0;
    bool hasRedrawFunction = false;
    bool isPushButton = false; // the colour rule applies to push buttons only
    bool hasText = false;
    bool hasTypeBlock = false;
};

// The first content rule that applies.
FORMLOOM_EXPORT ContentRule ChooseContent(const ContentFacts& facts);
// The content kind a rule names for the tool tip; empty when it names none.
FORMLOOM_EXPORT QString ContentKindName(ContentRule rule);
// The stored tool-tip marker: the placeholder, and the kind after a blank when there is one.
FORMLOOM_EXPORT QString ToolTipMarker(const QString& placeholder, const QString& kind);

// Drop-down combos of fillings, hatchings and patterns keep the record's height less the open list's,
// never below a closed combo's own height.
inline constexpr int ComboListHeight = 100;
inline constexpr int ComboMinimumHeight = 23;
int PictureComboHeight(int height);

// The height of a push button: automatic (NaN) for a standard-height button outside the dialog bar,
// otherwise the item's height.
FORMLOOM_EXPORT double ButtonHeight(int bereich, int height);
// Width and height of a radio button: automatic for a text, the item's size for no text, and for a
// picture automatic at standard height, else the item's size.
struct Size {
    double width;
    double height;
};
FORMLOOM_EXPORT Size RadioSize(bool contentIsText, bool textIsEmpty, int width, int height);
// A size set by the content rules is at least 1, so the control never vanishes; automatic stays automatic.
FORMLOOM_EXPORT double AtLeastOne(double value);

// The page count of a tab block of `blockBytes` bytes, at most as many pages as the block has titles for;
// 0 when the block is missing, shorter than its header or counts no pages.
FORMLOOM_EXPORT int TabPageCount(const void* block, std::size_t blockBytes);

// The scroll-bar block of a scroll bar or slider item (a KORWEN_ScrollBarEx).
struct BarBlock {
    double value = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    bool vertical = false;
    bool showTextBox = false;
};
// The block read within its `blockBytes`; nothing when it is missing or too short.
std::optional<BarBlock> ReadBarBlock(const void* block, std::size_t blockBytes);
// The steps every legacy bar gets.
inline constexpr double BarSmallChange = 1.0;
inline constexpr double BarLargeChange = 10.0;

} // namespace KorvaneWpfControls::InitControlRules
