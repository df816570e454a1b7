#pragma once

#include "bars/palettes/korvane_palette_content_base.h"

#include <QString>

#include <memory>
#include <vector>

class QLineEdit;

namespace Korvane::PaletteExamples {

class WallPropertiesViewModel;

// The wall-properties palette: thickness, height, layer and the load-bearing switch, and a link to the
// material page. It keeps the thickness under its registry key and filters its rows by the search text.
class WallPropertiesPalette : public WpfGuiHelpers::KorvanePaletteContentBase {
    Q_OBJECT
    Q_PROPERTY(QString Thickness READ Thickness WRITE SetThickness)
    Q_PROPERTY(void* NativeController READ NativeController WRITE SetNativeController)
public:
    static constexpr int WallIcon = 104;
    static constexpr int WallHelpId = 31001;

    explicit WallPropertiesPalette(QWidget* parent = nullptr);
    ~WallPropertiesPalette() override;

    QString GuiObjectCodeName() const override { return QStringLiteral("WallProperties"); }
    QString Thickness() const;
    void SetThickness(const QString& text);
    // The native controller that shows this palette: its key handler is registered for it.
    void SetNativeController(void* controller);
    void* NativeController() const { return m_controller; }
    // Shows only the rows whose caption contains `text` (all for an empty text).
    void Filter(const QString& text);
    WallPropertiesViewModel* ViewModel() const { return m_viewModel.get(); }

Q_SIGNALS:
    // The user asked for the material page.
    void MaterialPageRequested();

private:
    struct Row;
    std::vector<Row> m_rows;
    QLineEdit* m_thickness = nullptr;
    std::unique_ptr<WallPropertiesViewModel> m_viewModel;
    void* m_controller = nullptr;
};

} // namespace Korvane::PaletteExamples
