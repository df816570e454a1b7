#pragma once

#include "include/tevkor/tevkor_export.h"
#include "include/tevkor/window_handle.h"

#include <QIcon>

#include <cstdint>

// The host's palette host: palette containers that dock, float and switch, and the palettes shown in
// them. Containers are named by UUID texts. Every call happens on the GUI thread. Slot order is part of
// the interfaces.

// Where a palette docks by default.
enum PaletteDockType_t : int {
    PaletteDock_Left = 0,
    PaletteDock_Top = 1,
    PaletteDock_Right = 2,
    PaletteDock_Bottom = 3,
    PaletteDock_Floating = 4,
};

// What happened to a container, as its observers hear it.
enum PaletteActionType_t : int {
    PaletteAction_Shown = 1,
    PaletteAction_Hidden = 2,
    PaletteAction_Activated = 3,
    PaletteAction_CloseButton = 4, // the user pressed the container's close button (or Escape)
};

// Details of an action; the host gives none so far.
struct PaletteNotificationDetails_t {
    int reserved = 0;
};

struct PaletteSize {
    int cx = 0;
    int cy = 0;
};

class ITevPaletteConfiguration;

// A page that a container shows.
class ITevPalette {
public:
    virtual ~ITevPalette() = default;
    // Creates the page's window inside `parent`; its handle, or null.
    virtual HWND CreateControl(HWND parent) = 0;
    // Destroys the page's window; the palette object stays.
    virtual void DestroyControl() = 0;
    virtual void DestroyWS() = 0;
    // The container the palette belongs in.
    virtual const wchar_t* GetContainerUUID() = 0;
    virtual const wchar_t* GetPaletteUUID() = 0;
    virtual ITevPaletteConfiguration* GetPaletteConfiguration() = 0;
    // The frame title.
    virtual const wchar_t* GetName() = 0;
    virtual const wchar_t* GetCodeName() = 0;
    // The frame icon; a null icon for none.
    virtual QIcon GetIcon() = 0;
    virtual PaletteSize GetDefaultFloatingSize() = 0;
    virtual PaletteDockType_t GetDefaultDockingSide() = 0;
    virtual PaletteSize GetMinSize() = 0;
    virtual PaletteSize GetMaxSize() = 0;
    virtual int GetHelpID() = 0;
    virtual const wchar_t* GetHelpFilePath() = 0;
    virtual std::uint32_t GetPaletteOptions() = 0;
    // Whether the user may close the container now; may run the contents' last words.
    virtual bool CanBeClosed() = 0;
    virtual bool CanBeDockedToSide(PaletteDockType_t side) = 0;
    virtual void OnContentVisibilityChanged(bool visible) = 0;
    virtual const wchar_t* GetCursor() = 0;
};

// A palette's settings that depend on the stored layout. `key` is the registry key the host writes the
// layout under; `section` names the layout.
class ITevPaletteConfiguration {
public:
    virtual HWND CreateConfigurationWindow(HWND parent, const win::RECT* rect) = 0;
    virtual bool ShowInAnpassenDialog() = 0;
    virtual void DestroyConfigurationWindow() = 0;
    virtual bool LoadLayoutDependentSettings(const wchar_t* section, win::HKEY key) = 0;
    virtual bool SaveLayoutDependentSettings(const wchar_t* section, win::HKEY key) = 0;

protected:
    ~ITevPaletteConfiguration() = default;
};

// Hears what happens to a container.
class ITevPaletteObserver {
public:
    virtual void OnPaletteAction(PaletteActionType_t action, const wchar_t* text,
                                 PaletteNotificationDetails_t* details) = 0;

protected:
    ~ITevPaletteObserver() = default;
};

// The palette manager: the host's containers and the palettes in them.
class ITevPaletteManager {
public:
    virtual ~ITevPaletteManager() = default;
    // 1: how many containers the host has.
    virtual int GetContainerCount() = 0;
    // 2: takes a palette into the container it names (GetContainerUUID).
    virtual bool AddPalette(ITevPalette* palette) = 0;
    // 3: creates the window of a palette taken in, through its CreateControl.
    virtual bool CreatePaletteWindow(ITevPalette* palette) = 0;
    // 4: shows a container (and activates it when `activate`).
    virtual void ShowPaletteContainer(const wchar_t* containerUuid, bool show, bool activate) = 0;
    // 5: hides a container.
    virtual void HidePaletteContainer(const wchar_t* containerUuid, bool activate) = 0;
    // 6: whether a container is shown.
    virtual bool IsPaletteContainerVisible(const wchar_t* containerUuid) = 0;
    // 7, 8: stores and restores the containers' layout and the palettes' layout settings.
    virtual bool SaveLayout() = 0;
    virtual bool LoadLayout() = 0;
    // 9: whether a container has a window.
    virtual bool HasPaletteContainerWindow(const wchar_t* containerUuid) = 0;
    // 10: the container's window, or null.
    virtual HWND GetPaletteContainerWindow(const wchar_t* containerUuid) = 0;
    // 11: whether the keyboard focus is inside a container.
    virtual bool IsFocusInPaletteContainer(const wchar_t* containerUuid) = 0;
    // 12: gives a container the keyboard focus.
    virtual void FocusPaletteContainer(const wchar_t* containerUuid) = 0;
    // 13: removes a palette (destroying its window through DestroyControl); the palette object stays its
    // owner's.
    virtual void RemovePalette(ITevPalette* palette) = 0;
    // 14: the container that was active last; null when none.
    virtual const wchar_t* GetActivePaletteContainer() = 0;
    // 15: whether the container is floating.
    virtual bool IsPaletteContainerFloating(const wchar_t* containerUuid) = 0;
    // 16: floats or docks a container.
    virtual void SetPaletteContainerFloating(const wchar_t* containerUuid, bool floating) = 0;
    // 17: the palettes in a container.
    virtual int GetPaletteCount(const wchar_t* containerUuid) = 0;
    // 18: whether the host shows container frames' help buttons.
    virtual bool HasHelpButtons() = 0;
    // 19: enables or disables a container's window.
    virtual void EnablePaletteContainer(const wchar_t* containerUuid, bool enable) = 0;
    // 20: closes every container.
    virtual void CloseAllPaletteContainers() = 0;
    // 21: hides (`show` false) or shows again a container around another dialog; `temporarily` keeps its
    // place in the layout.
    virtual void ShowHidePaletteContainer(const wchar_t* containerUuid, bool show, bool temporarily) = 0;
    // 22, 23: whether the container was hidden temporarily; the number of such hides.
    virtual bool IsPaletteContainerHiddenTemporarily(const wchar_t* containerUuid) = 0;
    virtual int GetTemporaryHideCount() = 0;
    // 24: reads the current palette's title and icon into the container frame again.
    virtual void UpdatePaletteContainerFrame(const wchar_t* containerUuid) = 0;
    // 25: the container's frame title.
    virtual const wchar_t* GetPaletteContainerTitle(const wchar_t* containerUuid) = 0;
    // 26: the container's help number (its current palette's).
    virtual int GetPaletteContainerHelpID(const wchar_t* containerUuid) = 0;
    // 27: the palette shown in a container, or null.
    virtual ITevPalette* GetPaletteOfContainer(const wchar_t* containerUuid) = 0;
    // 28, 29: observers of a container's actions.
    virtual void RegisterPaletteObserver(ITevPaletteObserver* observer, const wchar_t* containerUuid) = 0;
    virtual void UnregisterPaletteObserver(ITevPaletteObserver* observer, const wchar_t* containerUuid) = 0;
};

// The host's palette manager, or null when the host has none (tests, a host without palettes).
TEVKOR_EXPORT ITevPaletteManager* getPaletteManagerInstance();
// Installs the palette manager (null removes it); returns the one it replaces. The host's main window
// installs its own.
TEVKOR_EXPORT ITevPaletteManager* SetPaletteManagerInstance(ITevPaletteManager* manager);

// The host application's registry key and profile, under which palettes keep layout settings.
TEVKOR_EXPORT const wchar_t* PaletteHost_ApplicationRegistryKey();
TEVKOR_EXPORT const wchar_t* PaletteHost_ProfileName();
// Whether a container is one of the host's standalone palettes, which manage their own closing.
TEVKOR_EXPORT bool PaletteHost_IsStandaloneContainer(const wchar_t* containerUuid);

// Well-known containers.
inline constexpr wchar_t szTevModalPaletteContainerUUID[] = L"B068710E-0425-4F12-A6B5-015B4A084605";
inline constexpr wchar_t szTevActiveFunctionPaletteContainerUUID[] = L"88B676A7-A643-4ed0-82FC-9A46F49972BA";
inline constexpr wchar_t szTevPropertyPaletteContainerUUID[] = L"F9949D14-AEE7-41ab-A8B5-56A254A83827";
