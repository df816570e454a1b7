#pragma once

#include "include/tevkor/guid.h"
#include "include/tevkor/tevkor_export.h"

#include <memory>
#include <string>

class CRUX_DocumentWrapper;

// The host's typed setting values and the converters that turn them into text and back, found by GUID.

// The type of a setting value.
enum class SettingValueType : int { Int = 0, Double = 1, String = 2 };

// A setting value. Callers release one through Release (slot 1), never with delete; the host's layout has
// the destructor virtual and protected.
class TEVKOR_EXPORT ISettingValue { // NOLINT(cppcoreguidelines-virtual-class-destructor)
public:
    // The type of the held value.
    virtual SettingValueType GetValueType() const = 0;
    // Deletes the value.
    virtual void Release() = 0;

protected:
    virtual ~ISettingValue();
};

// A setting value holding one T.
template <class T> class CSettingTempl : public ISettingValue {
public:
    explicit CSettingTempl(T value) : m_value(std::move(value)) {}
    // The held value.
    const T& Get() const { return m_value; }
    // Replaces the held value.
    void Set(T value) { m_value = std::move(value); }
    // Deletes the value.
    void Release() override { delete this; }

private:
    T m_value;
};

// A setting value holding a double; create it with new, release it with Release.
class TEVKOR_EXPORT CDoubleSetting : public CSettingTempl<double> {
public:
    // Holds the value.
    explicit CDoubleSetting(double value);
    // The type of the held value.
    SettingValueType GetValueType() const override;
};

// A setting value holding a int; create it with new, release it with Release.
class TEVKOR_EXPORT CIntSetting : public CSettingTempl<int> {
public:
    // Holds the value.
    explicit CIntSetting(int value);
    // The type of the held value.
    SettingValueType GetValueType() const override;
};

// A setting value holding a text; create it with new, release it with Release.
class TEVKOR_EXPORT CStringSetting : public CSettingTempl<std::wstring> {
public:
    // Holds the value.
    explicit CStringSetting(std::wstring value);
    // The type of the held value.
    SettingValueType GetValueType() const override;
};

// Turns setting values of one meaning into text and back, in the document's units.
class TEVKOR_EXPORT ISettingValueConverter {
public:
    virtual ~ISettingValueConverter();
    // The text of the value; empty for a value of another type or one that does not convert.
    virtual std::wstring ConvertToString(const ISettingValue& value,
                                         const CRUX_DocumentWrapper* document) const = 0;
    // Reads the text into the value; false, with the value unchanged, when it does not convert.
    virtual bool ConvertFromString(const std::wstring& text, ISettingValue& value,
                                   const CRUX_DocumentWrapper* document) const = 0;
};

// The id of the converter of lengths in the document's length unit (a double in millimetres).
inline constexpr GUID CONVERTERID_LengthSetting = {
    0x6c1f4a2e, 0x93b7, 0x4d05, {0x8a, 0x61, 0x2f, 0x0c, 0x5e, 0x94, 0xb3, 0x17}};
// The id of the converter of angles in the document's angle unit (a double in radians).
inline constexpr GUID CONVERTERID_AngleSetting = {
    0x0d83e6b9, 0x5a42, 0x4f1c, {0xb2, 0x7e, 0x91, 0x3a, 0x6d, 0x08, 0xc4, 0x5f}};

// The id of the converter of drawing scales written with a colon ("1:100"; a double, the denominator).
inline constexpr GUID DOUBLE_SCALE_WITH_COLON_DELIMITER = {
    0x95f030f8, 0xf04f, 0x486d, {0xb0, 0x17, 0x5c, 0x82, 0xd3, 0x60, 0x75, 0xda}};

// The registry of converters by GUID. The host's own converters are registered on first use.
class TEVKOR_EXPORT CConverterManager {
public:
    // The one manager of the process.
    static CConverterManager& GetInstance();
    // The converter of the id; null when none is registered.
    ISettingValueConverter* GetConverter(const GUID& id) const;
    // Registers (or replaces) the converter of an id.
    void RegisterConverter(const GUID& id, std::shared_ptr<ISettingValueConverter> converter);
    // Removes the converter of an id.
    void UnregisterConverter(const GUID& id);

private:
    CConverterManager();
    struct Private;
    std::shared_ptr<Private> d;
};
