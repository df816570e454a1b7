#pragma once

#include "include/formloom/formloom_export.h"

class ArrayData;
class QAbstractButton;

namespace KorvaneWpfHostedControls {

// What the data preview asks of its hosted 3D view.
class FORMLOOM_EXPORT IHostedUniDataViewControl {
public:
    virtual ~IHostedUniDataViewControl();
    virtual void InitializeControl() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetData(ArrayData* arrayData) = 0;
    virtual void SetProjection(int projection) = 0;
    virtual int GetProjection() const = 0;
    virtual void SetRenderType(unsigned long long renderType) = 0;
    virtual unsigned long long GetRenderType() const = 0;
    virtual void SetEyePointViewPoint(double eyeX, double eyeY, double eyeZ, double viewX, double viewY,
                                      double viewZ) = 0;
    virtual void GetEyePointViewPoint(double& eyeX, double& eyeY, double& eyeZ, double& viewX, double& viewY,
                                      double& viewZ) const = 0;
    // Shows or hides a button of the view's own toolbar, by the number the toggle button carries.
    virtual void SetToolbarControlVisible(QAbstractButton* toggleButton, bool visible) = 0;
};

} // namespace KorvaneWpfHostedControls
