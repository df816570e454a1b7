#pragma once

#include "include/formloom/formloom_export.h"

#include <QPointer>

#include <vector>

class KORWEN_DlgItemTemplate;
class QAbstractButton;
class QObject;
class QWidget;

namespace KorvaneWpfControls {

class CTevMaskeWpfWindow;

// Builds a mask window from its item records: creation order, one control per record through the type
// table and the creation visitor, the dialog bar in place of the frame buttons, the panel layout of a
// dynamic mask and its special toggle button. GUI thread only.
class FORMLOOM_EXPORT MaskWindowBuilder {
public:
    // Where the dialog bar goes on a canvas of the given size.
    struct BarPlacement {
        double left;
        double top;
        double width;
    };
    static constexpr double BarInset = 8;
    // The special toggle button's name in a converted dynamic mask.
    static constexpr const char* SonderButtonName = "oldMasksSonderButton";

    // Puts records in creation order, so that containers exist before their contents: the last tab
    // control first (a mask has one; earlier ones are dropped), then the group boxes, then the rest, each
    // group keeping its order.
    static void ReorderForCreation(std::vector<KORWEN_DlgItemTemplate>& items);
    // Turns the window's pending records into controls, or with `updateOnly` only updates the controls
    // they name; then, for a window built from records, the dialog bar and the dynamic layout.
    static void ProcessDlgItemsPassedIn(CTevMaskeWpfWindow& window, bool updateOnly);
    // Creates, places and updates the control of one record; a window loaded from XAML only updates.
    // Returns the control made, null when none.
    static QWidget* CreateControl(CTevMaskeWpfWindow& window, const KORWEN_DlgItemTemplate& item);
    // Replaces the frame buttons by one dialog bar showing those that are visible and sized. Buttons in
    // `unsized` count as not sized whatever their size is now (their record gave none).
    static void introduceDialogButtonsBar(CTevMaskeWpfWindow& window, QAbstractButton* sonderButton,
                                          const std::vector<QPointer<QObject>>& unsized = {});
    // Lays a dynamic mask out again with panels when it is a list, an input or a choice.
    static void introduceDynamicLayoutForDynamicDialog(CTevMaskeWpfWindow& window);
    // The special toggle button of a loaded dynamic mask, set up from the host's record.
    static void SetUpSonderButton(CTevMaskeWpfWindow& window);
    // The bar's place on a canvas: inset 8 from left, right and bottom.
    static BarPlacement DialogBarPlacement(double canvasWidth, double canvasHeight);
};

} // namespace KorvaneWpfControls
