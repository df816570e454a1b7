#pragma once

#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/wpf_window_factories.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "tests/engine/test_framework.h"

#include "platform/ui/framework_element.h"
#include "platform/ui/panel.h"

#include <QPointer>
#include <QPushButton>

namespace formloom::test {

// A mask control as the control library makes them: a real button that reports its clicks through the
// window helper, as the framework's buttons do.
class MaskTestButton : public QPushButton,
                       public ui::FrameworkElement,
                       public KorvaneWpfControls::ITevMaskeWpfControl {
public:
    MaskTestButton(const QString& text, int ablauf, int bereich) : QPushButton(text), FrameworkElement(this) {
        KORWEN_DlgItemTemplate item;
        item.Ablauf = std::uint16_t(ablauf);
        item.Bereich = std::uint16_t(bereich);
        item.ItemType = int(KorWEN_TypeItem::Button);
        KorvaneWpfControls::CTevMaskeWpfWindow::AssignData(this, &item);
        connect(this, &QPushButton::clicked, this,
                [this] { KorvaneWpfControls::CWPFWindowHelper::instance().OnBtnClick(this, nullptr); });
    }
    void accept(KorvaneWpfControls::ITevMaskeWpfVisitor&) override {}
    QString GetText() const override { return text(); }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Button; }
};

// A mask window built from items, on the window stack, its canvas as the content. The framework is started
// first: the first mask window makes the dialog manager, and a manager made before start-up keeps a channel
// that does nothing for the rest of the process.
inline KorvaneWpfControls::CTevMaskeWpfWindow* NewMaskWindow(int tb = 6, int folge = 1) {
    StartedFramework();
    KorvaneWpfControls::WpfWindowFactoryDynamically factory({19, tb, folge}, 320, 200, L"Mask", 1, nullptr);
    auto* window = qobject_cast<KorvaneWpfControls::CTevMaskeWpfWindow*>(factory.GetCreatedWindow());
    KorvaneWpfControls::CWPFWindowHelper::instance().Push(window);
    return window;
}

// A button placed on the window's canvas.
inline MaskTestButton* AddButton(KorvaneWpfControls::CTevMaskeWpfWindow& window, int ablauf, int bereich,
                                 const QString& text = QStringLiteral("Button")) {
    auto* button = new MaskTestButton(text, ablauf, bereich);
    window.MainCanvasForDialogItems()->AddChild(button);
    return button;
}

} // namespace formloom::test
