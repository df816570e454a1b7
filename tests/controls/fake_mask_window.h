#pragma once

#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/i_tev_maske_window.h"
#include "engine/windows/korvane_dialog.h"

#include "platform/ui/stack_panel.h"

#include <QPointer>

#include <vector>

namespace formloom::test {

// A legacy mask window as the window helper sees it: on the window stack while it lives, recording the
// actions its controls report.
class FakeMaskWindow : public KorvaneWpfControls::KorvaneDialog, public KorvaneWpfControls::ITevMaskeWindow {
public:
    struct Report {
        QPointer<QObject> sender;
        int action;
    };

    FakeMaskWindow() {
        auto* panel = new ui::StackPanel;
        m_panel = panel;
        SetContent(panel);
        KorvaneWpfControls::CWPFWindowHelper::instance().Push(this);
    }
    ~FakeMaskWindow() override { KorvaneWpfControls::CWPFWindowHelper::instance().Pop(this); }

    // Adds a control to the window's content; the window owns it.
    template <class T> T* Add(T* control) {
        m_panel->AddChild(control);
        return control;
    }

    KorvaneWpfControls::KorvaneDialog& Dialog() override { return *this; }
    int TevMaskenTb() const override { return 1; }
    int TevMaskenFolge() const override { return 1; }
    unsigned ControllingThreadId() const override { return 0; }
    bool SetKeyboardFocusAsyncOn() const override { return false; }
    void ClickEvent(QObject* sender, QEvent*, int action) override {
        reports.push_back({sender, action});
        if (onReport)
            onReport(sender);
    }

    std::vector<Report> reports;
    std::function<void(QObject*)> onReport;

private:
    ui::StackPanel* m_panel = nullptr;
};

} // namespace formloom::test
