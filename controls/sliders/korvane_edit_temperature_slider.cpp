/*
 * Turns the edit slider into one for colour temperatures, with its own template, box limits and
 * painted track. A value change in the integer type passes through SliderRules::CatchTemperature,
 * and a caught value is written back to the slider. The track is an ordinary template part that is
 * painted from outside, through an event filter installed when the template is applied. Other
 * events, and the rest of the value display, go on to KorvaneEditSlider.
 */
#include "controls/sliders/korvane_edit_temperature_slider.h"

#include "controls/edit/korvane_edit_box.h"
#include "controls/sliders/slider_rules.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Candle light, daylight and a clear sky.
const QColor WarmLight(0xFF, 0x8A, 0x12);
const QColor NeutralLight(0xFF, 0xF6, 0xED);
const QColor ColdLight(0x9D, 0xBE, 0xFF);
constexpr double TrackRadius = 2.0;

} // namespace

namespace KorvaneWpfControls {

KorvaneEditTemperatureSlider::KorvaneEditTemperatureSlider(QWidget* parent) : KorvaneEditSlider(parent) {
    // The type is read on each change, so a later switch of Type turns the catch on or off without
    // a new subscription.
    ValueChanged.Subscribe([this](double, double value) {
        // The catch near the neutral temperature belongs to the integer slider only.
        if (EffectiveType() != SliderType::IntValue)
            return;
        const double caught = SliderRules::CatchTemperature(value);
        if (caught != value)
            SetCurrentValue(ValueProperty, caught);
    });
}

QString KorvaneEditTemperatureSlider::TemplateResource() const {
    return QStringLiteral("res.KorvaneEditTemperatureTemplate.xaml");
}

// The limits hold for each slider type, so the argument is ignored.
std::pair<double, double> KorvaneEditTemperatureSlider::BoxLimits(SliderType) const {
    return {SliderRules::LowestTemperature, SliderRules::HighestTemperature};
}

void KorvaneEditTemperatureSlider::OnApplyTemplate() {
    // Stays null when the template has no such widget; the filter then matches nothing and the
    // slider works without the gradient.
    m_trackBackground = qobject_cast<QWidget*>(GetTemplateChild(u"TrackBackground"));
    if (m_trackBackground)
        m_trackBackground->installEventFilter(this);
    KorvaneEditSlider::OnApplyTemplate();
}

// The track shows the colour of each temperature under it, neutral white at 5500 K.
bool KorvaneEditTemperatureSlider::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_trackBackground && event->type() == QEvent::Paint) {
        QPainter painter(m_trackBackground);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the one-pixel outline on pixel centres: a width of 200 gives
        // an area from 0.5 to 199.5.
        const QRectF area = QRectF(m_trackBackground->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient gradient(area.topLeft(), area.topRight());
        const double span = Maximum() - Minimum();
        // A range of 2000 to 10000 puts 5500 at 3500 / 8000 = 0.4375. An empty range uses the
        // middle instead of dividing by zero.
        const double neutral = span > 0.0 ? (SliderRules::NeutralTemperature - Minimum()) / span : 0.5;
        gradient.setColorAt(0.0, WarmLight);
        // QGradient ignores stops outside 0 to 1, hence the clamp. A range of 6000 to 10000 gives
        // -0.125, which becomes 0 and replaces the warm stop; at 1 the cold stop set next replaces
        // this one.
        gradient.setColorAt(std::clamp(neutral, 0.0, 1.0), NeutralLight);
        gradient.setColorAt(1.0, ColdLight);
        QPainterPath path;
        path.addRoundedRect(area, TrackRadius, TrackRadius);
        painter.fillPath(path, gradient);
        painter.setPen(WarmLight.darker());
        painter.drawPath(path);
        // Ends the paint event here, so the widget's own painting does not cover the gradient.
        return true;
    }
    return KorvaneEditSlider::eventFilter(watched, event);
}

void KorvaneEditTemperatureSlider::ShowValue() {
    // The edit box covers the thumb, so it carries the slider's tooltip too. There is no box
    // before the template is applied.
    if (KorvaneEditBox* box = EditBox())
        box->SetValue(ToolTipProperty, GetValue(ToolTipProperty));
    KorvaneEditSlider::ShowValue();
}

} // namespace KorvaneWpfControls
