#pragma once

#include "include/tevkor/tevkor_export.h"

class QWidget;

// The control kit's resources: icon numbers of its window parts, and the help ids of its controls.
namespace GrResources {
inline constexpr int TEV_IDB_WIN_CLOSE = 18201;
inline constexpr int TEV_IDB_WIN_PIN_OFF_8 = 18202;
inline constexpr int TEV_IDB_WIN_PIN_ON_8 = 18203;
} // namespace GrResources

// The context help of a control: the help file's base number and the topic's id, kept on the widget.
class TEVKOR_EXPORT HelpSupport {
public:
    static void SetHelp(QWidget* widget, int helpBase, int helpId);
    // 0 when the widget has none.
    static int GetHelpBase(const QWidget* widget);
    static int GetHelpId(const QWidget* widget);
};
