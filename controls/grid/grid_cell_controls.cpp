/*
 * Sets up the small widgets that fill grid cells: an edit box, eliding text, a flat button and an
 * icon label. The text block keeps the whole text beside the shortened one the label shows, and
 * cuts it afresh whenever the text or the width changes.
 */
#include "controls/grid/grid_cell_controls.h"

#include "include/tevkor/icon_store.h"

#include <QFontMetrics>

namespace KorvaneWpfControls {

namespace {

// Every cell control stands in a row of this height.
constexpr int kCellHeight = 22;
constexpr int kIconSize = 16;

} // namespace

namespace KorvaneGridInternalControls {

KorvaneDataGridTextBox::KorvaneDataGridTextBox(QWidget* parent) : KorvaneEditBox(parent) {
    // The box takes the focus by a click but not by the Tab key.
    setFocusPolicy(Qt::ClickFocus);
    // Enter commits the cell itself; moving the focus on is the grid's decision.
    SetValue(IsAutomaticFocusOnProperty, false);
}

KorvaneDataGridTextBlock::KorvaneDataGridTextBlock(QWidget* parent) : QLabel(parent) {
    // Plain text shows markup such as "<b>" literally instead of interpreting it.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMinimumWidth(0);
    // With the ignored policy the text's own width does not count in the layout. Otherwise a long
    // text could hold the column wide and there would be nothing to elide.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void KorvaneDataGridTextBlock::SetFullText(const QString& text) {
    // An equal text is skipped only once the label has a text, so a first call with an empty
    // string still goes through.
    if (text == m_text && !QLabel::text().isNull())
        return;
    m_text = text;
    setToolTip(QString());
    Elide();
}

void KorvaneDataGridTextBlock::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void KorvaneDataGridTextBlock::Elide() {
    // The cut starts from the whole text, not from what the label shows, so a widened column
    // brings the hidden characters back.
    QLabel::setText(fontMetrics().elidedText(m_text, Qt::ElideRight, std::max(width(), 0)));
}

KorvaneDataGridEmptyCell::KorvaneDataGridEmptyCell(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
    // Keeps the button from becoming a dialog's automatic default, which Enter would press.
    setAutoDefault(false);
    setFixedHeight(kCellHeight);
}

} // namespace KorvaneGridInternalControls

KorvaneDataGridTextBlockSized::KorvaneDataGridTextBlockSized(QWidget* parent)
    : KorvaneDataGridTextBlock(parent) {
    // The padding that centres the text in the cell height.
    setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    setMinimumHeight(kCellHeight);
}

KorvaneDataGridImage::KorvaneDataGridImage(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
}

void KorvaneDataGridImage::SetIcon(int icon) {
    // The stored number starts at -1, so a first call with 0 is not skipped.
    if (icon == m_icon)
        return;
    m_icon = icon;
    const QImage image = icon > 0 ? IconStore_GetIcon(icon, kIconSize, devicePixelRatioF()) : QImage();
    setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

} // namespace KorvaneWpfControls
