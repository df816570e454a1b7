#pragma once

#include "platform/ui/framework_element.h"

#include <QColor>
#include <QLabel>

namespace ui {

// A run of plain text: never read as markup.
class PLATFORM_EXPORT TextBlock : public QLabel, public FrameworkElement, public IAddChild {
    Q_OBJECT
public:
    enum class TextWrapping { NoWrap, Wrap, WrapWithOverflow };
    Q_ENUM(TextWrapping)
    enum class TextAlignment { Left, Right, Center, Justify };
    Q_ENUM(TextAlignment)
    enum class FontWeight { Normal, Bold };
    Q_ENUM(FontWeight)

    static const Property<QString> TextProperty;
    static const Property<TextWrapping> TextWrappingProperty;
    static const Property<TextAlignment> TextAlignmentProperty;
    static const Property<double> FontSizeProperty; // NaN: the widget's font
    static const Property<FontWeight> FontWeightProperty;
    static const Property<QColor> ForegroundProperty; // invalid: the palette's

    explicit TextBlock(QWidget* parent = nullptr);
    explicit TextBlock(const QString& text, QWidget* parent = nullptr);

    QString Text() const { return GetValue(TextProperty); }
    void SetText(const QString& text) { SetValue(TextProperty, text); }

    // Content text is appended to Text; a text block takes no elements.
    void AddChild(QObject* child) override;
    void AddText(const QString& text) override;

protected:
    void OnPropertyChanged(const PropertyChange& change) override;
};

} // namespace ui
