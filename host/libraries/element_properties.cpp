#include "include/tevkor/element_properties.h"

#include "include/tevkor/document_core.h"
#include "include/tevkor/setting_values.h"

#include <atomic>
#include <cmath>

namespace {

constexpr std::size_t MaxNameLength = 64;
constexpr double MaxHeightMillimetres = 100000.0;
constexpr int MinStoreys = 1;
constexpr int MaxStoreys = 200;
constexpr int CurrentDocumentId = 1;

class ElementPropertyData : public IElementPropertyData {
public:
    bool ValidatePropertyValue(const ISettingValue& value, const GUID& propertyId,
                               const std::vector<GUID>&) const override {
        if (propertyId == PROPERTYID_ElementName) {
            const auto* text = dynamic_cast<const CStringSetting*>(&value);
            return text && !text->Get().empty() && text->Get().size() <= MaxNameLength;
        }
        if (propertyId == PROPERTYID_ElementHeight) {
            const auto* number = dynamic_cast<const CDoubleSetting*>(&value);
            return number && std::isfinite(number->Get()) && number->Get() > 0.0 &&
                   number->Get() <= MaxHeightMillimetres;
        }
        if (propertyId == PROPERTYID_StoreyCount) {
            const auto* count = dynamic_cast<const CIntSetting*>(&value);
            return count && count->Get() >= MinStoreys && count->Get() <= MaxStoreys;
        }
        throw new CElementPropertyException(L"The element property is not known.");
    }
    CRUX_DocumentWrapper* GetCurrentDocument() const override {
        // The host's one open document, with arrays of its own.
        static ArrayData arrays;
        return new CRUX_DocumentWrapper(&arrays, CurrentDocumentId);
    }
};

class ElementPropertyManager : public IElementPropertyManager {
public:
    IElementPropertyData* GetPropertyData() override { return m_available ? &m_data : nullptr; }
    std::atomic<bool> m_available{true};

private:
    ElementPropertyData m_data;
};

ElementPropertyManager& Manager() {
    static ElementPropertyManager manager;
    return manager;
}

} // namespace

CElementPropertyException::CElementPropertyException(std::wstring message) : m_message(std::move(message)) {}
CElementPropertyException::~CElementPropertyException() = default;
IElementPropertyData::~IElementPropertyData() = default;
IElementPropertyManager::~IElementPropertyManager() = default;

IElementPropertyManager* GetElementPropertyManager() {
    return &Manager();
}

void SetElementPropertyDataAvailable(bool available) {
    Manager().m_available = available;
}
