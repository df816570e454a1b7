#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/framework_element.h"

#include <QListWidget>

namespace KorvaneWpfControls {

// A plain legacy list item; a left-button release on it goes to the window helper.
class FORMLOOM_EXPORT KorvaneListBox : public QListWidget,
                                       public ui::FrameworkElement,
                                       public ITevMaskeWpfControl {
    Q_OBJECT
public:
    explicit KorvaneListBox(QWidget* parent = nullptr);
    // Legacy-control answers: type 7 (Listbox), no text.
    QString GetText() const override { return {}; }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Listbox; }
    void accept(ITevMaskeWpfVisitor& visitor) override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace KorvaneWpfControls
