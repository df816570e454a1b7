#pragma once

#include <QString>

#include <memory>

namespace ui {
class ControlTemplate;
}

namespace KorvaneWpfControls {

// The embedded control templates of the sliders, each read once.
namespace SliderTemplates {

// The template of a resource ("res.KorvaneSliderControlTemplate.xaml"); read on the first request and
// kept. Null (after a warning) when the resource is missing or is no template.
std::shared_ptr<const ui::ControlTemplate> Get(const QString& resourceName);

} // namespace SliderTemplates

} // namespace KorvaneWpfControls
