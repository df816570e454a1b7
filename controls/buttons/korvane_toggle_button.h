#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/toggle_button.h"

namespace KorvaneWpfControls {

class KorvaneImage;

// A toggle showing an icon or a vector icon; its clicks go to the window helper like the push button's.
class FORMLOOM_EXPORT KorvaneToggleButton : public ui::ToggleButton, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    enum class TypeButton_Type { TYPE_COMMON = 0, TYPE_BITMAP = 1, TYPE_VECTOR = 18 };
    Q_ENUM(TypeButton_Type)

    // Icon number of an icon toggle; setting it makes the toggle one.
    static const ui::Property<int> BitmapIdProperty;
    // Icon of a vector-icon toggle (an icon number as text).
    static const ui::Property<QString> VectorImageIdProperty;
    // The kind; a common toggle keeps whatever content it was given.
    static const ui::Property<TypeButton_Type> TypeProperty;

    explicit KorvaneToggleButton(QWidget* parent = nullptr);

    // The current kind.
    TypeButton_Type Type() const { return GetValue(TypeProperty); }
    // The inner image; null until an icon is shown.
    KorvaneImage* InnerImage() const;

    // Legacy-control answers: type 1 (Button), the caption when it is a text, else "".
    QString GetText() const override;
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Button; }
    void accept(ITevMaskeWpfVisitor& visitor) override;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnBitmapIdChanged(const int& oldValue, const int& newValue);
    void OnVectorImageIdChanged(const QString& oldValue, const QString& newValue);
    void OnTypeChanged(const TypeButton_Type& oldValue, const TypeButton_Type& newValue);
    void SwitchKindOrRebuild(TypeButton_Type kind);
    void Rebuild();
};

} // namespace KorvaneWpfControls
