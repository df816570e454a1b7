#include "platform/ui/page.h"

namespace ui {

const Property<QString> Page::TitleProperty{"Title", &Page::staticMetaObject, QString()};

} // namespace ui
