#pragma once

#include "include/formloom/formloom_export.h"

#include <QColor>
#include <QString>

namespace KorvaneWpfControls {

class KorvaneItemsControlItemBase;

// What a data template's binding path reads of an entry. The paths are those the templates name; a path
// an entry does not have reads as empty, false or an invalid colour.
class ItemPropertyReader {
public:
    static QString Text(const KorvaneItemsControlItemBase& item, const QString& path);
    static bool Flag(const KorvaneItemsControlItemBase& item, const QString& path);
    static QColor Color(const KorvaneItemsControlItemBase& item, const QString& path);
    static int Number(const KorvaneItemsControlItemBase& item, const QString& path);
};

} // namespace KorvaneWpfControls
