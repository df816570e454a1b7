#pragma once

#include "include/formloom/formloom_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace WpfGuiHelpers {

// What a palette content tells native handlers when it or one of its child contents closed.
struct FORMLOOM_EXPORT GuiObjectClosedArgs {
    Q_GADGET
    Q_CLASSINFO("VisibleToNativeHandlers:GuiObjectCodeName", "1")
    Q_CLASSINFO("VisibleToNativeHandlers:IsChildObjectNotification", "2")
    Q_PROPERTY(QString GuiObjectCodeName MEMBER GuiObjectCodeName)
    Q_PROPERTY(bool IsChildObjectNotification MEMBER IsChildObjectNotification)
public:
    QString GuiObjectCodeName;
    bool IsChildObjectNotification = false;
};

} // namespace WpfGuiHelpers

Q_DECLARE_METATYPE(WpfGuiHelpers::GuiObjectClosedArgs)
