/*
 * Connects the base dialog to the standard dialog bar and makes the bar usable from XAML. A static
 * initialiser installs an adapter, which looks the bar up again in the dialog's child widgets on
 * each call and so keeps no pointer to it. The same initialiser registers the text converter of
 * the icon set and the bar's type.
 */
#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/korvane_button.h"
#include "engine/windows/i_dialog_bar_access.h"
#include "engine/windows/korvane_dialog.h"

#include "platform/markup/type_converters.h"
#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

// How the base dialog reaches the bar of its window.
class DialogBarAccess : public IDialogBarAccess {
public:
    QAbstractButton* ShownOkButton(KorvaneDialog& dialog) override {
        KorvaneStandardDialogBar* bar = KorvaneStandardDialogBar::FindIn(&dialog);
        // HasButton has to be asked first, because Button creates a button that does not exist
        // yet.
        if (!bar || !bar->HasButton(SDBButtonType::eOK_BUTTON))
            return nullptr;
        return bar->Button(SDBButtonType::eOK_BUTTON);
    }
    bool FocusDefaultButton(KorvaneDialog& dialog) override {
        KorvaneStandardDialogBar* bar = KorvaneStandardDialogBar::FindIn(&dialog);
        if (!bar)
            return false;
        bar->SetAutomaticFocusAfterTextBoxEditing();
        // True tells that a bar was found, even when none of its buttons could take the focus.
        return true;
    }
};

// Installed when the library loads, so every dialog finds its bar.
const bool g_installed = [] {
    // Static, because the installed pointer is used long after this lambda has returned.
    static DialogBarAccess access;
    IDialogBarAccess::Install(&access);
    // XAML names the icon set: IconsSet="SnowWhite".
    markup::TypeConverters::Register(
        QMetaType::fromType<IconsSetType>(),
        [](QStringView text, const markup::ConversionContext&) -> std::optional<QVariant> {
            if (text == QLatin1String("Default"))
                return QVariant::fromValue(IconsSetType::Default);
            if (text == QLatin1String("SnowWhite"))
                return QVariant::fromValue(IconsSetType::SnowWhite);
            // The comparison is case-sensitive, so "snowwhite" ends here as well.
            return std::nullopt;
        },
        [](const QVariant& value) -> std::optional<QString> {
            return value.value<IconsSetType>() == IconsSetType::SnowWhite ? QStringLiteral("SnowWhite")
                                                                          : QStringLiteral("Default");
        });
    runtime::TypeRegistry::Register<KorvaneStandardDialogBar>(QStringLiteral("KorvaneWpfControls"),
                                                              QStringLiteral("KorvaneStandardDialogBar"));
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
