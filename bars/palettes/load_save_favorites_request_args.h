#pragma once

#include "include/formloom/formloom_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace WpfGuiHelpers {

// The file a favourites button chose: a path with its filter index (from 1), or no path when the view model
// runs its own dialogs.
struct FORMLOOM_EXPORT LoadSaveFavoritesRequestArgs {
    Q_GADGET
    Q_CLASSINFO("VisibleToNativeHandlers:IsSaveRequired", "1")
    Q_CLASSINFO("VisibleToNativeHandlers:FilePath", "2")
    Q_CLASSINFO("VisibleToNativeHandlers:FileFilterIndex", "3")
    Q_PROPERTY(bool IsSaveRequired MEMBER IsSaveRequired)
    Q_PROPERTY(QString FilePath MEMBER FilePath)
    Q_PROPERTY(int FileFilterIndex MEMBER FileFilterIndex)
public:
    bool IsSaveRequired = false;
    QString FilePath; // null without a path
    int FileFilterIndex = 0;
};

} // namespace WpfGuiHelpers

Q_DECLARE_METATYPE(WpfGuiHelpers::LoadSaveFavoritesRequestArgs)
