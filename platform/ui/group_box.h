/*
 * Joins Qt's group box to the property system: the values live in the properties, and the title
 * and presented widget follow them.
 */
#pragma once

#include "platform/ui/content_presenter.h"
#include "platform/ui/framework_element.h"

#include <QGroupBox>

namespace ui {

// A titled frame around one content.
class PLATFORM_EXPORT GroupBox : public QGroupBox, public FrameworkElement, public IAddChild {
    Q_OBJECT
public:
    static const Property<QString> HeaderProperty;
    static const Property<QVariant> ContentProperty;

    explicit GroupBox(QWidget* parent = nullptr);

    void AddChild(QObject* child) override;
    void AddText(const QString& text) override;
    QWidget* ContentWidget() const { return m_presenter.Presented(); }

protected:
    void OnPropertyChanged(const PropertyChange& change) override;

private:
    // Initialised after the bases, so the `this` pointers it receives refer to constructed base
    // objects.
    ContentPresenter m_presenter;
};

} // namespace ui
