/*
 * Fills the window from its embedded XAML while it is being constructed.
 */
#include "host/modules/converted_masks/window_610_1_window.h"

#include "platform/markup/xaml_reader.h"

#include <QFile>

namespace Window_610_1 {

namespace {
const QString XamlResource = QStringLiteral(":/modules/Korvane.ConvertedMasks/Masks/Window_610_1.xaml");
} // namespace

Window_610_1_Window::Window_610_1_Window() {
    InitializeComponent();
}

void Window_610_1_Window::InitializeComponent() {
    QFile file(XamlResource);
    // If the resource cannot be opened, construction still completes, but without the XAML's
    // content.
    if (!file.open(QIODevice::ReadOnly))
        return;
    markup::XamlLoadContext context;
    context.sourceName = XamlResource;
    // Loads into this existing object instead of creating a new one.
    markup::XamlReader::LoadInto(*this, file.readAll(), context);
}

} // namespace Window_610_1
