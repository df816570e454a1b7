/*
 * Gathers the grid's decisions that need no widget: what a column attribute means, which flags are
 * set, which icon a value gets, how wide a column is and what a row request does. The functions
 * keep no state and work from their arguments, except that storing and parsing widths also depend
 * on the current culture. StoredColumnWidth and ParseStoredColumnWidths form a pair, and a parsed
 * width is meant for the storedWidth argument of DefaultColumnWidth.
 */
#include "controls/grid/grid_column_rules.h"

#include "platform/runtime/culture.h"

#include <array>
#include <cmath>
#include <utility>

namespace KorvaneWpfControls {

namespace {

using Cell = GridCellKind;
using Click = GridClickKind;

// The column kinds with a meaning of their own; every other attribute is a simple slot with an edit box.
const std::array<std::pair<int, GridColumnKind>, 29> kKinds{{
    {4, {"FileID", 0, 0, Cell::FileIdButton, Click::Reported}},
    {16, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {94, {"EbenenKennung", 0, 0, Cell::Image, Click::Reported}},
    {121, {"Filling", 2100137, 10593, Cell::FillingCombo, Click::FocusStep}},
    {124, {"Hatching", 2100135, 10087, Cell::HatchingCombo, Click::FocusStep}},
    {125, {"Facestyle", 100633, 10645, Cell::FaceStyleTree, Click::FocusStep}},
    {126, {"Pattern", 2100136, 10065, Cell::PatternCombo, Click::FocusStep}},
    {141, {"Layer", 2100093, 10523, Cell::Button, Click::LayerDialog}},
    {180, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {201, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {202, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {209, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {210, {"SchichtNr", 300531, 0, Cell::Button, Click::Reported}},
    {211, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {221, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {241, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {333, {"BitmapPath", 200704, 14843, Cell::Button, Click::BitmapDialog}},
    {334, {"SurfacePath", 401240, 10993, Cell::Button, Click::SurfaceDialog}},
    {345, {"LineType", 2100129, 10567, Cell::LineTypeCombo, Click::FocusStep}},
    {346, {"LineThickness", 2100128, 10569, Cell::PenCombo, Click::FocusStep}},
    {347, {"Color", 2100130, 10525, Cell::ColorCombo, Click::FocusStep}},
    {371, {"Charfeld", 0, 0, Cell::CheckOrEditText, Click::FocusStep}},
    {422, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {425, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {501, {"Text1", 0, 0, Cell::CheckOrEditText, Click::FocusStep}},
    {507, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {508, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {751, {nullptr, 0, 0, Cell::Button, Click::Reported}},
    {759, {nullptr, 0, 0, Cell::Button, Click::Reported}},
}};

constexpr int kIconBelowOne = 8535;
constexpr int kIconOne = 8536;
constexpr int kIconTwoAndMore = 8537;
// One integer carries two numbers: 1200345 splits into icon 12 and file number 345.
constexpr int kFileIdFactor = 100000;
constexpr double kFallbackWidth = 100;
constexpr double kShareGap = 2;
constexpr double kPercent = 100;
constexpr int kStoredDecimals = 2;

} // namespace

// Searches the table from the top and returns a copy. Zero, negative and unlisted attributes get a
// default-constructed kind.
GridColumnKind GridColumnKindOf(int attribute) {
    if (attribute > 0)
        for (const auto& [number, kind] : kKinds)
            if (number == attribute)
                return kind;
    return GridColumnKind{};
}

// Bits count from 0, so the value 33 (1 + 32) sets avoidHorizontalScrollBar and doNotEdit. Bit 6
// is not read.
GridFlags GridFlags::FromBits(int bits) {
    const auto bit = [bits](int n) { return (bits & (1 << n)) != 0; };
    GridFlags f;
    f.avoidHorizontalScrollBar = bit(0);
    f.fullRowSelection = bit(1);
    f.gridLines = bit(2);
    f.showSelectionAlways = bit(3);
    f.doNotEditEmptyLines = bit(4);
    f.doNotEdit = bit(5);
    f.doNotHandleClickToEmptyLines = bit(7);
    f.limitActualRowChange = bit(8);
    f.extendedSelection = bit(9);
    f.extraRowStatus = bit(10);
    f.layerNumberShowsAttribute = bit(11);
    // Both bits are required: 4096 or 8192 alone leaves the flag off, 12288 sets it.
    f.contextMenuFromMouseLeftOnly = bit(12) && bit(13);
    // Widening takes effect only together with bit 0, so 16384 alone does nothing and 16385 sets
    // both flags.
    f.widenLastColumn = bit(14) && bit(0);
    return f;
}

// Values below 1 give 8535, exactly 1 gives 8536 and anything larger gives 8537.
int LayerStateIcon(int value) {
    if (value < 1)
        return kIconBelowOne;
    return value == 1 ? kIconOne : kIconTwoAndMore;
}

int FileIdNumber(int value) {
    return value % kFileIdFactor;
}

int FileIdIcon(int value) {
    return value / kFileIdFactor;
}

// The sign of initialWidth picks the rule: zero shares the inner width equally, a positive value
// is taken as it is, and a negative one is a percentage. With an inner width of 400, both 0 over
// four columns and -25 give 98, that is 100 less the gap of 2.
double DefaultColumnWidth(double initialWidth, double innerWidth, int columns,
                          std::optional<double> storedWidth, bool acceptZero) {
    double width = 0;
    if (initialWidth == 0)
        width = columns > 0 ? innerWidth / columns - kShareGap : std::nan("");
    else if (initialWidth > 0)
        width = initialWidth;
    else
        width = innerWidth * (-initialWidth) / kPercent - kShareGap;
    // A stored width replaces the computed one. A stored 0 counts only with acceptZero; otherwise
    // the computed width stays.
    if (storedWidth && (acceptZero || *storedWidth != 0))
        width = *storedWidth;
    // Zero has to be returned before the last line, which would turn it into the fallback of 100.
    if (acceptZero && width == 0)
        return 0;
    return width > 0 ? width : kFallbackWidth; // also NaN: a grid without a width
}

QString StoredColumnWidth(double width, const QString& headerText) {
    return runtime::Culture::FormatFixed(width, kStoredDecimals, runtime::Culture::Current(), true) + u'@' +
           headerText;
}

std::map<QString, double> ParseStoredColumnWidths(const QStringList& entries) {
    std::map<QString, double> widths;
    for (const QString& entry : entries) {
        // The number holds no '@', so the first one ends it and a header may contain more:
        // "120.00@A@B" gives the header "A@B". Entries without '@' or without a number before it
        // are skipped.
        const qsizetype at = entry.indexOf(u'@');
        if (at <= 0)
            continue;
        const QStringView number = QStringView(entry).left(at);
        // Stored in the culture's number format with group separators: "1,200.00" must read as 1200.
        std::optional<double> width = runtime::Culture::ParseDouble(number, runtime::Culture::Current());
        // A number the current culture cannot read gets a second try in invariant form, so a width
        // stored under another culture may still load.
        if (!width)
            width = runtime::Culture::ParseDouble(number, runtime::Culture::Invariant());
        // Zero is kept, since DefaultColumnWidth decides whether it counts.
        if (!width || !std::isfinite(*width) || *width < 0)
            continue;
        // If a header occurs twice, the later entry wins.
        widths[entry.mid(at + 1)] = *width;
    }
    return widths;
}

// With five rows, 0 to 4 select, -1 clears, and 5 or -2 leaves the selection alone. An empty grid
// reacts only to -1.
RowSelectionEffect RowSelectionRequest(int row, int count) {
    if (row == -1)
        return RowSelectionEffect::Clear;
    if (row >= 0 && row < count)
        return RowSelectionEffect::Select;
    return RowSelectionEffect::Nothing;
}

} // namespace KorvaneWpfControls
