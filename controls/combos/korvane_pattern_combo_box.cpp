/*
 * Builds the pattern entries of a combo and gives them the command that deletes a pattern. The
 * command is kept in the combo, so it reaches entries already listed when it is set as well as
 * those created later. The delete icon depends on both the command and the pattern's id.
 */
#include "controls/combos/korvane_pattern_combo_box.h"

#include "legacy/forwarders/wpf_combo_forwarder.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

namespace KorvaneWpfControls {

namespace {

// The patterns of the host's own range (256 to 510) cannot be deleted by the user.
constexpr int FirstHostPattern = 256;
constexpr int LastHostPattern = 510;

} // namespace

KorvanePatternComboBox::KorvanePatternComboBox(QWidget* parent)
    : KorvaneDocumentResourceComboBox(NativeCallForwarders::WpfComboForwarder::Patterns, parent) {}

void KorvanePatternComboBox::SetDeleteItemCommand(KorvaneItemsControlPatternItem::DeleteCommand command) {
    m_delete = std::move(command);
    for (int row = 0; row < ItemModel().Count(); ++row)
        if (auto* pattern = dynamic_cast<KorvaneItemsControlPatternItem*>(ItemModel().ItemAt(row))) {
            // The argument has been moved from, so the entries are served from the member. An
            // empty command hides their icons.
            pattern->SetDeleteItemCommand(m_delete);
            pattern->SetIsDeleteIconVisible(m_delete && IsDeletablePattern(pattern->ID()));
        }
}

bool KorvanePatternComboBox::IsDeletablePattern(int id) {
    // Both bounds belong to the host: 256 and 510 give false, 255 and 511 give true.
    return id < FirstHostPattern || id > LastHostPattern;
}

QString KorvanePatternComboBox::GetSpecialUpperTemplateName() const {
    return QStringLiteral("korvanePatternItem_ComboUpperDataTemplate");
}

QString KorvanePatternComboBox::GetText() const {
    return QStringLiteral("KorvanePatternComboBox");
}

void KorvanePatternComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

KorWEN_TypeItem KorvanePatternComboBox::ActionRecordType() const {
    return KorWEN_TypeItem::PatternCombo;
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvanePatternComboBox::CreateItem(int id) {
    auto item = std::make_unique<KorvaneItemsControlPatternItem>();
    item->SetID(id);
    item->SetDeleteItemCommand(m_delete);
    item->SetIsDeleteIconVisible(m_delete && IsDeletablePattern(id));
    return SizedItem(std::move(item));
}

} // namespace KorvaneWpfControls
