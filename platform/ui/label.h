#pragma once

#include "platform/ui/framework_element.h"

#include <QLabel>

namespace ui {

// A caption whose access key ("_Name") gives the keyboard focus to its Target.
class PLATFORM_EXPORT Label : public QLabel, public FrameworkElement, public IAddChild {
    Q_OBJECT
public:
    static const Property<QVariant> ContentProperty;
    static const Property<QObject*> TargetProperty;

    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& content, QWidget* parent = nullptr);

    void AddChild(QObject* child) override;
    void AddText(const QString& text) override;

protected:
    void OnPropertyChanged(const PropertyChange& change) override;
};

} // namespace ui
