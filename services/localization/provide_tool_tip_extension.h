#pragma once

#include "include/formloom/formloom_export.h"

#include <QObject>
#include <QString>

#include <optional>

namespace WpfGuiHelpers {

// A developer's tool tip: with the registry flag "WPFWindowDebugMenu" on, a control shows its type and
// its legacy identity ("KorvaneButton 12/3 (Save)"); with the flag off it has no tool tip.
class FORMLOOM_EXPORT ProvideToolTipExtension : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ToolTipHint MEMBER m_toolTipHint)

public:
    // The marker that legacy control creation puts in place of a tool tip; the XAML export replaces it.
    static const QString PlaceHolderString;

    Q_INVOKABLE ProvideToolTipExtension() = default;

    // The tool tip for `target`, the object whose property is being set; nullopt (no tool tip) when the
    // flag is off, or when the target is missing or no dependency object.
    std::optional<QString> ProvideValue(const QObject* target) const;

    QString ToolTipHint() const { return m_toolTipHint; }
    void SetToolTipHint(const QString& hint) { m_toolTipHint = hint; }

private:
    QString m_toolTipHint;
};

} // namespace WpfGuiHelpers
