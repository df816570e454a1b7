#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/dependency_property.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace ui {
class DependencyObject;
class FrameworkElement;
} // namespace ui

namespace WpfGuiHelpers {

// The developer's marker in the top right corner of a dialog: a small yellow panel that shows the mask's
// numbers and its load time, with a button that opens the debug menu dialog. Set IsShown on an element
// and every time the element is loaded its one marker is brought up to date; the marker reads the load
// time when it becomes visible, never while hidden.
class FORMLOOM_EXPORT WindowDebugMenuAdorner : public QWidget {
    Q_OBJECT
public:
    static constexpr int MenuButtonSize = 8;
    static constexpr int MenuPanelSize = 65;
    static constexpr int MenuPanelHeight = 15;
    // The timing section whose duration the label shows.
    static constexpr const char* WholeDialogTimeSection = "Whole dialog time";

    // Attached to any element: true shows the marker once the element is loaded.
    static const ui::Property<bool> IsShownProperty;
    static bool GetIsShown(const ui::DependencyObject& element);
    static void SetIsShown(ui::DependencyObject& element, bool shown);

    // The legacy mask window an element lies in, with its numbers. The mask window's room installs the
    // finder; without one no element lies in a mask.
    struct ContainerMask {
        QPointer<QWidget> window;
        int tb = 0;
        int folge = 0;
    };
    using MaskFinder = std::function<std::optional<ContainerMask>(ui::FrameworkElement& element)>;
    static void SetMaskFinder(MaskFinder finder);
    // Opens the debug menu for a mask window (null when the element lies in none). The default creates the
    // debug menu dialog of the host's dialog library by name; tests install their own.
    using MenuOpener = std::function<void(QWidget* maskWindow)>;
    static MenuOpener SetMenuOpener(MenuOpener opener);

    // The marker of `element`; null when it has none.
    static WindowDebugMenuAdorner* Of(const ui::FrameworkElement& element);

    // "Dialog {tb}/{folge}".
    static QString ToolTipText(int tb, int folge);
    // "{tool tip less "Dialog "}, {milliseconds truncated}ms".
    static QString LabelText(const QString& toolTip, double milliseconds);

    // Brings the label up to date now when visible, else as soon as the marker is shown.
    void UpdateLabel();
    // The label's text.
    QString Label() const;
    // How often the label was really brought up to date (for diagnostics).
    int LabelUpdates() const { return m_labelUpdates; }
    // The mask window the element lies in; null when none.
    QWidget* ContainerMaskWindow() const { return m_mask.window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    explicit WindowDebugMenuAdorner(ui::FrameworkElement& element);
    static void OnIsShownChanged(ui::DependencyObject& object, bool shown);
    static void Attach(ui::FrameworkElement& element);
    void Place();
    void OpenMenu();

    QPointer<QWidget> m_adorned;
    QLabel* m_label;
    QPushButton* m_button;
    ContainerMask m_mask;
    bool m_updatePending = false;
    int m_labelUpdates = 0;
};

} // namespace WpfGuiHelpers
