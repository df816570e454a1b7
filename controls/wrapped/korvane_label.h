#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "include/tevkor/dimension_settings.h"

#include "platform/ui/label.h"

namespace KorvaneWpfControls {

// A legacy static-text item.
class FORMLOOM_EXPORT KorvaneLabel : public ui::Label, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    explicit KorvaneLabel(QWidget* parent = nullptr);

    using ui::DependencyObject::SetValue;
    // Shows a value formatted by the label's legacy format model; nothing without a model or a text.
    void SetValue(double value, const Korvane::Formatter::DimensionSettings& settings);
    // Legacy-control answers: type 3 (Static), the caption when it is a text.
    QString GetText() const override;
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Static; }
    void accept(ITevMaskeWpfVisitor& visitor) override;
};

} // namespace KorvaneWpfControls
