#pragma once

#include "platform/export.h"
#include "platform/ui/framework_template.h"
#include "platform/ui/thickness.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace ui {

class FrameworkElement;
class PanelLayout;

// Shows one content inside a host widget: an element is placed by the layout rule and becomes a logical
// child of the owner; text is shown as plain text; any other value goes through the data template when one
// is given, else as its text. Content controls, windows, borders, group boxes and tab items share it.
class PLATFORM_EXPORT ContentPresenter {
public:
    ContentPresenter(QWidget* host, FrameworkElement* owner);
    ContentPresenter(const ContentPresenter&) = delete;
    ContentPresenter& operator=(const ContentPresenter&) = delete;

    // Replaces what is shown. An element shown before is deleted: the owner owned it.
    void Present(const QVariant& content, const DataTemplate* dataTemplate = nullptr);
    // The widget showing the content; null when empty.
    QWidget* Presented() const { return m_presented; }
    // Room kept free around the content (a border's padding and thickness).
    void SetPadding(const Thickness& padding);

    // The widget held in `value` (a QObject* that is a widget); null otherwise.
    static QWidget* WidgetOf(const QVariant& value);

private:
    FrameworkElement* m_owner;
    PanelLayout* m_layout;
    QPointer<QWidget> m_presented;
};

} // namespace ui
