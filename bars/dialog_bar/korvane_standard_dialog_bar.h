#pragma once

#include "bars/dialog_bar/dialog_bar_layout_tables.h"
#include "controls/pictures/i_korvane_image_drawer.h"
#include "include/formloom/formloom_export.h"

#include "platform/ui/framework_element.h"

#include <QWidget>

#include <map>
#include <memory>

class QAbstractButton;
class QHBoxLayout;

namespace KorvaneWpfControls {

class KorvaneButton;
class KorvaneToggleButton;

// The row of standard buttons at the bottom of framework dialogs. Each button type is a legacy
// dialog-frame button id, so native code finds the bar's buttons as it found the frame buttons. A bar
// shows the buttons whose Has_<NAME> property is true; buttons are created on first use from the shared
// layout tables, Cancel at once.
class FORMLOOM_EXPORT KorvaneStandardDialogBar : public QWidget,
                                                 public ui::FrameworkElement,
                                                 public WpfGuiHelpers::IKorvaneImageDrawer {
    Q_OBJECT
public:
    enum class SDBButtonType : std::int32_t {
        ePP_OK_BUTTON = 95,
        ePP_CANCEL_BUTTON = 96,
        ePP_PLOT_BUTTON = 97,
        ePP_ARCHIVE_BUTTON = 98,
        eOK_BUTTON = 103,
        eCANCEL_BUTTON = 104,
        eADOPT_BUTTON = 106,
        eAUTO_BUTTON = 107,
        ePRINT_BUTTON = 108,
        eSTANDARD_BUTTON = 109,
        eRESET_BUTTON = 111,
        eAR_STD_OUT_BUTTON = 112,
        eDELETE_BUTTON = 113,
        eINSERT_BUTTON = 114,
        eMOD_BUTTON = 115,
        eSTART_BUTTON = 117,
        eOFF_BUTTON = 118,
        eB121_BUTTON = 121,
        eB123_BUTTON = 123,
        eAR_STD_IN_BUTTON = 124,
        eRGB_BUTTON = 126,
        eEXTEND_BUTTON = 127,
        eAPPLY_BUTTON = 129,
        eOPTIONS_BUTTON = 130,
        eALL_INTO_FILE_BUTTON = 132,
        ePRECIS_OPTIONS_BUTTON = 133,
        eCLIPBOARD_BUTTON = 134,
        eENDE_BUTTON = 142,
        eZURUECK_BUTTON = 145,
        eWEITER_BUTTON = 146,
        eCUSTOM_ICON_BUTTON = 159,
        eCUSTOM_ICON_BUTTON_2 = 160,
        eCUSTOM_ICON_TOGGLE_BUTTON = 161,
        eCUSTOM_ICON_RIGHT_BUTTON = 162,
        eHELP_TEXT_BUTTON = 700
    };
    Q_ENUM(SDBButtonType)

    // Stands for one button of the layout until the button is created; never a tab stop itself.
    class ButtonPlaceholder : public QWidget, public ui::FrameworkElement {
    public:
        ButtonPlaceholder(const Mask_Button_Text_t& record, DialogBarLayoutTables::Side side,
                          KorvaneStandardDialogBar& bar);
        const Mask_Button_Text_t& Record() const { return m_record; }
        DialogBarLayoutTables::Side Side() const { return m_side; }
        // The button, created on first access; null for the toggle placeholder.
        KorvaneButton* Button();
        // The toggle button, created on first access; null for other placeholders.
        KorvaneToggleButton* ToggleButton();
        // The button or toggle created so far; null before first access.
        QAbstractButton* Created() const { return m_button; }
        // Shows or hides the button (creating it) and the placeholder with it.
        void SetShown(bool shown);
        bool IsShown() const;
        // The margin around the button.
        void SetButtonMargin(const ui::Thickness& margin);

    private:
        void Take(std::unique_ptr<QAbstractButton> button);

        Mask_Button_Text_t m_record;
        DialogBarLayoutTables::Side m_side;
        KorvaneStandardDialogBar& m_bar;
        QAbstractButton* m_button = nullptr;
        QHBoxLayout* m_layout = nullptr;
    };

    static constexpr int HeightOfDialogBar = 21;
    static constexpr int GapBetweenButtons = 8;
    // Icon number of the custom buttons until one is set.
    static constexpr int DefaultCustomIcon = 139;

    static const ui::Property<int> CustomIconIdProperty;
    static const ui::Property<int> CustomIcon2IdProperty;
    static const ui::Property<int> CustomIconToggleIdProperty;
    static const ui::Property<int> CustomIconRightIdProperty;
    static const ui::Property<QVariant> CustomIconToolTipProperty;
    static const ui::Property<QVariant> CustomIcon2ToolTipProperty;
    static const ui::Property<QVariant> CustomIconToggleToolTipProperty;
    static const ui::Property<QVariant> CustomIconRightToolTipProperty;
    // A text id above 0 becomes the caption of OK while the bar shows OK.
    static const ui::Property<int> UserDefinedTextID_OK_BUTTONProperty;
    static const ui::Property<IconsSetType> IconsSetProperty;
    static const ui::Property<std::shared_ptr<const ui::Style>> IconButtonStyleProperty;
    static const ui::Property<std::shared_ptr<const ui::Style>> IconToggleButtonStyleProperty;
    static const ui::Property<int> GapBetweenIconButtonsProperty;

    // The Has_<NAME> property of a type ("Has_OK_BUTTON"); null for a number that is no button type.
    static const ui::Property<bool>* HasProperty(SDBButtonType type);

    explicit KorvaneStandardDialogBar(QWidget* parent = nullptr);
    ~KorvaneStandardDialogBar() override;

    // The button of a type, created on first access; null when the bar has no placeholder of that type.
    QAbstractButton* Item(SDBButtonType type);
    KorvaneButton* Button(SDBButtonType type);
    KorvaneToggleButton* ToggleButtons(SDBButtonType type);
    // The placeholder of a type; null when none.
    ButtonPlaceholder* Placeholder(SDBButtonType type) const;

    static SDBButtonType ConvertButtonIdToButtonType(int id) { return SDBButtonType(id); }
    // Shows or hides the button of a type; an id without a button type is ignored.
    void SetHasButtonId(SDBButtonType type, bool has);
    void SetHasButtonId(int id, bool has);
    bool HasButton(SDBButtonType type) const;

    // The tool tip text of a type; empty when the type has none.
    QString GetButtonTooltipText(SDBButtonType type) const;

    SDBButtonType IsDefaultButtonType() const { return m_defaultType; }
    // Makes the button of `type` the only default button of the right side; a type not on the right side
    // leaves no default button.
    void SetIsDefaultButtonType(SDBButtonType type);

    // Focuses the first shown of OK, PP_OK, Apply, Cancel, PP_Cancel; false when none is shown.
    bool SetAutomaticFocusAfterTextBoxEditing();
    // Keyboard focus to the button of a type; false without a placeholder.
    bool SetFocus(SDBButtonType type);
    // Lets the button of a type claim `key` (a Qt::Key) before palette key handling; false without one.
    bool SetWantsKeyDownAttachedProperty(SDBButtonType type, int key);
    static bool IsButtonPlaceholder(const QObject* element);

    // What an exported dialog writes of the bar: never Focusable, a Has_ property only when true, the rest
    // when set; never the bar's inner panels (its content).
    bool ShouldSerializeProperty(const ui::DependencyProperty& property) const;
    static bool ShouldSerializeContent() { return false; }

    // The bar draws no owner-drawn pictures of its own.
    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;

    // The bar inside a window, if any.
    static KorvaneStandardDialogBar* FindIn(QWidget* window);
    // The button of legacy button id `buttonType` on the bar of `window`; null without a bar or for an
    // id without a button type. What the mask window asks for frame buttons the bar stands in for.
    static QAbstractButton* ButtonOfWindow(QWidget* window, int buttonType);

protected:
    void OnLoaded() override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;

private:
    friend class ButtonPlaceholder;
    void OnHasChanged(SDBButtonType type, bool has);
    void OnCustomIconChanged(SDBButtonType type, DialogBarLayoutTables::Side side, int icon);
    void LayOutMargins();
    void ApplyIconSet();
    void UpdateTabOrder();
    void Configure(KorvaneButton& button, const Mask_Button_Text_t& record, DialogBarLayoutTables::Side side);

    struct Private;
    std::unique_ptr<Private> d;
    SDBButtonType m_defaultType = SDBButtonType::eOK_BUTTON;
};

using SDBButtonType = KorvaneStandardDialogBar::SDBButtonType;

} // namespace KorvaneWpfControls
