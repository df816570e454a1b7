#pragma once

#include "include/tevkor/guid.h"
#include "include/tevkor/tevkor_export.h"

#include <string>
#include <vector>

class CRUX_DocumentWrapper;
class ISettingValue;

// The host's element properties: the typed properties of building elements and their rules.

// What the property services throw, by pointer: the catcher deletes it.
class TEVKOR_EXPORT CElementPropertyException {
public:
    explicit CElementPropertyException(std::wstring message);
    virtual ~CElementPropertyException();
    const std::wstring& Message() const { return m_message; }

private:
    std::wstring m_message;
};

// The properties of the current document and their rules.
class TEVKOR_EXPORT IElementPropertyData {
public:
    virtual ~IElementPropertyData();
    // Whether `value` is acceptable for the property `propertyId`, with the properties in `dependencies`
    // taken as they stand. False for a value of another type; throws a CElementPropertyException* for a
    // property it does not know.
    virtual bool ValidatePropertyValue(const ISettingValue& value, const GUID& propertyId,
                                       const std::vector<GUID>& dependencies) const = 0;
    // A new handle of the current document, which the caller deletes; null while none is open.
    virtual CRUX_DocumentWrapper* GetCurrentDocument() const = 0;
};

// The way to the property data.
class TEVKOR_EXPORT IElementPropertyManager {
public:
    virtual ~IElementPropertyManager();
    // The property data of the current document; null while none is open.
    virtual IElementPropertyData* GetPropertyData() = 0;
};

// The process's property manager.
TEVKOR_EXPORT IElementPropertyManager* GetElementPropertyManager();
// Whether the manager hands out property data (a document is open; true at start).
TEVKOR_EXPORT void SetElementPropertyDataAvailable(bool available);

// Properties the host knows.
// The element's name: a text of 1 to 64 characters.
inline constexpr GUID PROPERTYID_ElementName = {
    0x3b9f0c21, 0x6d4e, 0x4a17, {0x9c, 0x05, 0x71, 0x2e, 0xb8, 0x44, 0x1a, 0x60}};
// The element's height in millimetres: above 0 and at most 100000.
inline constexpr GUID PROPERTYID_ElementHeight = {
    0x8e2a5d47, 0x13c0, 0x4f6b, {0xa1, 0x9d, 0x3c, 0x77, 0x02, 0xe5, 0x6b, 0x28}};
// The number of storeys: 1 to 200.
inline constexpr GUID PROPERTYID_StoreyCount = {
    0x5c71e093, 0xa2f4, 0x4b8e, {0xb6, 0x3a, 0x0e, 0x91, 0x5d, 0x27, 0xc4, 0x83}};
