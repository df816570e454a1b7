/*
 * Enters the edit box variants and the owners of attached properties in the type registry under
 * two namespace names. The work is done by the initialiser of a constant, so no function has to be
 * called for it.
 */
#include "controls/edit/korvane_edit_box_with_image.h"
#include "controls/edit/korvane_spin_control.h"
#include "controls/edit/korvane_text_block.h"
#include "controls/edit/korvane_text_box.h"
#include "controls/edit/text_box_clean_up_behavior.h"
#include "controls/edit/text_box_spin_control_behavior.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

template <class T> void Register(const char* name) {
    runtime::TypeRegistry::Register<T>(QStringLiteral("KorvaneWpfControls"), QString::fromLatin1(name));
}

// An owner is described by its meta object alone; the last two fields of its TypeInfo stay empty.
void RegisterOwner(const QMetaObject* meta, const char* name) {
    runtime::TypeRegistry::Register(
        runtime::TypeInfo{QStringLiteral("WpfGuiHelpers"), QString::fromLatin1(name), meta, {}, {}});
}

// The edit box's variants as XAML names them, and the owners of the adorners' attached properties.
const bool g_registered = [] {
    Register<KorvaneTextBox>("KorvaneTextBox");
    Register<KorvaneEditBoxWithImage>("KorvaneEditBoxWithImage");
    Register<KorvaneTextBlock>("KorvaneTextBlock");
    Register<KorvaneSpinControl>("KorvaneSpinControl");
    RegisterOwner(&WpfGuiHelpers::TextBoxSpinControlBehavior::staticMetaObject, "TextBoxSpinControlBehavior");
    RegisterOwner(&WpfGuiHelpers::TextBoxCleanUpBehavior::staticMetaObject, "TextBoxCleanUpBehavior");
    // The value carries no information; it only gives the constant an initialiser that makes the
    // calls above.
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
