#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/tab_control.h"

namespace KorvaneWpfControls {

// A legacy tab control; a page change by the user goes to the window helper, one by native code does not.
class FORMLOOM_EXPORT KorvaneTabControl : public ui::TabControl {
    Q_OBJECT
public:
    explicit KorvaneTabControl(QWidget* parent = nullptr);

    // The index of the selected page; the page count when none is selected.
    int ForwardSelectedTabIndexToKorvane() const;
    // Selects page `index` for native code (no report).
    void ApplySelectedTabIndexFromKorvane(int index);

    // Legacy-control answers: type 10 (TabControl) and a fixed marker text.
    QString GetText() const { return QStringLiteral("- KorvaneTabControl -"); }
    int GetKorvaneType() const { return 10; }

private:
    bool m_applying = false;
};

} // namespace KorvaneWpfControls
