#pragma once

#include "platform/ui/content_presenter.h"
#include "platform/ui/framework_element.h"

#include <QColor>
#include <QWidget>

namespace ui {

// A frame around one child: background, border line, rounded corners and padding.
class PLATFORM_EXPORT Border : public QWidget, public FrameworkElement, public IAddChild {
    Q_OBJECT
public:
    static const Property<QColor> BackgroundProperty;  // invalid: transparent
    static const Property<QColor> BorderBrushProperty; // invalid: no line
    static const Property<Thickness> BorderThicknessProperty;
    static const Property<Thickness> PaddingProperty;
    static const Property<double> CornerRadiusProperty;

    explicit Border(QWidget* parent = nullptr);

    QWidget* Child() const { return m_presenter.Presented(); }
    // Takes the one child; a second throws runtime::InvalidOperationException.
    void SetChild(QWidget* child);
    void AddChild(QObject* child) override;
    void AddText(const QString& text) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void OnPropertyChanged(const PropertyChange& change) override;

private:
    ContentPresenter m_presenter;
};

} // namespace ui
