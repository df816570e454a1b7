/*
 * Feeds one fuzz input to the expression parser and to a length edit box, and aborts when either
 * yields a value that is not finite. The first two bytes choose result type, units and language;
 * the rest is the text. `FuzzOne` changes the host's units and the current culture before both
 * checks and puts the saved ones back at the end.
 */
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

#include "controls/edit/korvane_edit_box.h"
#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/expression_parser.h"
#include "include/tevkor/unit_settings.h"

#include "platform/runtime/culture.h"
#include "platform/runtime/exceptions.h"
#include "platform/win/message_box.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace formloom::fuzz::expression {

namespace {

using Box = KorvaneWpfControls::KorvaneEditBox;
namespace Formatter = Korvane::Formatter;

// The input's first two bytes choose the settings, the rest is what the user typed (UTF-8).
constexpr std::size_t SettingBytes = 2;
constexpr int ResultTypeCount = 10;
constexpr int LengthUnitCount = 12;
constexpr int AngleUnitCount = 3;
// Shares its byte with the result type, which takes the whole byte modulo 10: 0x83 is 131, so it
// gives German and result type 1.
constexpr std::uint8_t GermanBit = 0x80;
// Long enough that the box takes whatever the parser would read.
constexpr int BoxTextLength = 2048;
constexpr int BoxPrecision = 3;
constexpr double BoxLimit = 1.0e6;
constexpr int IdOk = 1;

// Aborts instead of returning an error, because libFuzzer records a crash together with the input
// that caused it.
[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

// A refused text is no finding; a value counts only when the parser reports success.
void Parse(const Formatter::DimensionSettings& settings, const QString& text) {
    double value = 0.0;
    if (Korvane::Parser::ExpressionParser::ParseString(settings, text.toStdWString(), value) &&
        !std::isfinite(value))
        Finding("the parser accepted a text with a non-finite value");
    std::vector<double> values;
    if (Korvane::Parser::ParseServices::MultiValuesParseServices::ParseMultiValuesString(
            settings, text.toStdWString(), values)) {
        for (double v : values) {
            if (!std::isfinite(v))
                Finding("the list parser accepted a non-finite value");
        }
    }
}

// A length box as a mask shows one, given the text as typed and committed.
void TypeIntoLengthBox(const QString& text) {
    Box box;
    box.InitKorvaneEditBoxForDoubleValue(
        BoxTextLength, BoxPrecision, -BoxLimit, BoxLimit, 0.0, Box::DisplayFormatTypeEnum::Default, true,
        false, Box::DimensionFactorTypeEnum::DimensionFactorType_Length, false,
        Box::DisplayedUnitTypeEnum::UnitType_Undefined, QString(), QString(), QString(), false);
    // Text first, then the mark that it was edited, then the content checks and the event; the
    // value is read only after these.
    box.SetTextToEditBox(text, true);
    box.SetTextEditationInfo(true);
    box.TestOfControlsContent(false, false);
    box.TestOfControlsContent(true, true);
    box.FireEvent();
    if (!std::isfinite(box.GetDoubleValue()))
        Finding("a length box holds a non-finite value after a commit");
    (void)box.GetObjectFromString(text);
    (void)box.GetContentAsString();
    try {
        box.SetContentAsString(text);
    } catch (const runtime::ArgumentException&) {
        // The documented answer to a text that does not convert.
    }
}

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = [] {
        EnsureFramework();
        KorvaneProcessState::SwitchOnMaskForApplicationTest();
        return true;
    }();
    (void)prepared;
    // Keeps the reads of both setting bytes in range and returns before any setting changes. An
    // input of exactly two bytes goes on with an empty text.
    if (size < SettingBytes)
        return 0;
    const HostUnitSettings units = GetHostUnitSettings();
    const QLocale culture = runtime::Culture::Current();
    // Both units come from one byte: 0x2F is 47, so the length unit is 47 % 12 = 11 and the angle
    // unit is 2 % 3 = 2.
    const int lengthUnits = data[1] % LengthUnitCount;
    SetHostLengthUnits(lengthUnits);
    SetHostAngleUnit((data[1] >> 4) % AngleUnitCount);
    runtime::Culture::SetCurrent(QLocale((data[0] & GermanBit) ? QLocale::German : QLocale::English));

    Formatter::DimensionSettings settings;
    settings.SetResultType(data[0] % ResultTypeCount);
    settings.SetLengthUnits(lengthUnits);
    settings.SetAngleUnits((data[1] >> 4) % AngleUnitCount);
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + SettingBytes), qsizetype(size - SettingBytes));
    Parse(settings, text);
    {
        // Message boxes get the OK answer while this lives, as no user is there to close them.
        win::ScopedMessageBoxHandler answer([](const win::MessageBoxRequest&) { return IdOk; });
        TypeIntoLengthBox(text);
    }
    SetHostUnitSettings(units);
    runtime::Culture::SetCurrent(culture);
    return 0;
}

} // namespace formloom::fuzz::expression
