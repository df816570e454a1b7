/*
 * Keeps a help base and a help id on a widget as dynamic properties; a null widget, or one that
 * was given neither, reads as 0.
 */
#include "include/tevkor/gr_resources.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char HelpBaseName[] = "HelpBase";
constexpr char HelpIdName[] = "HelpId";
} // namespace

void HelpSupport::SetHelp(QWidget* widget, int helpBase, int helpId) {
    if (!widget)
        return;
    widget->setProperty(HelpBaseName, helpBase);
    widget->setProperty(HelpIdName, helpId);
}

int HelpSupport::GetHelpBase(const QWidget* widget) {
    return widget ? widget->property(HelpBaseName).toInt() : 0;
}

int HelpSupport::GetHelpId(const QWidget* widget) {
    return widget ? widget->property(HelpIdName).toInt() : 0;
}
