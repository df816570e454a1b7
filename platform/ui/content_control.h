#pragma once

#include "platform/ui/content_presenter.h"
#include "platform/ui/framework_element.h"

#include <QWidget>

namespace ui {

// A control with one content: text, an element, or a value shown through ContentTemplate. The base of
// Window, UserControl and Page.
class PLATFORM_EXPORT ContentControl : public QWidget, public FrameworkElement, public IAddChild {
    Q_OBJECT
public:
    static const Property<QVariant> ContentProperty;
    static const Property<std::shared_ptr<const DataTemplate>> ContentTemplateProperty;

    explicit ContentControl(QWidget* parent = nullptr);
    ~ContentControl() override;

    QVariant Content() const { return GetValue(ContentProperty); }
    // Shows `content`; an element passes into this control's ownership.
    void SetContent(const QVariant& content) { SetValue(ContentProperty, content); }
    void SetContent(QWidget* element) { SetValue(ContentProperty, QVariant::fromValue<QObject*>(element)); }
    // The widget showing the content; null when empty.
    QWidget* ContentWidget() const { return m_presenter.Presented(); }

    // Takes the one content; a second throws runtime::InvalidOperationException.
    void AddChild(QObject* child) override;
    void AddText(const QString& text) override;

protected:
    ContentControl(QWidget* parent, Qt::WindowFlags flags);
    void OnPropertyChanged(const PropertyChange& change) override;

private:
    ContentPresenter m_presenter;
};

} // namespace ui
