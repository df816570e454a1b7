#pragma once

#include "include/tevkor/tevkor_export.h"

#include "platform/win/types.h"

#include <memory>

class ArrayData;

// The host's native 3D view of model data, which the framework hosts inside its data preview, and the
// listener through which the view tells its owner about changes the user made in it.

// Told by the view when the user changes its projection or render type in the view itself.
class IUniDataViewControlListener {
public:
    virtual void SetProjection(int projection) = 0;
    virtual int GetProjection() = 0;
    virtual void SetRenderType(unsigned long long renderType) = 0;
    virtual unsigned long long GetRenderType() = 0;

protected:
    ~IUniDataViewControlListener() = default;
};

// Render types of the view: hidden lines removed, and the shaded view that the user turns around.
namespace UniDataViewRenderType {
inline constexpr unsigned long long Hidden = 1;
inline constexpr unsigned long long Animation = 2;
} // namespace UniDataViewRenderType

// A native child window that draws a document's model in 3D. It keeps its projection, render type and
// eye and view points; the arrow keys turn the eye around the view point, R switches the render type.
// GUI thread only.
class TEVKOR_EXPORT CUniDataViewControl {
public:
    // A child window of `parent` at (x, y) with the given size; `style` is accepted for form. The listener
    // may be null and must outlive the view.
    CUniDataViewControl(win::HWND parent, int style, int x, int y, int width, int height,
                        IUniDataViewControlListener* listener);
    virtual ~CUniDataViewControl();
    CUniDataViewControl(const CUniDataViewControl&) = delete;
    CUniDataViewControl& operator=(const CUniDataViewControl&) = delete;

    // The view's window; null when the parent was no live window.
    win::HWND GetHwnd() const;
    // Prepares the view for drawing; the view draws only once initialised.
    void InitializeControl();
    bool IsInitialized() const;
    // The document whose model is shown; null shows nothing.
    void SetData(ArrayData* arrayData);
    void MoveWindow(int left, int top, int width, int height, bool repaint);
    // A host projection number; the eye moves to look from that side at the same distance.
    void SetProjection(int projection);
    int GetProjection() const;
    void SetRenderType(unsigned long long renderType);
    unsigned long long GetRenderType() const;
    void SetEyePointViewPoint(double eyeX, double eyeY, double eyeZ, double viewX, double viewY,
                              double viewZ);
    void GetEyePointViewPoint(double& eyeX, double& eyeY, double& eyeZ, double& viewX, double& viewY,
                              double& viewZ) const;
    // Shows or hides one button of the view's own toolbar; this view keeps the state only.
    void SetToolbarControlVisible(int toggleButton, bool visible);
    bool IsToolbarControlVisible(int toggleButton) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
