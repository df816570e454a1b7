#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/text_block.h"

namespace KorvaneWpfControls {

// A text block that shows its whole text as tool tip while it is too narrow to show it.
class FORMLOOM_EXPORT KorvaneTextBlock : public ui::TextBlock {
    Q_OBJECT
public:
    // The text; every change, and every change of size, decides the tool tip again.
    static const ui::Property<QString> TextAndSmartToolTipProperty;

    explicit KorvaneTextBlock(QWidget* parent = nullptr);

    // The shown text, as the base text block holds it.
    QString Text() const { return ui::TextBlock::Text(); }
    void SetText(const QString& text) { ui::TextBlock::SetText(text); }
    // The tool tip, as the base element holds it.
    QVariant ToolTip() const { return GetValue(ToolTipProperty); }
    void SetToolTip(const QVariant& toolTip) { SetValue(ToolTipProperty, toolTip); }

    // Takes `TextAndSmartToolTip` as text and sets the text as tool tip exactly when it does not fit.
    void SetTextAndSmartToolTip();
    // Whether a block `actualWidth` wide needs the tool tip for a text `desiredWidth` wide.
    static bool NeedsSmartToolTip(int actualWidth, int desiredWidth) { return actualWidth < desiredWidth; }
    // The width the text needs on one line with nothing cut, margins included.
    int DesiredTextWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnTextAndSmartToolTipChanged(const QString& oldValue, const QString& newValue);
};

} // namespace KorvaneWpfControls
