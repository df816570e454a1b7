#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/label.h"

namespace KorvaneWpfControls {

// A legacy static-text item.
class FORMLOOM_EXPORT KorvaneLabel : public ui::Label {
    Q_OBJECT
public:
    explicit KorvaneLabel(QWidget* parent = nullptr);
    // Legacy-control answers: type 3 (Static), the caption when it is a text.
    QString GetText() const;
    int GetKorvaneType() const { return 3; }
};

} // namespace KorvaneWpfControls
