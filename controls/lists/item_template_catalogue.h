#pragma once

#include "include/formloom/formloom_export.h"

#include <QMargins>
#include <QString>

#include <vector>

namespace KorvaneWpfControls {

// One column of a data template as the delegate stamps it on a row.
struct ItemTemplatePart {
    enum class Kind { Text, Image, Icon, CheckBox, Rectangle, Separator, DoubleSeparator };
    Kind kind = Kind::Text;
    // The entry property the part shows ("ID", "Text", "ItemName" ...); for an icon its icon number
    // property, or empty with `iconName` set.
    QString binding;
    QString iconName;
    // Fixed width, or 0 for the text's own width; an image with 0 takes the rest of the row.
    int width = 0;
    int minWidth = 0;
    int maxWidth = 0;
    QMargins margin;
    // An entry property whose number is added to the left margin (a folder's depth); empty for none.
    QString marginBinding;
    bool alignRight = false;
    // A text whose id is justified (the colour-coding table) rather than right-aligned.
    bool stretch = false;
    // A part shown only while this entry property is true ("IsCheckboxSelection", "ShowSymbolID_Left").
    QString visibleWhen;
};

// A data template: its parts from left to right.
struct ItemTemplate {
    QString key;
    std::vector<ItemTemplatePart> parts;
};

// The data templates of the framework's lists, read once from the embedded XAML dictionary
// "res.KorvaneItemsControlDataTemplates.xaml". Each template is described by its parts, which the
// delegate draws on the visible rows; no widget is made per row.
class FORMLOOM_EXPORT ItemTemplateCatalogue {
public:
    // The resource the templates are read from.
    static const QString& ResourcePath();
    // The catalogue of the framework's resource, read on first use.
    static const ItemTemplateCatalogue& Instance();

    // Reads the templates of a XAML resource dictionary text; templates it cannot read are skipped.
    static ItemTemplateCatalogue FromXaml(const QByteArray& xaml);

    // The template of `key`; null for a key that is not in the dictionary.
    const ItemTemplate* Find(const QString& key) const;
    int Count() const { return int(m_templates.size()); }

private:
    std::vector<ItemTemplate> m_templates;
};

} // namespace KorvaneWpfControls
