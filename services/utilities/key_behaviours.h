#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/dependency_property.h"

#include <QObject>

namespace WpfGuiHelpers {

// Two attached properties that palette key handling reads: the key a control wants to receive itself,
// and whether Enter moves the focus on. Setting them has no effect of its own.
class FORMLOOM_EXPORT KeyBehaviours : public QObject {
    Q_OBJECT
public:
    // A Qt::Key value; 0 for none.
    static const ui::Property<int> WantsKeyDownProperty;
    static const ui::Property<bool> MoveFocusOnEnterProperty;
};

} // namespace WpfGuiHelpers
