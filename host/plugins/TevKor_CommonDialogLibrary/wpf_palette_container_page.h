#pragma once

#include "platform/ui/page.h"

#include <memory>

namespace KorvaneWpfControls {

// The page a palette container shows: a row with the back button, the breadcrumbs and the search toggle,
// the search box, the current content (scrolling), and the standard dialog bar. It follows the palette
// page view model that is its data context, by the view model's property names.
class WpfPaletteContainerPage : public ui::Page {
    Q_OBJECT
public:
    explicit WpfPaletteContainerPage(QWidget* parent = nullptr);
    ~WpfPaletteContainerPage() override;

protected:
    void OnPropertyChanged(const ui::PropertyChange& change) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
