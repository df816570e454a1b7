#pragma once

#include "bars/palettes/i_korvane_standard_dialog_bar_adapter.h"
#include "include/formloom/formloom_export.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace ui {
class ICommand;
}

namespace WpfGuiHelpers {

class KorvaneStandardDialogBarAdapterArgs;

// Connects one dialog bar with the view model of the palette content shown above it. The view model's
// command is asked which buttons to show, disable, focus, rename and decorate, and is told every click;
// the favourites buttons first run the host's file dialog unless the view model runs its own. GUI thread.
class FORMLOOM_EXPORT KorvaneStandardDialogBarAdapter : public IKorvaneStandardDialogBarAdapter {
public:
    using SDBButtonType = KorvaneWpfControls::SDBButtonType;

    // The bar may be null; the adapter then asks and reports nothing.
    explicit KorvaneStandardDialogBarAdapter(KorvaneWpfControls::KorvaneStandardDialogBar* bar);
    ~KorvaneStandardDialogBarAdapter() override;
    KorvaneStandardDialogBarAdapter(const KorvaneStandardDialogBarAdapter&) = delete;
    KorvaneStandardDialogBarAdapter& operator=(const KorvaneStandardDialogBarAdapter&) = delete;

    // The view model's command; null while no content is attached.
    std::shared_ptr<ui::ICommand> ButtonsQueryCommand() const { return m_command; }
    void SetButtonsQueryCommand(std::shared_ptr<ui::ICommand> command) { m_command = std::move(command); }
    // Settings of the favourites file dialogs.
    QString DefaultExtension;
    QString InitialFileName;
    QString FavoritesFilter;
    QString FavoritesInitialDirectory;
    // Places of the favourites dialogs; empty means the host's default places.
    QStringList FavoritesCustomPlaces;

    // Adds (removes) the click handlers of the bar's buttons.
    void Initialize();
    void Uninitialize();
    // Called around a content's attach and detach: both put renamed buttons' texts back.
    void OnBeforeAttachPalette();
    void OnAfterDetachPalette();

    // Throws runtime::ArgumentException when the view model renames an icon button.
    void RequeryButtonsVisibility() override;
    void RequeryButtonsEnabling() override;
    void RequeryButtonFocusing();
    void InvokeButtonClick(SDBButtonType type) override;

    // Whether clicks of the favourites buttons run the host's file dialogs.
    bool IsDefaultFileOpenSaveDialogRequired() const { return m_IsDefaultFileOpenSaveDialogRequired; }

private:
    bool Execute(KorvaneStandardDialogBarAdapterArgs& args);
    void ReportClick(SDBButtonType type);
    void RestoreRenamedTexts();

    bool m_IsDefaultFileOpenSaveDialogRequired = true;
    QPointer<KorvaneWpfControls::KorvaneStandardDialogBar> m_DialogBarWrapped;
    std::optional<std::map<SDBButtonType, QString>> m_OriginalButtonTextsMap;
    std::shared_ptr<ui::ICommand> m_command;
    struct Subscription;
    std::vector<Subscription> m_subscriptions;
};

} // namespace WpfGuiHelpers
