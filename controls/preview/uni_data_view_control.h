#pragma once

#include "controls/preview/uni_data_view_rules.h"
#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "services/persistence/i_korvane_persistent_control.h"
#include "services/persistence/korvane_persistence_attribute.h"

#include "platform/ui/dependency_property.h"
#include "platform/ui/user_control.h"

#include <memory>

class ArrayData;

namespace KorvaneWpfHostedControls {
class WpfUniDataViewControl;
}

namespace ControlKit {
class WpfPopupWnd;
}

namespace KorvaneWpfControls {

class KorvaneImage;

// The preview of a document's model data in a dialog. In the wire-frame view it paints the data as a
// picture (drawn in the background); in the hidden and animation views it hosts the host's native 3D view.
// A toolbar, shown while the mouse rests on the bottom edge, picks the direction and the view type. Native
// code feeds it through the accessor; in a legacy mask it reports clicks, and view changes as action 18.
// GUI thread only.
class FORMLOOM_EXPORT UniDataViewControl : public ui::UserControl,
                                           public ITevMaskeWpfControl,
                                           public WpfGuiPersistence::IKorvanePersistentControl {
    Q_OBJECT
    KORVANE_PERSISTENCE("Projection", "int")
    KORVANE_PERSISTENCE("ViewType", "int")
public:
    enum class ViewTypeEnum { WireFrame = 0, Hidden = 1, Animation = 2 };
    Q_ENUM(ViewTypeEnum)

    // The action a view change reports with ExternalHandling.
    static constexpr int ViewChangedAction = 18;
    // How long the toolbar stays after the mouse left it, in milliseconds.
    static constexpr int ToolbarTimeoutMs = 400;

    static const ui::Property<ViewTypeEnum> ViewTypeProperty;
    // A host projection number, -3 to 9.
    static const ui::Property<int> ViewDirectionProperty;
    // The host module redraws by itself: view changes are reported instead of drawn.
    static const ui::Property<bool> ExternalHandlingProperty;
    // View type and direction live in the host's preview settings rather than the window store.
    static const ui::Property<bool> LibraryPersistenceProperty;

    explicit UniDataViewControl(QWidget* parent = nullptr);
    ~UniDataViewControl() override;

    ViewTypeEnum ViewType() const { return GetValue(ViewTypeProperty); }
    void SetViewType(ViewTypeEnum type) { SetValue(ViewTypeProperty, type); }
    int ViewDirection() const { return GetValue(ViewDirectionProperty); }
    void SetViewDirection(int direction) { SetValue(ViewDirectionProperty, direction); }

    // Stores the data (no document clears range and view data) and shows it: the picture is painted
    // again, or the hosted view is created or given the document.
    void SetData(ArrayData* arrayData, int arrayDataStart, int arrayDataEnd, void* ansichtData);
    // Data has arrived through the accessor: the hosted view may be created from now on.
    void SetAnimationsComplete(bool complete);
    // Shows the stored data again.
    void Redraw();
    // A projection from the host's view: 9 gives direction 7 in the animation view; any other value is
    // the direction.
    void SetViewFromIProjType(int value);
    // A stored or native view number (see UniDataViewRules::ViewFromInt).
    void SetViewFromInt(int value);
    int GetIProjTypeFromProjection() const;
    // Asks for the whole model in the hosted view; the host's view fits it by itself, so nothing happens.
    void ZoomShowAll() {}

    // The parts: the picture, the frame of the hosted view, the wheel, the hover strip and the toolbar.
    KorvaneImage* PreviewImage() const;
    QWidget* AnimBorder() const;
    KorvaneImage* WheelImage() const;
    QWidget* ToolbarWheel() const;
    ControlKit::WpfPopupWnd* Toolbar() const;
    // The hosted 3D view; null while there is none.
    KorvaneWpfHostedControls::WpfUniDataViewControl* HostedView() const;
    bool IsToolbarShown() const;
    ArrayData* Data() const;

    // Legacy-control answers.
    QString GetText() const override { return QStringLiteral("eUniDataViewControl"); }
    KorWEN_TypeItem GetKorvaneType() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    std::optional<double> GetItemValue(std::uint32_t valueType) const override;

    bool OnLoadFromStorage(const QString& propertyUid, const QVariant& value) override;
    QVariant OnSaveToStorage(const QString& propertyUid) override;

protected:
    void OnApplyTemplate() override;
    // The template's root becomes the control's content, laid out by the content presenter.
    void AttachTemplateRoot(std::unique_ptr<QWidget> root) override;
    void OnLoaded() override;
    void OnUnloaded() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnViewTypeChanged(const ViewTypeEnum& oldValue, const ViewTypeEnum& newValue);
    void OnViewDirectionChanged(const int& oldValue, const int& newValue);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
