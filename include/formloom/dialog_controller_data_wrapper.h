#pragma once

#include "include/formloom/dialog_controller_data.h"

// The form in which a record travels inside a boost::any: it owns a clone of the record, so copying the
// any copies the record and every copy can be deleted on its own.
class DialogControllerDataWrapper {
public:
    // Holds a clone of `record` (nothing for null); the caller keeps its own record.
    explicit DialogControllerDataWrapper(const IDialogControllerData* record = nullptr)
        : m_data(record ? record->Clone() : nullptr) {}
    DialogControllerDataWrapper(const DialogControllerDataWrapper& other)
        : m_data(other.m_data ? other.m_data->Clone() : nullptr) {}
    // Holds a clone of the other wrapper's record; the clone is made before the old record is freed, so
    // assigning a wrapper to itself leaves it unchanged.
    DialogControllerDataWrapper& operator=(const DialogControllerDataWrapper& other) {
        if (this == &other)
            return *this;
        IDialogControllerData* copy = other.m_data ? other.m_data->Clone() : nullptr;
        delete m_data;
        m_data = copy;
        return *this;
    }
    ~DialogControllerDataWrapper() { delete m_data; }

    // The held record for reading, or null when the wrapper holds none.
    const IDialogControllerData* Get() const { return m_data; }
    // The held record as a `T` for reading; null when none is held or it is another class.
    template <class T> const T* GetData() const { return dynamic_cast<const T*>(m_data); }

private:
    IDialogControllerData* m_data;
};
