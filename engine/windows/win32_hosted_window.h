#pragma once

#include "engine/windows/win32_basic_hosted_window.h"
#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

namespace KorvaneWpfControls {

// The base of hosted native windows that stand in legacy masks. It takes no visitor and has no legacy
// type of its own.
class FORMLOOM_EXPORT Win32HostedWindow : public Win32BasicHostedWindow, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    explicit Win32HostedWindow(QWidget* parent = nullptr) : Win32BasicHostedWindow(parent) {}

    void accept(ITevMaskeWpfVisitor&) override {}
    QString GetText() const override { return QStringLiteral("Win32HostedWindow"); }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::NoLegacyType; }
};

} // namespace KorvaneWpfControls
