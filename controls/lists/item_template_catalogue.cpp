/*
 * Turns a XAML resource dictionary into plain descriptions of row templates that can be looked up
 * by key. FromXaml walks the XML tokens and keeps one template open at a time; ReadPart turns each
 * element inside it into a part, using the small parsers above it for bindings, margins and sizes.
 * Instance does this once for the embedded resource and keeps the result for the whole process, so
 * Find can hand out pointers into it.
 */
#include "controls/lists/item_template_catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace KorvaneWpfControls {

namespace {

// "{Binding ID, Converter=...}" names the property ID; "{Binding}" the entry itself.
QString BindingPath(QStringView value) {
    // The name is an optional group: "{Binding ID, Converter=X}" gives "ID", while "{Binding}"
    // matches with an empty capture. Text that is no binding gives the same empty string, so
    // callers who must tell the two apart ask IsBinding.
    static const QRegularExpression binding(QStringLiteral(R"(^\{Binding\s*([A-Za-z_][A-Za-z0-9_]*)?)"));
    const QRegularExpressionMatch match = binding.match(value.toString());
    return match.hasMatch() ? match.captured(1) : QString();
}

bool IsBinding(QStringView value) {
    return value.startsWith(u"{Binding");
}

QMargins ParseMargin(QStringView text) {
    // Accepts the XAML short forms: "4" sets all four sides, "4,2" gives left and right 4, top and
    // bottom 2, and "1,2,3,4" is left, top, right, bottom. Fractions are cut off, a piece that is
    // not a number counts as 0, and any other count gives no margin.
    const QList<QStringView> parts = text.split(u',');
    QList<int> values;
    for (QStringView part : parts)
        values.append(int(part.trimmed().toDouble()));
    if (values.size() == 1)
        return QMargins(values[0], values[0], values[0], values[0]);
    if (values.size() == 2)
        return QMargins(values[0], values[1], values[0], values[1]);
    if (values.size() == 4)
        return QMargins(values[0], values[1], values[2], values[3]);
    return QMargins();
}

int Number(const QXmlStreamAttributes& attributes, const char* name) {
    // A missing attribute or a word such as "Auto" converts to 0, which the part reads as "not
    // set".
    return int(attributes.value(QLatin1String(name)).toDouble());
}

// One element of a template body as a part; false for an element that only groups others.
bool ReadPart(QStringView element, const QXmlStreamAttributes& a, ItemTemplatePart& part) {
    using Kind = ItemTemplatePart::Kind;
    if (element == u"TextBlock") {
        part.kind = Kind::Text;
        part.binding = BindingPath(a.value(QLatin1String("Text")));
    } else if (element == u"KorvaneImage" || element == u"Image") {
        // A bound ImageDrawer makes an image without a property path; otherwise the element is an
        // icon, named by a bound number, a fixed bitmap name or both.
        if (IsBinding(a.value(QLatin1String("ImageDrawer")))) {
            part.kind = Kind::Image;
        } else {
            part.kind = Kind::Icon;
            part.binding = BindingPath(a.value(QLatin1String("TevBitmapId")));
            part.iconName = a.value(QLatin1String("TevBitmapName")).toString();
        }
    } else if (element == u"CheckBox") {
        part.kind = Kind::CheckBox;
        part.binding = BindingPath(a.value(QLatin1String("IsChecked")));
    } else if (element == u"Rectangle") {
        part.kind = Kind::Rectangle;
        part.binding = BindingPath(a.value(QLatin1String("Fill")));
    } else if (element == u"Separator") {
        part.kind = Kind::Separator;
    } else {
        // Returning before the common attributes are read leaves the part unused. The caller still
        // descends into the element, so the children of a panel become parts.
        return false;
    }
    part.width = Number(a, "Width");
    part.minWidth = Number(a, "MinWidth");
    part.maxWidth = Number(a, "MaxWidth");
    part.margin = ParseMargin(a.value(QLatin1String("Margin")));
    if (IsBinding(a.value(QLatin1String("Margin"))))
        part.marginBinding = BindingPath(a.value(QLatin1String("Margin")));
    part.alignRight = a.value(QLatin1String("HorizontalAlignment")) == u"Right";
    part.stretch = a.value(QLatin1String("HorizontalAlignment")) == u"Stretch";
    if (IsBinding(a.value(QLatin1String("Visibility"))))
        part.visibleWhen = BindingPath(a.value(QLatin1String("Visibility")));
    return true;
}

} // namespace

const QString& ItemTemplateCatalogue::ResourcePath() {
    static const QString path =
        QStringLiteral(":/formloom/controls/res.KorvaneItemsControlDataTemplates.xaml");
    return path;
}

const ItemTemplateCatalogue& ItemTemplateCatalogue::Instance() {
    // Initialised on the first call. If the resource cannot be opened, the empty catalogue is kept
    // and the read is not tried again.
    static const ItemTemplateCatalogue catalogue = [] {
        QFile file(ResourcePath());
        if (!file.open(QIODevice::ReadOnly))
            return ItemTemplateCatalogue();
        return FromXaml(file.readAll());
    }();
    return catalogue;
}

ItemTemplateCatalogue ItemTemplateCatalogue::FromXaml(const QByteArray& xaml) {
    ItemTemplateCatalogue catalogue;
    QXmlStreamReader reader(xaml);
    ItemTemplate current;
    // Nesting level inside the open template, 0 outside any. DataTemplate, Grid, TextBlock and
    // their end tags run 1, 2, 3, 2, 1, 0, and the return to 0 closes the template.
    int depth = 0;
    int lines = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            return ItemTemplateCatalogue();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            if (depth == 0 && name == u"DataTemplate") {
                current =
                    ItemTemplate{reader.attributes()
                                     .value(QLatin1String("http://schemas.microsoft.com/winfx/2006/xaml"),
                                            QLatin1String("Key"))
                                     .toString(),
                                 {}};
                depth = 1;
                lines = 0;
                continue;
            }
            if (depth > 0) {
                ++depth;
                if (name == u"Line") {
                    ++lines;
                    // The level was already raised for this element, as its end tag will lower it
                    // again.
                    continue;
                }
                ItemTemplatePart part;
                if (ReadPart(name, reader.attributes(), part))
                    current.parts.push_back(std::move(part));
            }
        } else if (token == QXmlStreamReader::EndElement && depth > 0) {
            if (--depth == 0) {
                // Two or more Line elements together become one double separator, placed after all
                // other parts wherever the lines stood.
                if (lines >= 2)
                    current.parts.push_back(ItemTemplatePart{ItemTemplatePart::Kind::DoubleSeparator});
                // A template without an x:Key could not be found again and is dropped.
                if (!current.key.isEmpty())
                    catalogue.m_templates.push_back(std::move(current));
                current = ItemTemplate();
            }
        }
    }
    // A broken dictionary keeps the templates read before the fault.
    return catalogue;
}

const ItemTemplate* ItemTemplateCatalogue::Find(const QString& key) const {
    // With duplicate keys the first template in the dictionary wins. The pointer is valid as long
    // as the catalogue it came from.
    for (const ItemTemplate& t : m_templates)
        if (t.key == key)
            return &t;
    return nullptr;
}

} // namespace KorvaneWpfControls
