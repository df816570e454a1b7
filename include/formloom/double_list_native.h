#pragma once

#include "include/formloom/dialog_controller_data.h"
#include "include/formloom/formbridge_export.h"

#include <vector>

// A list of doubles in order.
// Compiled into Formbridge; 32 bytes: the virtual-table pointer, then the vector.
class FORMBRIDGE_EXPORT DoubleListNative : public IDialogControllerData {
public:
    DoubleListNative() = default;
    DoubleListNative(const DoubleListNative&) = default;
    DoubleListNative& operator=(const DoubleListNative&) = default;
    ~DoubleListNative() override;

    IDialogControllerData* Clone() const override;
    const wchar_t* GetMarshallerClassLocation() const override;

    std::vector<double> DoubleList; // empty by default
};
