#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/slider.h"

#include <memory>

namespace KorvaneWpfControls {

class KorvaneEditBox;

// The legacy slider item of masks (the framework's type 40), with an optional buddy edit box. Every value
// change the user makes goes to the top mask window as an action; changes made by native code do not.
class FORMLOOM_EXPORT KorvaneSlider : public ui::Slider, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    static const ui::Property<bool> IsTextBoxShownProperty;

    explicit KorvaneSlider(QWidget* parent = nullptr);
    ~KorvaneSlider() override;

    // The buddy box of the template; null before the template is applied.
    KorvaneEditBox* BuddyTextBox() const;
    // Whether value changes count as the user's; native code's updates switch it off around their change.
    bool IsInputFromUser() const;
    void SetInputFromUser(bool fromUser);

    void accept(ITevMaskeWpfVisitor& visitor) override;
    // A slider has no text.
    QString GetText() const override { return QString(); }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Slider; }
    // The value query (legacy value bits 0x10000) answers the slider's value.
    std::optional<double> GetItemValue(std::uint32_t valueType) const override;

    // The template is the class's own and is not written out.
    static bool ShouldSerializeProperty(const ui::DependencyProperty& property);

protected:
    void OnInitialized() override;
    void OnApplyTemplate() override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
