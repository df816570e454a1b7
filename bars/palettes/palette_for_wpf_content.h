#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/palette_host.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace ui {
struct KeyEventArgs;
}

namespace WpfGuiHelpers {

class KorvanePaletteContentBase;
class PaletteContainerPageViewModel;

// The page through which palette contents appear in a host palette container. It hosts the container
// page (of the host's common dialog library) and keeps a stack of contents the user navigates forward and
// back through breadcrumbs; the top is current. Search, visibility, keys and stored settings go to the
// current content, which also gives the frame its title, icon and help id. Shared by the strategies that
// show contents in it. GUI thread.
class FORMLOOM_EXPORT PaletteForWPFContent final : public ITevPalette,
                                                   public ITevPaletteConfiguration,
                                                   public ITevPaletteObserver,
                                                   public std::enable_shared_from_this<PaletteForWPFContent> {
public:
    static constexpr wchar_t PaletteUUID[] = L"{F9B53B97-0FAF-4F66-8840-4B3E92392529}";
    static constexpr wchar_t CodeName[] = L"PaletteForWPFContent";
    static constexpr const wchar_t* DefaultPaletteContainerUUID = szTevActiveFunctionPaletteContainerUUID;
    static constexpr PaletteSize DefaultFloatingSize{200, 300};
    static constexpr PaletteDockType_t DefaultDockingSide = PaletteDock_Right;
    // The options a modal show gives the palette.
    static constexpr std::uint32_t ModalPaletteOptions = 2;

    PaletteForWPFContent();
    ~PaletteForWPFContent() override;
    PaletteForWPFContent(const PaletteForWPFContent&) = delete;
    PaletteForWPFContent& operator=(const PaletteForWPFContent&) = delete;

    // ITevPalette.
    HWND CreateControl(HWND parent) override;
    void DestroyControl() override;
    void DestroyWS() override {}
    const wchar_t* GetContainerUUID() override;
    const wchar_t* GetPaletteUUID() override { return PaletteUUID; }
    ITevPaletteConfiguration* GetPaletteConfiguration() override { return this; }
    const wchar_t* GetName() override;
    const wchar_t* GetCodeName() override { return CodeName; }
    QIcon GetIcon() override;
    PaletteSize GetDefaultFloatingSize() override { return DefaultFloatingSize; }
    PaletteDockType_t GetDefaultDockingSide() override { return DefaultDockingSide; }
    PaletteSize GetMinSize() override { return {0, 0}; }
    PaletteSize GetMaxSize() override { return {65535, 65535}; }
    int GetHelpID() override;
    const wchar_t* GetHelpFilePath() override { return nullptr; }
    std::uint32_t GetPaletteOptions() override;
    // The top content's CanBeClosed and an enabled page; then runs every content's last words, newest first.
    bool CanBeClosed() override;
    bool CanBeDockedToSide(PaletteDockType_t side) override;
    void OnContentVisibilityChanged(bool visible) override;
    const wchar_t* GetCursor() override { return nullptr; }

    // ITevPaletteConfiguration: no configuration window; layout settings set the registry path. A section
    // that is no plain registry name (a separator, "..") leaves the palette without one and gives false.
    HWND CreateConfigurationWindow(HWND, const win::RECT*) override { return nullptr; }
    bool ShowInAnpassenDialog() override { return false; }
    void DestroyConfigurationWindow() override {}
    bool LoadLayoutDependentSettings(const wchar_t* section, win::HKEY key) override;
    bool SaveLayoutDependentSettings(const wchar_t* section, win::HKEY key) override;

    // ITevPaletteObserver: the close button (action 4) closes the contents of a modal palette, asks the
    // running interactor, and closes the top content when that did not handle it.
    void OnPaletteAction(PaletteActionType_t action, const wchar_t* text,
                         PaletteNotificationDetails_t* details) override;

    // True between CreateControl and DestroyControl with a container page.
    bool IsValid() const;
    // Pushes a content; `onBeforeClose` runs before it goes. `owner` tags the entry so that its shower can
    // remove it later wherever it lies. Nothing without a container page.
    void AttachWpfContent(QWidget* content, std::function<void()> onBeforeClose, const void* owner = nullptr);
    // Pops the top content; nothing when the stack is empty.
    void DetachWpfContent();
    // Removes the newest entry of `owner` (the top one the usual way, another one in place); false when it
    // has none.
    bool DetachWpfContentOf(const void* owner);
    // Removes every entry of `owner` without running its last words; what a dying shower does.
    void ForgetOwner(const void* owner);
    bool HasAnyWpfContent() const;
    int ContentCount() const;
    // The current content, or null.
    QWidget* TopContent() const;
    // Asks the top content to close (its CloseRequest).
    void CloseWpfContent();
    // Tells the content that went last that it closed, and the one below it that a child closed.
    void BroadcastAboutCloseWpfContent();
    // Saves the top content's settings now.
    void UpdatePersistencyOnDemand();
    // Enables or disables the container page.
    void Enable(bool enable);
    // Only while not valid; null clears it.
    void SetAlternativePaletteContainerUUID(const wchar_t* uuid);
    void SetIsModalPalette(bool modal);
    bool IsModalPalette() const;
    void SetPaletteOptions(std::uint32_t options);
    // The registry path of the layout settings; empty before the host loads or saves them.
    QString RegistryPath() const;
    // Forwarded to the current content.
    void OnSearchStart(bool start);
    void OnSearchRequest(const QString& text);
    void OnPaletteTransitionComplete();
    void OnHandleKeyDownRequest(ui::KeyEventArgs& e);
    // Whether a search is running now.
    bool IsSearchRunning() const;
    void SetSearchRunning(bool running);
    // The page and its view model; null while not valid.
    QWidget* ContainerPage() const;
    PaletteContainerPageViewModel* ViewModel() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace WpfGuiHelpers
