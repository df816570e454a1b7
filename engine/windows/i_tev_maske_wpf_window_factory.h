#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/wpf_dialog_id.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace KorvaneWpfControls {

class CTevMaskeWpfWindow;

// One way of making the window of a legacy mask. Asked once: the first call makes (or fails to make) the
// window, every later call gives the same answer.
class FORMLOOM_EXPORT ITevMaskeWpfWindowFactory {
public:
    virtual ~ITevMaskeWpfWindowFactory();
    // The window made, or null. The factory does not own it.
    QWidget* GetCreatedWindow();

    // The first legacy mask window the factories yield, asked in order; a result that is no mask window
    // counts as none (and is deleted). Null when none yields one.
    static CTevMaskeWpfWindow*
    FirstMaskWindow(const std::vector<std::shared_ptr<ITevMaskeWpfWindowFactory>>& factories);

protected:
    explicit ITevMaskeWpfWindowFactory(const WpfDialogID& id) : m_id(id) {}
    // Makes the window; called at most once.
    virtual QWidget* Produce() = 0;
    const WpfDialogID& Id() const { return m_id; }

private:
    QPointer<QWidget> m_window;
    WpfDialogID m_id;
    bool m_asked = false;
};

// The reading of the registry switch "WPFFromXAML": cached, read again only when `refresh` is true.
FORMLOOM_EXPORT bool GetWpfFromXamlStyle(bool refresh);

} // namespace KorvaneWpfControls
