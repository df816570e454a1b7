#pragma once

#include "include/formloom/dialog_controller_data.h"
#include "include/formloom/formbridge_export.h"

#include <vector>

// A list of integers in order.
// Compiled into Formbridge; 32 bytes: the virtual-table pointer, then the vector.
class FORMBRIDGE_EXPORT IntegersListNative : public IDialogControllerData {
public:
    IntegersListNative() = default;
    IntegersListNative(const IntegersListNative&) = default;
    IntegersListNative& operator=(const IntegersListNative&) = default;
    ~IntegersListNative() override;

    IDialogControllerData* Clone() const override;
    const wchar_t* GetMarshallerClassLocation() const override;

    std::vector<int> IntsList; // empty by default
};
