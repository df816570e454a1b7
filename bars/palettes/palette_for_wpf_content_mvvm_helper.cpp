/*
 * Wires the view model's commands and property notices to the palette. Breadcrumb, back,
 * transition and key requests arrive as commands whose lambdas capture this helper and call
 * straight into the palette. Search has no command: it is driven by PropertyChanged, and the
 * palette's running flag decides whether a notice starts, feeds or ends a search.
 */
#include "bars/palettes/palette_for_wpf_content_mvvm_helper.h"

#include "bars/palettes/palette_container_page_view_model.h"
#include "bars/palettes/palette_for_wpf_content.h"
#include "bars/palettes/palette_rules.h"
#include "platform/ui/input_event_args.h"
#include "services/utilities/relay_command.h"

Q_DECLARE_METATYPE(ui::KeyEventArgs*)

namespace WpfGuiHelpers {

PaletteForWPFContentMVVMHelper::PaletteForWPFContentMVVMHelper(PaletteContainerPageViewModel* viewModel,
                                                               PaletteForWPFContent* palette)
    : m_pViewModelAttached(viewModel), m_pOwnerWpfPalette(palette) {
    if (!viewModel || !palette)
        return;
    viewModel->BreadcrumbNavigationCommand =
        std::make_shared<RelayCommand<QVariant>>([this](const QVariant& index) {
            if (!m_pViewModelAttached)
                return;
            const int count = int(m_pViewModelAttached->BreadcrumbItems().size());
            // The count is read once, before the first close, because closing contents may shorten
            // the breadcrumb list while the loop runs.
            const int closes = PaletteRules::ContentsClosedByBreadcrumb(count, index.toInt());
            for (int i = 0; i < closes; ++i)
                m_pOwnerWpfPalette->CloseWpfContent();
        });
    viewModel->StepBackCommand = std::make_shared<RelayCommand<QVariant>>([this](const QVariant&) {
        // The last content stays: with one breadcrumb the command does nothing, with two it asks
        // the top content to close.
        if (m_pViewModelAttached && m_pViewModelAttached->BreadcrumbItems().size() > 1)
            m_pOwnerWpfPalette->CloseWpfContent();
    });
    viewModel->PaletteTransitionCompleteCommand = std::make_shared<RelayCommand<QVariant>>(
        [this](const QVariant&) { m_pOwnerWpfPalette->OnPaletteTransitionComplete(); });
    viewModel->HandleKeyDownRequestCommand =
        std::make_shared<RelayCommand<QVariant>>([this](const QVariant& args) {
            if (auto* key = args.value<ui::KeyEventArgs*>())
                m_pOwnerWpfPalette->OnHandleKeyDownRequest(*key);
        });
    // No receiver object ties this connection to the helper's lifetime, so the handle is kept for
    // Dispose to cut it.
    m_connection = QObject::connect(viewModel, &PaletteContainerPageViewModel::PropertyChanged,
                                    [this](const QString& name) { OnPropertyChanged(name); });
}

PaletteForWPFContentMVVMHelper::~PaletteForWPFContentMVVMHelper() {
    Dispose();
}

void PaletteForWPFContentMVVMHelper::Dispose() {
    // Has no effect on a handle that was never connected, as after construction with null, or on a
    // second call from the destructor.
    QObject::disconnect(m_connection);
    m_pViewModelAttached = nullptr;
}

void PaletteForWPFContentMVVMHelper::OnPropertyChanged(const QString& name) {
    PaletteContainerPageViewModel* vm = m_pViewModelAttached;
    if (!vm || !vm->HasSearchSupport())
        return;
    PaletteForWPFContent& palette = *m_pOwnerWpfPalette;
    if (name == QLatin1String("SearchString")) {
        if (vm->IsSearchInputVisible() && PaletteRules::IsSearchText(vm->SearchString()) &&
            !palette.IsSearchRunning()) {
            palette.SetSearchRunning(true);
            palette.OnSearchStart(true);
        }
        // The start is announced before the first text. Once running, later texts go through
        // unfiltered, even ones IsSearchText turns down.
        if (palette.IsSearchRunning())
            palette.OnSearchRequest(vm->SearchString());
    } else if (name == QLatin1String("IsSearchInputVisible") && palette.IsSearchRunning()) {
        palette.SetSearchRunning(false);
        // Sent before the end notice, so the content still receives this request within the
        // search.
        palette.OnSearchRequest(QString(""));
        palette.OnSearchStart(false);
    }
}

} // namespace WpfGuiHelpers
