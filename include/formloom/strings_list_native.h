#pragma once

#include "include/formloom/dialog_controller_data.h"
#include "include/formloom/formbridge_export.h"

#include <string>
#include <vector>

// A list of texts in order; the record owns its strings.
// Compiled into Formbridge; 32 bytes: the virtual-table pointer, then the vector.
class FORMBRIDGE_EXPORT StringsListNative : public IDialogControllerData {
public:
    StringsListNative() = default;
    StringsListNative(const StringsListNative&) = default;
    StringsListNative& operator=(const StringsListNative&) = default;
    ~StringsListNative() override;

    IDialogControllerData* Clone() const override;
    const wchar_t* GetMarshallerClassLocation() const override;

    std::vector<std::wstring> StringsList; // empty by default
};
