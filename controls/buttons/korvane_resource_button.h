#pragma once

#include "engine/windows/i_wpf_control_init_object_consumer.h"
#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/button.h"

#include <QColor>

#include <memory>

namespace KorvaneWpfControls {

class KorvaneItemsControlResourceImageItem;

// A button showing a document resource (pattern, line type, hatching, filling ...) or an RGB colour. It
// needs the document of its window.
class FORMLOOM_EXPORT KorvaneResourceButton : public ui::Button,
                                              public IWpfControlInitObjectConsumer,
                                              public ITevMaskeWpfControl {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
    Q_CLASSINFO("RequiresResources", "4")
public:
    enum class TypeResourceButton_Type {
        TYPE_NONE = 0,
        TYPE_PATTERN = 1,
        TYPE_LINETYPE = 2,
        TYPE_LINETHICKNESS = 3,
        TYPE_HATCHING = 4,
        TYPE_FILLING = 5,
        TYPE_GRADIENTFILLING = 6,
        TYPE_RGBCOLOR = 100
    };
    Q_ENUM(TypeResourceButton_Type)

    // The parameters of a gradient filling preview.
    struct GradientFillingParams {
        unsigned color1 = 0;
        unsigned color2 = 0;
        int colorMode = 0;
        int style = 0;
        int variant = 0;
        double angle = 0;
    };

    // Id of the document resource shown.
    static const ui::Property<int> ResourceIdProperty;
    // Colour number of the preview's background.
    static const ui::Property<int> ResourceBckGColorIDProperty;
    // Host text id of the tool tip; 0 for none.
    static const ui::Property<int> TooltipTextIdProperty;
    // What kind of resource is shown.
    static const ui::Property<TypeResourceButton_Type> TypeProperty;
    // An invalid colour is none; a valid one makes the button an RGB colour button.
    static const ui::Property<QColor> FillBrushProperty;

    explicit KorvaneResourceButton(QWidget* parent = nullptr);
    ~KorvaneResourceButton() override;

    // Takes a gradient filling's six values and shows a gradient filling.
    void SetGradientFillingParams(unsigned color1, unsigned color2, int colorMode, int style, int variant,
                                  double angle);
    // The gradient filling's values as last given.
    const GradientFillingParams& GradientFilling() const { return m_gradient; }
    // Shows the colour (and so becomes an RGB colour button).
    void SetRgbColorParams(unsigned char a, unsigned char r, unsigned char g, unsigned char b);

    // Legacy-control answers: type 1 (Button), the caption when it is a text, else "".
    QString GetText() const override;
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Button; }
    void accept(ITevMaskeWpfVisitor& visitor) override;

    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;
    QSize sizeHint() const override;
    // The preview's drawer, for kinds other than none and the RGB colour.
    const KorvaneItemsControlResourceImageItem& Preview() const { return *m_preview; }

private:
    void OnRebuildPropertyChanged(const int& oldValue, const int& newValue);
    void OnTypeChanged(const TypeResourceButton_Type& oldValue, const TypeResourceButton_Type& newValue);
    void OnFillBrushChanged(const QColor& oldValue, const QColor& newValue);
    void Rebuild();

    GradientFillingParams m_gradient;
    // Draws the preview of every kind but the RGB colour; shown by a picture in the button.
    std::unique_ptr<KorvaneItemsControlResourceImageItem> m_preview;

protected:
    // A legacy item that is not disabled starts enabled.
    void OnInitialized() override;
};

} // namespace KorvaneWpfControls
