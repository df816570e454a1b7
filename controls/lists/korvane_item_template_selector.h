#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

class QComboBox;

namespace KorvaneWpfControls {

class KorvaneItemsControlItemBase;
struct ItemTemplate;

// What a combo box with its own closed-combo presentation offers: the template key of its selected entry.
class FORMLOOM_EXPORT IComboBoxWithSpecialUpperTemplate {
public:
    virtual ~IComboBoxWithSpecialUpperTemplate();
    // The key of the data template that shows the selected entry in the closed combo.
    virtual QString GetSpecialUpperTemplateName() const = 0;
};

// Chooses each entry's data template by name from the one embedded dictionary.
class FORMLOOM_EXPORT KorvaneItemTemplateSelector {
public:
    static constexpr const char* SingleSeparatorKey = "korvaneItemsControlSingleSeparator";
    static constexpr const char* DoubleSeparatorKey = "korvaneItemsControlDoubleSeparator";

    // The key for an entry: the separator templates for separators, else the entry's own name; empty for
    // no entry.
    static QString TemplateKeyFor(const KorvaneItemsControlItemBase* item);
    // The template for an entry; null for no entry or a key that is not in the dictionary.
    static const ItemTemplate* SelectTemplate(const KorvaneItemsControlItemBase* item);
    // The closed-combo template of a combo; null for a null combo or an unknown key.
    static const ItemTemplate* GetComboUpperDataTemplate(const IComboBoxWithSpecialUpperTemplate* combo);
};

} // namespace KorvaneWpfControls
