#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/tab_control.h"

namespace KorvaneWpfControls {

// A legacy tab control; a page change by the user goes to the window helper, one by native code does not.
class FORMLOOM_EXPORT KorvaneTabControl : public ui::TabControl, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    explicit KorvaneTabControl(QWidget* parent = nullptr);

    // The index of the selected page; the page count when none is selected.
    int ForwardSelectedTabIndexToKorvane() const;
    // Selects page `index` for native code (no report).
    void ApplySelectedTabIndexFromKorvane(int index);

    // Legacy-control answers: type 10 (TabControl) and a fixed marker text.
    QString GetText() const override { return QStringLiteral("- KorvaneTabControl -"); }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::TabControl; }
    void accept(ITevMaskeWpfVisitor& visitor) override;

private:
    bool m_applying = false;
};

} // namespace KorvaneWpfControls
