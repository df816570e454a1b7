#pragma once

#include "include/formloom/formloom_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace WpfGuiHelpers {

// A search text typed into a palette'\''s search box, with the content it filters (which native handlers do
// not receive).
struct FORMLOOM_EXPORT SearchFilterRequestArgs {
    Q_GADGET
    Q_CLASSINFO("VisibleToNativeHandlers:SearchString", "1")
    Q_PROPERTY(QString SearchString MEMBER SearchString)
public:
    QObject* KorvanePalette = nullptr;
    QString SearchString;
};

} // namespace WpfGuiHelpers

Q_DECLARE_METATYPE(WpfGuiHelpers::SearchFilterRequestArgs)
