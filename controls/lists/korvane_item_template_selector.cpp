/*
 * Turns an entry or a combo box into a template key and looks that key up in the shared catalogue.
 * An empty key ends as null without a look-up, which callers take as having no template.
 */
#include "controls/lists/korvane_item_template_selector.h"

#include "controls/lists/item_template_catalogue.h"
#include "controls/lists/korvane_items_control_item_base.h"

namespace KorvaneWpfControls {

IComboBoxWithSpecialUpperTemplate::~IComboBoxWithSpecialUpperTemplate() = default;

QString KorvaneItemTemplateSelector::TemplateKeyFor(const KorvaneItemsControlItemBase* item) {
    if (!item)
        return QString();
    // The separator kind is tested first, so a separator gets its line template even when its
    // class names a template of its own.
    switch (item->SeparatorType()) {
    case SeparatorTypeEnum::SingleLine:
        return QString::fromLatin1(SingleSeparatorKey);
    case SeparatorTypeEnum::DoubleLine:
        return QString::fromLatin1(DoubleSeparatorKey);
    case SeparatorTypeEnum::None:
        break;
    }
    return item->GetDataTemplateName();
}

const ItemTemplate* KorvaneItemTemplateSelector::SelectTemplate(const KorvaneItemsControlItemBase* item) {
    const QString key = TemplateKeyFor(item);
    return key.isEmpty() ? nullptr : ItemTemplateCatalogue::Instance().Find(key);
}

const ItemTemplate*
KorvaneItemTemplateSelector::GetComboUpperDataTemplate(const IComboBoxWithSpecialUpperTemplate* combo) {
    if (!combo)
        return nullptr;
    const QString key = combo->GetSpecialUpperTemplateName();
    return key.isEmpty() ? nullptr : ItemTemplateCatalogue::Instance().Find(key);
}

} // namespace KorvaneWpfControls
