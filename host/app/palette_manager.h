#pragma once

#include "include/tevkor/palette_host.h"

#include <QObject>

#include <memory>

class QDockWidget;
class QMainWindow;

namespace host {

// The host's palette manager: one Qt dock widget per palette container in the main window. The default
// (active-function) and property containers dock at the right, the modal container floats. The close button
// and an Escape that no palette wants tell the container's observers (action 4); keys pressed in a
// container go to the framework's palette key registration first. The layout is stored in the registry when
// the manager saves it and restored when it loads it. GUI thread.
class PaletteManager final : public QObject, public ITevPaletteManager {
    Q_OBJECT
public:
    // Creates the well-known containers (hidden) in `mainWindow` and installs itself as the host's manager
    // (the one installed before comes back when this one goes).
    explicit PaletteManager(QMainWindow* mainWindow);
    // Uninstalls itself; palettes still taken in lose their windows.
    ~PaletteManager() override;

    // The dock of a container, or null when the host has none.
    QDockWidget* ContainerDock(const wchar_t* containerUuid) const;

    int GetContainerCount() override;
    bool AddPalette(ITevPalette* palette) override;
    bool CreatePaletteWindow(ITevPalette* palette) override;
    void ShowPaletteContainer(const wchar_t* containerUuid, bool show, bool activate) override;
    void HidePaletteContainer(const wchar_t* containerUuid, bool activate) override;
    bool IsPaletteContainerVisible(const wchar_t* containerUuid) override;
    bool SaveLayout() override;
    bool LoadLayout() override;
    bool HasPaletteContainerWindow(const wchar_t* containerUuid) override;
    HWND GetPaletteContainerWindow(const wchar_t* containerUuid) override;
    bool IsFocusInPaletteContainer(const wchar_t* containerUuid) override;
    void FocusPaletteContainer(const wchar_t* containerUuid) override;
    void RemovePalette(ITevPalette* palette) override;
    const wchar_t* GetActivePaletteContainer() override;
    bool IsPaletteContainerFloating(const wchar_t* containerUuid) override;
    void SetPaletteContainerFloating(const wchar_t* containerUuid, bool floating) override;
    int GetPaletteCount(const wchar_t* containerUuid) override;
    bool HasHelpButtons() override { return false; }
    void EnablePaletteContainer(const wchar_t* containerUuid, bool enable) override;
    void CloseAllPaletteContainers() override;
    void ShowHidePaletteContainer(const wchar_t* containerUuid, bool show, bool temporarily) override;
    bool IsPaletteContainerHiddenTemporarily(const wchar_t* containerUuid) override;
    int GetTemporaryHideCount() override;
    void UpdatePaletteContainerFrame(const wchar_t* containerUuid) override;
    const wchar_t* GetPaletteContainerTitle(const wchar_t* containerUuid) override;
    int GetPaletteContainerHelpID(const wchar_t* containerUuid) override;
    ITevPalette* GetPaletteOfContainer(const wchar_t* containerUuid) override;
    void RegisterPaletteObserver(ITevPaletteObserver* observer, const wchar_t* containerUuid) override;
    void UnregisterPaletteObserver(ITevPaletteObserver* observer, const wchar_t* containerUuid) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace host
