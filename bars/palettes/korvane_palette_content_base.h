#pragma once

#include "bars/palettes/i_observable_gui_object.h"
#include "include/formloom/formloom_export.h"
#include "platform/ui/user_control.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>

class IKorvaneWpfDialogNativeController;

namespace ui {
struct KeyEventArgs;
}

namespace WpfGuiHelpers {

class KorvaneStandardDialogBarAdapter;

// The base of every palette content of a host module: what the palette needs of a content (frame title,
// icon and help ids, search, breadcrumbs, dialog bar, closing, stored settings, focus, keys). The content's
// view model (its data context) may offer the commands "DialogBarButtonsQueryCommand", "SearchCommand",
// "SearchFilteringCommand", "PaletteTransitionCompleteCommand", "ContentVisibilityChangedCommand" and the
// writable "IsForegroundPalette"; missing ones are skipped. GUI thread, except SetViewModel.
class FORMLOOM_EXPORT KorvanePaletteContentBase : public ui::UserControl, public IObservableGuiObject {
    Q_OBJECT
public:
    // A panel that shares the content's data context; null by default.
    static const ui::Property<QObject*> CommonPanelProperty;

    explicit KorvanePaletteContentBase(QWidget* parent = nullptr);
    ~KorvanePaletteContentBase() override;

    // Sets the data context (and the common panel's); from another thread it runs on the GUI thread.
    void SetViewModel(const QVariant& viewModel);
    // The content a controller presents; null when it presents something else or for null.
    static KorvanePaletteContentBase* GetPaletteContent(IKorvaneWpfDialogNativeController* controller);
    // How the framework finds a controller's presentation (installed by the dialog engine).
    using PresentationResolver = std::function<QObject*(IKorvaneWpfDialogNativeController*)>;
    static void SetPresentationResolver(PresentationResolver resolver);

    void AttachStandardDialogBarAdapter(KorvaneStandardDialogBarAdapter* adapter);
    void DetachStandardDialogBarAdapter(KorvaneStandardDialogBarAdapter* adapter);
    void OnSearchFilteringStart(bool start);
    void OnSearchFilteringRequest(const QString& searchString);
    void OnPaletteTransitionComplete();
    void OnContentVisibilityChanged(bool visible);
    // Asks the palette key registration; a key it handled (1) is marked handled.
    void OnHandleKeyDownRequest(ui::KeyEventArgs& e);
    void OnRegistryPersistenceRequested(bool isSaving, const QString& fullRegistryPath);
    // Moves the keyboard focus on from an element other than a list entry.
    void MoveFocus();
    // Tells the content and its view model whether it is the one in front.
    void OnPaletteNavigation(bool intoForeground);

    // The base has no code name: every content gives its own. Throws runtime::NotImplementedException.
    QString GuiObjectCodeName() const override;
    void RaiseCloseRequest() override;
    void OnClosed() override;
    void OnChildClosed(const QString& childCodeName) override;

    // Favourites settings handed to the dialog bar.
    QString DefaultExtension, InitialFileName, FavoritesFilter, FavoritesInitialDirectory;
    QStringList FavoritesCustomPlaces;
    bool HasSearchSupport = false;
    bool KeepSearchOpen = false;
    QString PaletteTitle;
    // The title for the container frame: PaletteTitle for the master palette, else null.
    QString PaletteFrameTitle() const { return IsMasterPalette ? PaletteTitle : QString(); }
    int PaletteIconId = -1;
    int ContextHelpId = -1;
    int HelpId = 0;
    bool IsBreadcrumbForbidden = false;
    bool HasStandardDialogBar = false;
    bool IsAnimationDisabled = false;
    bool IsMasterPalette = true;
    bool IsForegroundPalette = false;
    double PaletteVerticalOffset = 0.0;
    // Asked before the palette closes; null lets it close.
    std::function<bool()> CanBeClosed;

Q_SIGNALS:
    void CloseRequest();
    // A GuiObjectClosedArgs.
    void GuiObjectClosed(QVariant args);
    // A SearchFilterRequestArgs.
    void SearchFilteringRequested(QVariant args);
    // A PalettePersistenceRequestArgs.
    void RegistryPersistenceRequested(QVariant args);

protected:
    void OnLoaded() override;
    void OnUnloaded() override;

private:
    // Runs the data context's command `name` with `parameter`; false when there is none.
    bool ExecuteContextCommand(const QString& name, const QVariant& parameter);

    QPointer<QWidget> m_lastFocused;
};

} // namespace WpfGuiHelpers
