/*
 * Converts setting values to and from text through converters registered under GUIDs. A caller
 * gets a converter from the single CConverterManager and passes it a setting, whose reported value
 * type decides whether the conversion goes ahead. Length and angle converters are present from the
 * start; others can be added, replaced or removed at run time. One mutex guards the map, but not
 * the conversions themselves.
 */
#include "include/tevkor/setting_values.h"

#include "include/tevkor/expression_parser.h"
#include "include/tevkor/string_formatter.h"

#include <map>
#include <mutex>
#include <tuple>

namespace {

using Korvane::Formatter::DimensionSettings;

// GUIDs ordered by their bytes, for the registry map.
struct GuidLess {
    // Byte order has no meaning of its own; the map just needs a consistent strict order in which
    // equal GUIDs compare as equivalent.
    bool operator()(const GUID& a, const GUID& b) const { return std::memcmp(&a, &b, sizeof(GUID)) < 0; }
};

// Reads and writes a double setting with the host's current settings of one kind, the unit written out.
class DimensionConverter final : public ISettingValueConverter {
public:
    using SettingsSource = DimensionSettings (*)();

    // Keeps the function rather than its result, so a change to the host's settings takes effect
    // at the next conversion.
    explicit DimensionConverter(SettingsSource source) : m_source(source) {}

    std::wstring ConvertToString(const ISettingValue& value,
                                 const CRUX_DocumentWrapper* /*document*/) const override {
        // This check is what makes the static_cast below valid; a setting of another type gives an
        // empty text.
        if (value.GetValueType() != SettingValueType::Double)
            return {};
        return Korvane::Formatter::StringFormatter::ToString(static_cast<const CDoubleSetting&>(value).Get(),
                                                             Settings());
    }

    bool ConvertFromString(const std::wstring& text, ISettingValue& value,
                           const CRUX_DocumentWrapper* /*document*/) const override {
        // Parsed into a local first, so a text that cannot be read leaves the setting at its old
        // value.
        double parsed = 0.0;
        if (value.GetValueType() != SettingValueType::Double ||
            !Korvane::Parser::ExpressionParser::ParseString(Settings(), text, parsed))
            return false;
        static_cast<CDoubleSetting&>(value).Set(parsed);
        return true;
    }

private:
    DimensionSettings Settings() const {
        // The source returns by value, so the suffix is changed on a copy and the host's global
        // settings stay untouched.
        DimensionSettings settings = m_source();
        settings.SetUnitSuffix(Korvane::Formatter::US_FromUnits);
        return settings;
    }

    SettingsSource m_source;
};

} // namespace

ISettingValue::~ISettingValue() = default;
ISettingValueConverter::~ISettingValueConverter() = default;

CDoubleSetting::CDoubleSetting(double value) : CSettingTempl<double>(value) {}
SettingValueType CDoubleSetting::GetValueType() const {
    return SettingValueType::Double;
}

CIntSetting::CIntSetting(int value) : CSettingTempl<int>(value) {}
SettingValueType CIntSetting::GetValueType() const {
    return SettingValueType::Int;
}

CStringSetting::CStringSetting(std::wstring value) : CSettingTempl<std::wstring>(std::move(value)) {}
SettingValueType CStringSetting::GetValueType() const {
    return SettingValueType::String;
}

struct CConverterManager::Private {
    mutable std::mutex lock;
    std::map<GUID, std::shared_ptr<ISettingValueConverter>, GuidLess> converters;
};

// Fills the map without the lock, which is sound because no other thread can reach the object
// during construction.
CConverterManager::CConverterManager() : d(std::make_shared<Private>()) {
    d->converters[CONVERTERID_LengthSetting] =
        std::make_shared<DimensionConverter>(&Korvane::Formatter::GetGlobalLengthDimensionSettings);
    d->converters[CONVERTERID_AngleSetting] =
        std::make_shared<DimensionConverter>(&Korvane::Formatter::GetGlobalAngleDimensionSettingsFromKorvane);
}

CConverterManager& CConverterManager::GetInstance() {
    // Created on first use, so registrations from static initialisers in other files work whatever
    // order those files are initialised in. The language makes this first creation thread-safe.
    static CConverterManager manager;
    return manager;
}

// Returns null for an unknown id. The pointer is not owning: the map keeps its share, and
// replacing or removing the id gives that share up.
ISettingValueConverter* CConverterManager::GetConverter(const GUID& id) const {
    std::lock_guard lock(d->lock);
    const auto it = d->converters.find(id);
    return it == d->converters.end() ? nullptr : it->second.get();
}

// Replaces a converter already registered under the id. A null converter removes the entry, so the
// map holds no null pointers.
void CConverterManager::RegisterConverter(const GUID& id, std::shared_ptr<ISettingValueConverter> converter) {
    std::lock_guard lock(d->lock);
    if (converter)
        d->converters[id] = std::move(converter);
    else
        d->converters.erase(id);
}

void CConverterManager::UnregisterConverter(const GUID& id) {
    std::lock_guard lock(d->lock);
    d->converters.erase(id);
}
