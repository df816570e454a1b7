#pragma once

#include "include/formloom/formloom_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace WpfGuiHelpers {

// A request to load or save a palette content'\''s settings under a registry key.
struct FORMLOOM_EXPORT PalettePersistenceRequestArgs {
    Q_GADGET
    Q_CLASSINFO("VisibleToNativeHandlers:IsSaving", "1")
    Q_CLASSINFO("VisibleToNativeHandlers:FullRegistryPath", "2")
    Q_PROPERTY(bool IsSaving MEMBER IsSaving)
    Q_PROPERTY(QString FullRegistryPath MEMBER FullRegistryPath)
public:
    bool IsSaving = false;
    QString FullRegistryPath;
};

} // namespace WpfGuiHelpers

Q_DECLARE_METATYPE(WpfGuiHelpers::PalettePersistenceRequestArgs)
