#pragma once

#include "engine/windows/korvane_dialog.h"
#include "include/formloom/formloom_export.h"

#include <QPointer>

class QAbstractButton;
class QLabel;

namespace KorvaneWpfControls {

// A small borderless tool window: a 21-pixel title bar with the title, a pin toggle and a close button,
// and the host's content below it. The window is never narrower than 195 pixels and cannot be resized by
// the user. Its look is the template of the style "korvaneToolbarStyle" in the framework's resources, its
// title-bar buttons take the templates "korvaneToolbarCloseButtonTemplate" and
// "korvaneToolbarPinButtonTemplate" of the same dictionary.
class FORMLOOM_EXPORT KorvaneToolbar : public KorvaneDialog {
    Q_OBJECT
public:
    static const ui::Property<bool> IsCloseButtonShownProperty; // true
    static const ui::Property<bool> IsPinButtonShownProperty;   // false
    static const ui::Property<bool> IsPinnedProperty;           // false; the pin button follows it
    static const ui::Property<QString> ToolbarTitleProperty;    // null

    static constexpr int TitleBarHeight = 21;
    static constexpr int MinimalWidth = 195;
    static constexpr int ContentMargin = 7;

    explicit KorvaneToolbar(QWidget* owner = nullptr);
    ~KorvaneToolbar() override;

    bool IsPinned() const { return GetValue(IsPinnedProperty); }
    void SetIsPinned(bool pinned) { SetValue(IsPinnedProperty, pinned); }
    // The host's content below the title bar; the toolbar owns it.
    Q_INVOKABLE void SetToolbarContent(QWidget* content);
    QWidget* ToolbarContent() const;

    // Raised after a click on the pin button, once IsPinned follows the button.
    ui::Event<KorvaneToolbar&> PinButtonClick;

    // The template's parts ("PART_CloseButton", "PART_PinButton", "PART_Title"); null without them.
    QAbstractButton* CloseButton() const;
    QAbstractButton* PinButton() const;
    QLabel* TitleLabel() const;

protected:
    void OnApplyTemplate() override;
    // The template's root becomes the window's content.
    void AttachTemplateRoot(std::unique_ptr<QWidget> root) override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;
    // The title bar is the window's caption: dragging it with the left button moves the window. The
    // title-bar buttons show their highlight while the pointer is over them or they are pressed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnPinClicked();
    void UpdateParts();
    void UpdateHighlight(QAbstractButton* button);
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
