#pragma once

#include "include/formloom/dialog_controller_data.h"
#include "include/formloom/formbridge_export.h"

#include <vector>

// A most-recently-used list with its switch and its maximum length.
// Compiled into Formbridge; 40 bytes: the virtual-table pointer, the flag, the maximum, then the vector.
class FORMBRIDGE_EXPORT LRUListDataNative : public IDialogControllerData {
public:
    // The length a new list allows.
    static constexpr int DefaultMaxListSize = 3;

    LRUListDataNative() = default;
    LRUListDataNative(const LRUListDataNative&) = default;
    LRUListDataNative& operator=(const LRUListDataNative&) = default;
    ~LRUListDataNative() override;

    IDialogControllerData* Clone() const override;
    const wchar_t* GetMarshallerClassLocation() const override;

    bool Enabled = true;                  // the list is switched on
    int MaxListSize = DefaultMaxListSize; // the most entries it keeps
    std::vector<int> List;                // the entries, most recent first
};
