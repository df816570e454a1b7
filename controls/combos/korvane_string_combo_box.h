#pragma once

#include "controls/combos/wpf_in_place_list.h"

namespace KorvaneWpfControls {

// Plain text entries with ids; the closed combo shows the selected entry's text.
class FORMLOOM_EXPORT KorvaneStringComboBox : public WPFInPlaceList {
    Q_OBJECT
public:
    explicit KorvaneStringComboBox(QWidget* parent = nullptr);

    // Appends a text entry of `id`; returns its row.
    int AddString(int id, const QString& text);

    QString GetSpecialUpperTemplateName() const override;
};

} // namespace KorvaneWpfControls
