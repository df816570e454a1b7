/*
 * Turns the class-info entries made by KORVANE_PERSISTENCE, each an id and a type name joined by a
 * colon, into typed declarations.
 */
#include "services/persistence/korvane_persistence_attribute.h"
#include "services/persistence/i_korvane_persistent_control.h"

#include "platform/runtime/class_attributes.h"

namespace WpfGuiPersistence {

IKorvanePersistentControl::~IKorvanePersistentControl() = default;

std::vector<KorvanePersistenceAttribute> KorvanePersistenceAttribute::Of(const QMetaObject* type) {
    std::vector<KorvanePersistenceAttribute> result;
    const QStringList values =
        runtime::ClassAttributes::Values(type, u"KorvanePersistence", runtime::AttributeLookup::Own);
    for (const QString& value : values) {
        // Splitting at the last colon lets the id hold colons: "Grid:Columns:QStringList" gives
        // "Grid:Columns" and QStringList. No colon (-1) or an empty id (0) skips the entry.
        const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        const QMetaType metaType = QMetaType::fromName(value.mid(colon + 1).toUtf8());
        if (metaType.isValid())
            result.push_back({value.left(colon), metaType});
    }
    return result;
}

} // namespace WpfGuiPersistence
