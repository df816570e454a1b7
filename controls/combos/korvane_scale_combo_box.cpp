/*
 * Fills a combo with the drawing scales the host knows, one text entry for each denominator.
 * Loading triggers the fill unless FillScales has been called before, and a direct call replaces
 * the entries at any time.
 */
#include "controls/combos/korvane_scale_combo_box.h"

#include "controls/lists/korvane_items_control_text_item.h"
#include "engine/startup/korvane_process_state.h"
#include "legacy/forwarders/wpf_combo_forwarder.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include "include/tevkor/scales.h"

namespace KorvaneWpfControls {

namespace {
constexpr int EndOfScales = -1;
} // namespace

KorvaneScaleComboBox::KorvaneScaleComboBox(QWidget* parent) : WPFInPlaceList(parent) {}

void KorvaneScaleComboBox::FillScales() {
    // Remembered so that a later load does not fill a second time.
    m_filled = true;
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    if (!ExtraValueText().isEmpty())
        items.push_back(CreateExtraItem(ExtraValueText()));
    for (int i = 0;; ++i) {
        // The host gives no count, so its positions are read from 0 until the end mark: 50, 100,
        // -1 makes two entries, and the mark itself is not listed.
        const int denominator = NativeCallForwarders::WpfComboForwarder::GetScaleComboItemAt(i);
        if (denominator == EndOfScales)
            break;
        items.push_back(CreateItem(denominator));
    }
    SetItems(std::move(items));
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvaneScaleComboBox::CreateItem(int denominator) {
    std::wstring text;
    // Outside the running host the text stays empty, but the entry still carries its denominator
    // as id.
    if (KorvaneProcessState::IsKorvaneRunning())
        ConvertMasstabNumberToMasstabString(denominator, text, false);
    auto item = std::make_unique<KorvaneItemsControlTextItem>(denominator, QString::fromStdWString(text));
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    return item;
}

QString KorvaneScaleComboBox::GetText() const {
    return QStringLiteral("KorvaneScaleComboBox");
}

void KorvaneScaleComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

bool KorvaneScaleComboBox::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    return ComboBoxReportingRule();
}

void KorvaneScaleComboBox::OnLoaded() {
    WPFInPlaceList::OnLoaded();
    if (!m_filled)
        FillScales();
}

} // namespace KorvaneWpfControls
