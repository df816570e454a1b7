#pragma once

#include "include/tevkor/tevkor_export.h"

#include <memory>
#include <string>

// The host's controller of the running command: the document and view context, the current menu action,
// the scale export and the key shortcuts of view commands.

// The host's scales as texts.
class TEVKOR_EXPORT IStwExport {
public:
    virtual ~IStwExport() = default;
    // Copies the text of scale `index` into `buffer` (cut to `size - 1` characters) and sets `result` to
    // the index, or to -1 when there is no such scale.
    virtual void GetScaleText(wchar_t* buffer, int size, int index, int& result) = 0;
};

// The command the user is running.
class TEVKOR_EXPORT IMenuAction {
public:
    virtual ~IMenuAction() = default;
    // The render-type number the command works with; leaves `number` when it has none.
    virtual void GetRenderTypeNumber(int& number) = 0;
    // Ends the command, with the controller's document and view context.
    virtual void EndAction(void* document, void* viewContext) = 0;
};

// Key shortcuts of view commands.
class TEVKOR_EXPORT CConvertHotKey {
public:
    virtual ~CConvertHotKey() = default;
    // The shortcut's text of the command of `eventId` ("Ctrl+F"); false when it has none.
    virtual bool getHotKeyString(int eventId, std::wstring& text, int flags) const = 0;
};

// The host's controller.
class TEVKOR_EXPORT KorvaneController {
public:
    virtual ~KorvaneController() = default;
    // The document and the view context a menu action works on; null when there are none.
    virtual void* GetDocument() const = 0;
    virtual void* GetViewContext() const = 0;
    // The scale export; null when the host has none.
    virtual std::shared_ptr<IStwExport> GetScaleExport() const = 0;
    // The running command; null when none runs.
    virtual std::shared_ptr<IMenuAction> GetCurrentMenuAction() const = 0;
    // The shortcut converter; null when there is none.
    virtual const CConvertHotKey* GetHotKeyConverter() const = 0;

    // The process's controller: the one installed, else the host's own.
    static KorvaneController* Instance();
    // Installs the controller (not owned) and returns the one it replaces.
    static KorvaneController* SetInstance(KorvaneController* controller);
};
