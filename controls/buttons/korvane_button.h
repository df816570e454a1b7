#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/button.h"

#include <QColor>

namespace KorvaneWpfControls {

class KorvaneImage;

// The framework's push button: an icon, a vector icon, a localized text, a colour or a web link. Its kind
// follows the last property that implies one; Type set directly holds until the next such change. Clicks
// and right-button releases go to the window helper, which reports them to the top legacy mask window.
class FORMLOOM_EXPORT KorvaneButton : public ui::Button, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    enum class TypeButton_Type {
        TYPE_COMMON = 0,
        TYPE_BITMAP = 1,
        TYPE_TEXT = 2,
        TYPE_COLOR = 16,
        TYPE_WEB_ADDRESS = 17,
        TYPE_VECTOR = 18
    };
    Q_ENUM(TypeButton_Type)

    // Legacy type number of a button.
    static constexpr int KorvaneTypeButton = 1;
    // Text shown for a value that differs among the edited objects.
    static constexpr int VariableValueTextId = 3100694;
    // Padding around icon and vector content.
    static constexpr int IconPadding = 2;
    static constexpr int VectorPadding = 4;

    // Icon number of an icon button.
    static const ui::Property<int> BitmapIdProperty;
    // Icon of a vector-icon button (an icon number as text); blank leaves the kind as it is.
    static const ui::Property<QString> VectorImageIdProperty;
    // Host text id of the caption, or the web-address entry of a link button.
    static const ui::Property<int> TextIdProperty;
    // Host text id of the tool tip; 0 leaves the tool tip as it is.
    static const ui::Property<int> TooltipTextIdProperty;
    // The kind; set directly it holds until a property implying another kind changes.
    static const ui::Property<TypeButton_Type> TypeProperty;
    // Kind of a dialog-frame button; never written out.
    static const ui::Property<TypeButton_Type> UsedAsFrameButtonProperty;
    // Fill of a colour button; an invalid colour is none.
    static const ui::Property<QColor> FillBrushProperty;
    // The whole caption; with DisplayFullContent it is added to the tool tip, for captions cut short.
    static const ui::Property<QString> FullContentProperty;
    static const ui::Property<bool> DisplayFullContentProperty;

    explicit KorvaneButton(QWidget* parent = nullptr);
    ~KorvaneButton() override;

    // The current kind.
    TypeButton_Type Type() const { return GetValue(TypeProperty); }

    // Marks the button as showing a value that differs; a text button shows the variable-value text.
    // Only a change of the mark acts, so a second call keeps the original caption.
    void SetVariableValue();
    // Clears the mark and brings the original caption back; nothing when the button was not marked.
    void ResetVariableValue();
    bool HasVariableValue() const { return m_variableValue; }

    // The opaque fill of a colour item: red, green and blue from the first bytes of its first data block;
    // invalid for a missing record or block.
    static QColor GetFillBrushFromDlgItem(const KORWEN_DlgItemTemplate* item);

    // The inner image of icon buttons; null until one is shown.
    KorvaneImage* InnerImage() const;

    // Legacy-control answers: type 1, the caption (the variable-value text while marked), else "".
    QString GetText() const override;
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Button; }
    void accept(ITevMaskeWpfVisitor& visitor) override;

    // What an exported mask writes: never the frame-button kind, other properties when set.
    bool ShouldSerializeProperty(const ui::DependencyProperty& property) const {
        return &property != &UsedAsFrameButtonProperty && HasLocalValue(property);
    }

    QSize sizeHint() const override;

protected:
    // A legacy item that is not disabled starts enabled.
    void OnInitialized() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnKindPropertyChanged(const int& oldValue, const int& newValue);
    void OnVectorImageIdChanged(const QString& oldValue, const QString& newValue);
    void OnTextIdChanged(const int& oldValue, const int& newValue);
    void OnTooltipTextIdChanged(const int& oldValue, const int& newValue);
    void OnTypeChanged(const TypeButton_Type& oldValue, const TypeButton_Type& newValue);
    void OnFillBrushChanged(const QColor& oldValue, const QColor& newValue);
    void OnFullContentChanged(const QString& oldValue, const QString& newValue);
    void SwitchKindOrRebuild(TypeButton_Type kind);
    void Rebuild();
    void SizeVectorContent();

    bool m_variableValue = false;
    QString m_baseContent;
    QString m_baseToolTip;
    bool m_baseToolTipTaken = false;
};

} // namespace KorvaneWpfControls
