/*
 * Builds a row of direction buttons, a zoom-all button and a view-type drop-down, and turns user
 * choices into StatusChanged events. The setters bring the strip in line with a state decided
 * elsewhere and raise nothing. This works because the connected signals, clicked and activated,
 * are not sent for programmatic changes of state. An owner can therefore answer StatusChanged by
 * calling the setters without starting a loop.
 */
#include "controls/preview/preview_toolbar_strip.h"

#include "controls/preview/uni_data_view_rules.h"
#include "include/tevkor/icon_store.h"

#include "platform/win/monitors.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>

#include <array>
#include <functional>
#include <utility>

namespace KorvaneWpfControls {

namespace {

constexpr std::array<int, 9> kDirections{1, 2, 3, 5, 6, 7, 8, -2, -3};
constexpr int IconSize = 16;
constexpr int ZoomStatus = 12;
constexpr int ZoomAllType = 2;
constexpr int ViewTypeStatus = 14;
constexpr int PopupOpenedStatus = 10;
constexpr int PopupClosedStatus = 11;
constexpr int ZoomAllIcon = 17759;

// The view-type drop-down tells when its list opens and closes: while it is open the toolbar stays.
class PopupReportingCombo : public QComboBox {
public:
    PopupReportingCombo(QWidget* parent, std::function<void(int)> report)
        : QComboBox(parent), m_report(std::move(report)) {}
    // Opening is reported before the list appears and closing after it has gone, so the time
    // between the two reports covers the whole time the list is on screen.
    void showPopup() override {
        m_report(PopupOpenedStatus);
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        m_report(PopupClosedStatus);
    }

private:
    std::function<void(int)> m_report;
};

QIcon HostIcon(int number) {
    const QImage image = IconStore_GetIcon(number, IconSize, win::GetDpiScale());
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

} // namespace

PreviewToolbarStrip::PreviewToolbarStrip(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);
    for (int direction : kDirections) {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(HostIcon(UniDataViewRules::getWheelProjectionIconID(direction)));
        button->setIconSize({IconSize, IconSize});
        button->setToolTip(QString::number(direction));
        // A click on a checkable button toggles it, so clicking the current direction would leave
        // it unchecked; SetProjection checks it again. It runs before the event, so a listener
        // already sees the new Projection().
        connect(button, &QToolButton::clicked, this, [this, direction] {
            SetProjection(direction);
            StatusChanged.Raise(direction, 0, direction);
        });
        m_directions.emplace(direction, button);
        layout->addWidget(button);
    }
    m_zoomAll = new QToolButton(this);
    m_zoomAll->setAutoRaise(true);
    m_zoomAll->setFocusPolicy(Qt::NoFocus);
    m_zoomAll->setIcon(HostIcon(ZoomAllIcon));
    m_zoomAll->setIconSize({IconSize, IconSize});
    connect(m_zoomAll, &QToolButton::clicked, this,
            [this] { StatusChanged.Raise(ZoomStatus, ZoomAllType, 0); });
    layout->addWidget(m_zoomAll);
    m_viewType = new PopupReportingCombo(this, [this](int status) { StatusChanged.Raise(status, 0, 0); });
    m_viewType->setFocusPolicy(Qt::NoFocus);
    connect(m_viewType, &QComboBox::activated, this, [this](int index) {
        if (m_reporting)
            StatusChanged.Raise(ViewTypeStatus, 0, index);
    });
    layout->addWidget(m_viewType);
    layout->addStretch(1);
    SetProjection(m_projection);
}

void PreviewToolbarStrip::SetProjection(int direction) {
    m_projection = direction;
    // The buttons are kept exclusive by hand. A direction without a button, such as 4, is still
    // stored but leaves all of them unchecked.
    for (const auto& [d, button] : m_directions)
        button->setChecked(d == direction);
}

void PreviewToolbarStrip::SetRenderType(unsigned long long renderType) {
    // With three entries 0 to 2 are accepted and 3 is ignored; while the list is empty every value
    // is ignored.
    if (renderType < unsigned(m_viewType->count()))
        m_viewType->setCurrentIndex(int(renderType));
}

void PreviewToolbarStrip::SetToggleButtonVisible(int button, bool visible) {
    if (QToolButton* b = ToggleButton(button))
        b->setVisible(visible);
}

bool PreviewToolbarStrip::IsToggleButtonVisible(int button) const {
    QToolButton* b = ToggleButton(button);
    // Asks for the button's own state: in a strip that is itself hidden, isVisible would be false
    // even for a button that was never hidden.
    return b && !b->isHidden();
}

void PreviewToolbarStrip::SetComboTexts(int combo, const QStringList& texts) {
    if (combo != ViewTypeCombo)
        return;
    // Clearing loses the selection, and filling an empty box selects its first entry. Index 2 is
    // restored when three texts come in; with only two, the first entry stays selected.
    const int current = m_viewType->currentIndex();
    m_viewType->clear();
    m_viewType->addItems(texts);
    if (current >= 0 && current < texts.size())
        m_viewType->setCurrentIndex(current);
}

QStringList PreviewToolbarStrip::ComboTexts(int combo) const {
    QStringList texts;
    if (combo == ViewTypeCombo)
        for (int i = 0; i < m_viewType->count(); ++i)
            texts << m_viewType->itemText(i);
    return texts;
}

QToolButton* PreviewToolbarStrip::DirectionButton(int direction) const {
    const auto found = m_directions.find(direction);
    return found == m_directions.end() ? nullptr : found->second;
}

QToolButton* PreviewToolbarStrip::ToggleButton(int button) const {
    return button == ZoomAllButton ? m_zoomAll : nullptr;
}

} // namespace KorvaneWpfControls
