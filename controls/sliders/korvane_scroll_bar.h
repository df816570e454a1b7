#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/scroll_bar.h"

#include <memory>

namespace KorvaneWpfControls {

class KorvaneEditBox;

// The legacy scroll-bar item of masks (type 11), with an optional buddy edit box. Every scroll
// of the user's, and every value taken from the buddy, goes to the top mask window as an action.
class FORMLOOM_EXPORT KorvaneScrollBar : public ui::ScrollBar, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    static const ui::Property<bool> IsTextBoxShownProperty;

    explicit KorvaneScrollBar(QWidget* parent = nullptr);
    ~KorvaneScrollBar() override;

    // The buddy box of the template; null before the template is applied.
    KorvaneEditBox* BuddyTextBox() const;

    void accept(ITevMaskeWpfVisitor& visitor) override;
    // A scroll bar has no text.
    QString GetText() const override { return QString(); }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::ScrollBar; }
    // The value query (legacy value bits 0x10000) answers the bar's value.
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
