#include "services/persistence/korvane_persistence_attribute.h"
#include "services/persistence/i_korvane_persistent_control.h"

#include <QMetaClassInfo>
#include <QMetaObject>

#include <cstring>

namespace WpfGuiPersistence {

IKorvanePersistentControl::~IKorvanePersistentControl() = default;

std::vector<KorvanePersistenceAttribute> KorvanePersistenceAttribute::Of(const QMetaObject* type) {
    std::vector<KorvanePersistenceAttribute> result;
    if (!type)
        return result;
    for (int i = type->classInfoOffset(); i < type->classInfoCount(); ++i) {
        const QMetaClassInfo info = type->classInfo(i);
        if (std::strcmp(info.name(), "KorvanePersistence") != 0)
            continue;
        const QString value = QString::fromUtf8(info.value());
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
