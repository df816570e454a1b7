#include "services/utilities/key_behaviours.h"

namespace WpfGuiHelpers {

const ui::Property<int> KeyBehaviours::WantsKeyDownProperty{"WantsKeyDown", &KeyBehaviours::staticMetaObject,
                                                            0, ui::PropertyOption::Attached};
const ui::Property<bool> KeyBehaviours::MoveFocusOnEnterProperty{
    "MoveFocusOnEnter", &KeyBehaviours::staticMetaObject, false, ui::PropertyOption::Attached};

} // namespace WpfGuiHelpers
