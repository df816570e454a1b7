/*
 * Converts grid cell values for display: two converters split a packed drawing-file number into
 * its number and its icon, and a third asks the host for the text of a pen. All of them read their
 * input through WholeNumberOf, so a value that is not a number acts as 0. They are registered by
 * name when the program's static objects are initialised.
 */
#include "controls/lists/item_value_converters.h"

#include "engine/startup/korvane_process_state.h"
#include "services/converters/converter_values.h"

#include "include/tevkor/resource_drawing.h"

#include "platform/runtime/type_registry.h"

#include <cmath>
#include <limits>

namespace KorvaneWpfControls {

namespace {

// A grid's drawing-file cell holds icon × FileIconFactor + number.
constexpr int FileIconFactor = 100000;

// A whole number from an int, a double or a number text; 0 for anything else or out of the int range.
int WholeNumberOf(const QVariant& value) {
    const double number = std::trunc(WpfGuiHelpers::ConverterValues::ToDouble(value));
    // Checked before the cast, because converting a double outside the int range is undefined in
    // C++.
    if (!std::isfinite(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

const bool g_registered = [] {
    const QString ns = QStringLiteral("KorvaneWpfControls");
    runtime::TypeRegistry::Register<TeilbildNrConverter>(ns, QStringLiteral("TeilbildNrConverter"));
    runtime::TypeRegistry::Register<TeilbildIconConverter>(ns, QStringLiteral("TeilbildIconConverter"));
    runtime::TypeRegistry::Register<LineThicknessID2NameConverter>(
        ns, QStringLiteral("LineThicknessID2NameConverter"));
    return true;
}();

} // namespace

QVariant TeilbildNrConverter::Convert(const QVariant& value, QMetaType, const QVariant&,
                                      const QLocale&) const {
    // 300125 gives 125 here and 3 in TeilbildIconConverter. C++ division truncates towards zero,
    // so icon × factor + number yields the cell value again for negative values too.
    return WholeNumberOf(value) % FileIconFactor;
}

QVariant TeilbildNrConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&, const QLocale&) const {
    // The number alone lacks the icon half, so the packed value cannot be rebuilt from it.
    return QVariant();
}

QVariant TeilbildIconConverter::Convert(const QVariant& value, QMetaType, const QVariant&,
                                        const QLocale&) const {
    return WholeNumberOf(value) / FileIconFactor;
}

QVariant TeilbildIconConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&,
                                            const QLocale&) const {
    return QVariant();
}

QVariant LineThicknessID2NameConverter::Convert(const QVariant& value, QMetaType, const QVariant& parameter,
                                                const QLocale&) const {
    // Tested first, since the pen text comes from the host.
    if (!KorvaneProcessState::IsKorvaneRunning())
        return QString();
    std::wstring text;
    GetLineWidthItemText(WholeNumberOf(value), text, WholeNumberOf(parameter));
    return QString::fromStdWString(text);
}

QVariant LineThicknessID2NameConverter::ConvertBack(const QVariant& value, QMetaType, const QVariant&,
                                                    const QLocale&) const {
    return value;
}

} // namespace KorvaneWpfControls
