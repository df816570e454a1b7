#pragma once

#include "controls/edit/korvane_edit_box_enums.h"
#include "include/formloom/formloom_export.h"

#include "platform/ui/slider.h"

#include <memory>

namespace KorvaneWpfControls {

class KorvaneEditBox;

// A slider whose thumb is an edit box showing the value: an integer, a double, a month, a time of day, a
// custom double or a value on a logarithmic scale. The thumb is dragged, the keys move the value, and a
// double-click on the thumb lets the user type a value. `FinalValue` changes once a drag, at its end.
// GUI thread only.
class FORMLOOM_EXPORT KorvaneEditSlider : public ui::Slider {
    Q_OBJECT
public:
    using EditBoxEnums = KorvaneEditBoxEnums;
    enum class SliderType {
        IntValue = 0,
        DoubleValue = 1,
        MonthValue = 2,
        ShortMonthValue = 3,
        TimeValue = 4,
        CustomDoubleValue = 5,
        LogValue = 6,
        FStopValue = 7,
    };
    Q_ENUM(SliderType)
    // The edit slider and its variants, which differ in the types they know and in their limits.
    enum class SliderKind { Edit, OverRange, Temperature, FStop };

    // Every change of these reconfigures the slider and its edit box.
    static const ui::Property<SliderType> TypeProperty;
    static const ui::Property<int> PrecisionProperty;
    static const ui::Property<QString> FrontTextSequenceProperty;
    static const ui::Property<QString> EndTextSequenceProperty;
    static const ui::Property<QString> TailTextProperty;
    static const ui::Property<EditBoxEnums::DisplayedUnitTypeEnum> DisplayedUnitTypeProperty;
    static const ui::Property<bool> IsDimensionFactorOnProperty;
    static const ui::Property<bool> IsAutomaticUnitConversionRequiredProperty;
    static const ui::Property<bool> IsUnitDisplayedOnProperty;
    static const ui::Property<EditBoxEnums::DimensionFactorTypeEnum> DimensionFactorTypeProperty;
    static const ui::Property<EditBoxEnums::UnitConversionTypeEnum> UnitConversionTypeProperty;
    static const ui::Property<EditBoxEnums::Angle_UnitTypeEnum> AngleUnitTypeProperty;
    static const ui::Property<int> ThumbWidthProperty; // the edit box's width when above 0
    static const ui::Property<bool> IsUndefinedValueProperty;
    static const ui::Property<double> CustomDoubleValueProperty;
    static const ui::Property<double> CustomDoubleValueMinProperty;
    static const ui::Property<double> CustomDoubleValueMaxProperty;
    // Passed to the edit box; no reconfiguration.
    static const ui::Property<bool> IsTooltipExtensionRequiredProperty;
    // The committed value; binds two-way by default.
    static const ui::Property<double> FinalValueProperty;

    explicit KorvaneEditSlider(QWidget* parent = nullptr);
    ~KorvaneEditSlider() override;

    // The thumb's edit box; null until the template is applied.
    KorvaneEditBox* EditBox() const;
    // Configures the slider and its edit box from the properties; nothing without the edit box.
    virtual void ConfigSliderProperties();
    // The text a month slider shows for its value ("" outside 1 to 12).
    QString GetMonthString() const;
    // Whether the user is dragging the thumb.
    bool IsDragging() const;
    // Starts typing into the thumb, as a double-click does; nothing while editing is disabled.
    void BeginEdit();

protected:
    // The template resource of the class.
    virtual QString TemplateResource() const;
    // Runs after every value change; shows the value in the edit box.
    virtual void OnSliderValueChanged(double oldValue, double newValue);
    // The user finished typing a valid value.
    virtual void OnEditFinished();
    // What the edit box shows for the value now.
    virtual void ShowValue();
    // Whether value changes update FinalValue.
    virtual bool UpdatesFinalValue() const { return true; }

    // Which of the edit sliders this is.
    virtual SliderKind Kind() const { return SliderKind::Edit; }
    // The type the slider works with: the property, or DoubleValue for a type the kind does not know.
    SliderType EffectiveType() const;
    // The limits of the edit box for the type.
    virtual std::pair<double, double> BoxLimits(SliderType type) const;
    bool IsEditingDisabled() const;

    void OnInitialized() override;
    void OnApplyTemplate() override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    friend struct Private;
};

} // namespace KorvaneWpfControls
