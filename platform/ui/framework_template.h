#pragma once

#include "platform/export.h"
#include "platform/ui/style.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QMetaObject;
class QObject;
class QWidget;

namespace ui {

class FrameworkElement;

// What one instantiation of a template made: the root element and its named parts.
struct TemplateInstance {
    std::unique_ptr<QWidget> root;
    QHash<QString, QObject*> parts;
};

// The body of a template, kept in parsed form and built anew for every element that uses it. Markup
// supplies the implementation (a node tree read once from XAML).
class PLATFORM_EXPORT TemplateContent {
public:
    virtual ~TemplateContent() = default;
    // Builds the element tree. `templatedParent` is the control whose template this is (for template
    // bindings), null for a data template; `dataContext` becomes the root's data context when valid.
    virtual TemplateInstance Build(FrameworkElement* templatedParent, const QVariant& dataContext) const = 0;
};

// Common part of control and data templates: the content and the triggers that run on each instance.
class PLATFORM_EXPORT FrameworkTemplate {
public:
    virtual ~FrameworkTemplate() = default;
    std::shared_ptr<const TemplateContent> content;
    std::vector<Trigger> triggers;

    // Builds one instance; an empty instance when there is no content.
    TemplateInstance Instantiate(FrameworkElement* templatedParent, const QVariant& dataContext = {}) const;
};

// The visual structure of a control, with named parts (`PART_...`) that the control looks up.
class PLATFORM_EXPORT ControlTemplate : public FrameworkTemplate {
public:
    const QMetaObject* targetType = nullptr;
};

// How a data item looks; `dataType` names the item's type for implicit templates.
class PLATFORM_EXPORT DataTemplate : public FrameworkTemplate {
public:
    QString dataType;
};

} // namespace ui

Q_DECLARE_METATYPE(std::shared_ptr<const ui::ControlTemplate>)
Q_DECLARE_METATYPE(std::shared_ptr<const ui::DataTemplate>)
