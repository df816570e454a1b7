#pragma once

#include "include/formloom/formloom_export.h"

#include <QMetaObject>
#include <QPointer>

namespace WpfGuiHelpers {

class PaletteContainerPageViewModel;
class PaletteForWPFContent;

// Connects the container page's view model to its palette: breadcrumb clicks and the back button close
// contents, the search box starts, feeds and ends a search, transitions and keys reach the content.
class PaletteForWPFContentMVVMHelper {
public:
    PaletteForWPFContentMVVMHelper(PaletteContainerPageViewModel* viewModel, PaletteForWPFContent* palette);
    ~PaletteForWPFContentMVVMHelper();
    PaletteForWPFContentMVVMHelper(const PaletteForWPFContentMVVMHelper&) = delete;
    PaletteForWPFContentMVVMHelper& operator=(const PaletteForWPFContentMVVMHelper&) = delete;

    // Stops listening and lets go of the view model.
    void Dispose();

private:
    void OnPropertyChanged(const QString& name);

    QPointer<PaletteContainerPageViewModel> m_pViewModelAttached;
    PaletteForWPFContent* m_pOwnerWpfPalette;
    QMetaObject::Connection m_connection;
};

} // namespace WpfGuiHelpers
