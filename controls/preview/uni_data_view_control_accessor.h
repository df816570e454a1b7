#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/uni_data_view_control_accessor.h"

namespace KorvaneWpfControls {

// The accessor published for host modules. It holds no state; every call goes over to the GUI thread and
// waits there for the answer, holding no lock.
class UniDataViewControlAccessor final : public IUniDataViewControlAccessor {
public:
    bool SetData(int ablaufNumber, int bereichNumber, ArrayData* arrayData, int arrayDataStart,
                 int arrayDataEnd, void* ansichtData) override;
    bool SetData(int ablaufNumber, int bereichNumber, ArrayData* arrayData) override;
    bool IsUniDataViewControlAvailable(int ablaufNumber, int bereichNumber) override;
};

} // namespace KorvaneWpfControls
