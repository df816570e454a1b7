#pragma once

#include "controls/combos/wpf_in_place_list.h"

namespace KorvaneWpfControls {

// The host's drawing scales; an entry's ID is the scale's denominator (100 for 1:100). Filled on first
// load.
class FORMLOOM_EXPORT KorvaneScaleComboBox : public WPFInPlaceList {
    Q_OBJECT
public:
    explicit KorvaneScaleComboBox(QWidget* parent = nullptr);

    // Fills the entries now: the extra entry when set, then the host's scales up to its first -1.
    void FillScales();
    // A text entry for the denominator, named by the host.
    std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int denominator) override;

    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    bool shouldNotifyOldMasksLogicOnSelectionChanged() const override;

protected:
    void OnLoaded() override;

private:
    bool m_filled = false;
};

} // namespace KorvaneWpfControls
