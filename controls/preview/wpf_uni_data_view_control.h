#pragma once

#include "controls/preview/i_hosted_uni_data_view_control.h"
#include "engine/windows/win32_hosted_window.h"
#include "include/formloom/formloom_export.h"
#include "services/persistence/i_korvane_persistent_control.h"
#include "services/persistence/korvane_persistence_attribute.h"

#include <memory>

class CUniDataViewControl;
class IUniDataViewControlListener;

namespace KorvaneWpfHostedControls {

// The host's native 3D view hosted as a framework element. It forwards to the host's view object once
// the native window exists; without it the neutral answers come back (projection 1, render type 0, not
// initialised). Its eye point, view point, render type and projection are kept in the window store.
class FORMLOOM_EXPORT WpfUniDataViewControl : public KorvaneWpfControls::Win32HostedWindow,
                                              public IHostedUniDataViewControl,
                                              public WpfGuiPersistence::IKorvanePersistentControl {
    Q_OBJECT
    KORVANE_PERSISTENCE("PersistenceSettings", "QString")
public:
    // The listener (may be null) must outlive the view.
    explicit WpfUniDataViewControl(IUniDataViewControlListener* listener = nullptr,
                                   QWidget* parent = nullptr);
    explicit WpfUniDataViewControl(QWidget* parent) : WpfUniDataViewControl(nullptr, parent) {}
    ~WpfUniDataViewControl() override;

    // Initialises the host view, then applies stored settings when any of them is non-zero.
    void InitializeControl() override;
    bool IsInitialized() const override;
    void SetData(ArrayData* arrayData) override;
    void SetProjection(int projection) override;
    int GetProjection() const override;
    void SetRenderType(unsigned long long renderType) override;
    unsigned long long GetRenderType() const override;
    void SetEyePointViewPoint(double eyeX, double eyeY, double eyeZ, double viewX, double viewY,
                              double viewZ) override;
    void GetEyePointViewPoint(double& eyeX, double& eyeY, double& eyeZ, double& viewX, double& viewY,
                              double& viewZ) const override;
    void SetToolbarControlVisible(QAbstractButton* toggleButton, bool visible) override;
    void MoveWindow(int left, int top, int width, int height, bool repaint);
    // Whether settings from the store were applied, so native code's projection must not override them.
    bool IsSettingsLoadedFromStorage() const;
    // The host's view object; null before the native window exists.
    CUniDataViewControl* HostView() const;

    void accept(KorvaneWpfControls::ITevMaskeWpfVisitor& visitor) override;
    QString GetText() const override { return QStringLiteral("WpfUniDataViewControl"); }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::PreviewPicture; }

    // "PersistenceSettings": eight values joined by "|". A text that is not exactly eight numbers is
    // refused (false) and changes nothing.
    bool OnLoadFromStorage(const QString& propertyUid, const QVariant& value) override;
    QVariant OnSaveToStorage(const QString& propertyUid) override;

protected:
    win::HWND createHostedWindow(int width, int height, win::HWND parent) override;
    QString getDesignTimeDescription() const override { return QStringLiteral("WpfUniDataViewControl"); }
    QString getDesignTimeImageResource() const override {
        return QStringLiteral("res.HostedAnimControl.png");
    }

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfHostedControls
