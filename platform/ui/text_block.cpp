/*
 * Shows plain text in a Qt label that is driven by properties. Setters, bindings and added text
 * change a property, and OnPropertyChanged carries the new value over to the label's text,
 * wrapping, alignment, font or palette. The label is therefore an output only: calling its own
 * setters directly would leave the properties behind.
 */
#include "platform/ui/text_block.h"

#include "platform/runtime/exceptions.h"

#include <cmath>

namespace ui {

const Property<QString> TextBlock::TextProperty{"Text", &TextBlock::staticMetaObject, QString()};
const Property<TextBlock::TextWrapping> TextBlock::TextWrappingProperty{
    "TextWrapping", &TextBlock::staticMetaObject, TextWrapping::NoWrap, PropertyOption::AffectsLayout};
const Property<TextBlock::TextAlignment> TextBlock::TextAlignmentProperty{
    "TextAlignment", &TextBlock::staticMetaObject, TextAlignment::Left};
const Property<double> TextBlock::FontSizeProperty{"FontSize", &TextBlock::staticMetaObject, qQNaN(),
                                                   PropertyOption::AffectsLayout};
const Property<TextBlock::FontWeight> TextBlock::FontWeightProperty{
    "FontWeight", &TextBlock::staticMetaObject, FontWeight::Normal, PropertyOption::AffectsLayout};
const Property<QColor> TextBlock::ForegroundProperty{"Foreground", &TextBlock::staticMetaObject, QColor()};

TextBlock::TextBlock(QWidget* parent) : QLabel(parent), FrameworkElement(this) {
    // QLabel otherwise guesses the format, and text such as "<b>x</b>" would be drawn as rich
    // text.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

TextBlock::TextBlock(const QString& text, QWidget* parent) : TextBlock(parent) {
    SetText(text);
}

void TextBlock::AddChild(QObject* child) {
    throw runtime::InvalidOperationException(
        QStringLiteral("A text block cannot hold '%1'.")
            .arg(QString::fromLatin1(child ? child->metaObject()->className() : "null")));
}

void TextBlock::AddText(const QString& text) {
    // Goes through the property, so "Hello " followed by "world" leaves "Hello world" in both Text
    // and the label.
    SetText(Text() + text);
}

void TextBlock::OnPropertyChanged(const PropertyChange& change) {
    FrameworkElement::OnPropertyChanged(change);
    const DependencyProperty& p = change.property;
    if (&p == &TextProperty) {
        setText(change.newValue.toString());
    } else if (&p == &TextWrappingProperty) {
        // Wrap and WrapWithOverflow have the same effect here, since a label can only switch word
        // wrap on or off.
        setWordWrap(change.newValue.value<TextWrapping>() != TextWrapping::NoWrap);
    } else if (&p == &TextAlignmentProperty) {
        // Indexed by the numeric value of TextAlignment, so the entries must keep the order of
        // that enum: Left, Right, Center, Justify. A new enumerator needs an entry here.
        static constexpr Qt::Alignment Map[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                Qt::AlignJustify};
        setAlignment(Map[int(change.newValue.value<TextAlignment>())] | Qt::AlignVCenter);
    } else if (&p == &FontSizeProperty || &p == &FontWeightProperty) {
        // Starts from the label's present font, so the family and other attributes stay. Size and
        // weight are both read from their properties, whichever of them changed. A size of 13.5
        // becomes 14 pixels.
        QFont f = font();
        const double size = GetValue(FontSizeProperty);
        if (std::isfinite(size) && size > 0)
            f.setPixelSize(int(std::lround(size)));
        f.setBold(GetValue(FontWeightProperty) == FontWeight::Bold);
        setFont(f);
    } else if (&p == &ForegroundProperty) {
        QPalette pal = palette();
        const QColor c = change.newValue.value<QColor>();
        // An invalid colour puts back the default palette's text colour; the other palette roles
        // are untouched.
        pal.setColor(QPalette::WindowText, c.isValid() ? c : QPalette().color(QPalette::WindowText));
        setPalette(pal);
    }
}

} // namespace ui
