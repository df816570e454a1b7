/*
 * Decides from the measured width whether the text also appears as tool tip. A change of the
 * property and a resize run the same routine: it writes the text first, then measures it, then
 * sets or clears the tip.
 */
#include "controls/edit/korvane_text_block.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <exception>
#include <limits>

namespace KorvaneWpfControls {

const ui::Property<QString> KorvaneTextBlock::TextAndSmartToolTipProperty{
    "TextAndSmartToolTip", QString(QLatin1StringView("")), &KorvaneTextBlock::OnTextAndSmartToolTipChanged};

KorvaneTextBlock::KorvaneTextBlock(QWidget* parent) : ui::TextBlock(parent) {}

int KorvaneTextBlock::DesiredTextWidth() const {
    // Unlimited room: each line of the text on one line of its own.
    constexpr int Unlimited = std::numeric_limits<int>::max() / 4;
    // The room is a quarter of the int range, which leaves headroom for the rectangle arithmetic.
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, Unlimited, Unlimited), Qt::AlignLeft, text());
    const QMargins margins = contentsMargins();
    // A negative indent counts as 0, as it would make the text seem narrower than it is.
    return bounds.width() + margins.left() + margins.right() + 2 * margin() + qMax(indent(), 0);
}

void KorvaneTextBlock::SetTextAndSmartToolTip() {
    try {
        const QString text = GetValue(TextAndSmartToolTipProperty);
        SetText(text);
        // At a desired width of 100, a block 100 wide gets no tip and one 99 wide does.
        if (NeedsSmartToolTip(width(), DesiredTextWidth()))
            SetToolTip(text);
        else
            ClearValue(ToolTipProperty);
    } catch (const std::exception& e) {
        SetToolTip(QString::fromUtf8(e.what()));
    }
}

void KorvaneTextBlock::resizeEvent(QResizeEvent* event) {
    ui::TextBlock::resizeEvent(event);
    SetTextAndSmartToolTip();
}

void KorvaneTextBlock::OnTextAndSmartToolTipChanged(const QString&, const QString&) {
    SetTextAndSmartToolTip();
}

} // namespace KorvaneWpfControls
