#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/uni_data_view_control.h"

#include <QPointer>

namespace KorvaneWpfControls {

class UniDataViewControl;

// Passes what the user changes in the hosted 3D view back to its preview. Does nothing once the preview
// is gone.
class UniDataViewControlHelper final : public IUniDataViewControlListener {
public:
    explicit UniDataViewControlHelper(UniDataViewControl* preview);
    virtual ~UniDataViewControlHelper();

    void SetProjection(int projection) override;
    int GetProjection() override;
    // A render type that names no view type changes nothing.
    void SetRenderType(unsigned long long renderType) override;
    unsigned long long GetRenderType() override;

private:
    QPointer<UniDataViewControl> m_preview;
};

} // namespace KorvaneWpfControls
