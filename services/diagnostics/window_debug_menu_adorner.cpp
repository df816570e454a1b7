/*
 * Puts a small marker widget on an element and keeps its position, tool tip and label current. A
 * change of IsShown leads to OnIsShownChanged, which follows the element's Loaded event and calls
 * Attach; Attach finds or creates the marker, asks the installed finder for the mask and refreshes
 * the label from the timing sections. A click on the button hands the mask window to the installed
 * opener, by default a dialog created by class name. Finder and opener are shared by all markers
 * of the process.
 */
#include "services/diagnostics/window_debug_menu_adorner.h"
#include "platform/runtime/modules.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/window.h"
#include "services/diagnostics/exception_helper.h"
#include "services/diagnostics/perf_count_helper.h"
#include "services/utilities/reflection_helper.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <cmath>

namespace WpfGuiHelpers {

namespace {

constexpr char DebugMenuModule[] = "TevKor_DialogLibrary";
constexpr char DebugMenuClass[] = "KorvaneWpfDialogs.WpfDebugMenuDialog";
constexpr char WindowToDebugMember[] = "WindowToDebug";
constexpr char BaseDialogClass[] = "KorvaneDialog";
constexpr QStringView DialogPrefix = u"Dialog ";
// Marks an element whose Loaded event the marker already follows.
constexpr char FollowedMarker[] = "_WindowDebugMenuAdornerFollowsLoaded";
constexpr int LabelFontPixels = 9;
constexpr int LabelTopMargin = -5;
constexpr double MillisecondsPerSecond = 1000.0;

WindowDebugMenuAdorner::MaskFinder& Finder() {
    static WindowDebugMenuAdorner::MaskFinder finder;
    return finder;
}

// The framework's base dialog lives in a room above this one: it is known by its class name.
bool IsKorvaneDialog(const QObject& object) {
    // Walks up the base classes and compares only the part after the last "::", so the class
    // matches in whatever namespace it is declared.
    for (const QMetaObject* meta = object.metaObject(); meta; meta = meta->superClass())
        if (QString::fromLatin1(meta->className()).section(QStringLiteral("::"), -1) ==
            QLatin1String(BaseDialogClass))
            return true;
    return false;
}

void OpenDebugMenuDialog(QWidget* maskWindow) {
    try {
        // The dialog stays owned here, so it is destroyed when this function returns, after
        // ShowDialog.
        std::unique_ptr<QObject> dialog = runtime::Modules::CreateInstance(
            QString::fromLatin1(DebugMenuModule), QString::fromLatin1(DebugMenuClass));
        auto* window = dynamic_cast<ui::Window*>(dialog.get());
        if (!window || !IsKorvaneDialog(*window))
            return;
        if (maskWindow)
            window->SetOwner(maskWindow);
        // The dialog's type is known only by name here, so the member is written through
        // reflection; it has to be set before the dialog is shown.
        ReflectionHelper::Write(window, QString::fromLatin1(WindowToDebugMember),
                                QVariant::fromValue<QObject*>(maskWindow));
        window->ShowDialog();
    } catch (...) {
        // A developer aid: a missing dialog library is reported, never passed on into the event loop.
        ExceptionHelper::IterateExceptions(std::current_exception(), true, false);
    }
}

WindowDebugMenuAdorner::MenuOpener& Opener() {
    static WindowDebugMenuAdorner::MenuOpener opener = &OpenDebugMenuDialog;
    return opener;
}

} // namespace

const ui::Property<bool> WindowDebugMenuAdorner::IsShownProperty{
    "IsShown", &WindowDebugMenuAdorner::staticMetaObject, false, ui::PropertyOption::Attached,
    [](ui::DependencyObject& object, const ui::PropertyChange& change) {
        OnIsShownChanged(object, change.newValue.toBool());
    }};

bool WindowDebugMenuAdorner::GetIsShown(const ui::DependencyObject& element) {
    return element.GetValue(IsShownProperty);
}

void WindowDebugMenuAdorner::SetIsShown(ui::DependencyObject& element, bool shown) {
    element.SetValue(IsShownProperty, shown);
}

void WindowDebugMenuAdorner::SetMaskFinder(MaskFinder finder) {
    Finder() = std::move(finder);
}

WindowDebugMenuAdorner::MenuOpener WindowDebugMenuAdorner::SetMenuOpener(MenuOpener opener) {
    // After the swap the parameter holds the former opener, which the caller can keep and install
    // again later.
    std::swap(Opener(), opener);
    return opener;
}

WindowDebugMenuAdorner* WindowDebugMenuAdorner::Of(const ui::FrameworkElement& element) {
    QWidget* widget = element.Widget();
    // Only direct children count, otherwise the marker of a nested element would be taken for this
    // element's own.
    return widget ? widget->findChild<WindowDebugMenuAdorner*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QString WindowDebugMenuAdorner::ToolTipText(int tb, int folge) {
    return QStringLiteral("Dialog %1/%2").arg(tb).arg(folge);
}

// "Dialog 12/3" with 345.9 gives "12/3, 345ms"; an infinite or NaN time shows as 0ms, because
// converting it to an integer would be undefined.
QString WindowDebugMenuAdorner::LabelText(const QString& toolTip, double milliseconds) {
    QString numbers = toolTip;
    numbers.remove(DialogPrefix.toString());
    const double truncated = std::isfinite(milliseconds) ? std::trunc(milliseconds) : 0.0;
    return QStringLiteral("%1, %2ms").arg(numbers).arg(qint64(truncated));
}

void WindowDebugMenuAdorner::OnIsShownChanged(ui::DependencyObject& object, bool shown) {
    auto* element = dynamic_cast<ui::FrameworkElement*>(&object);
    if (!element || !element->Widget())
        return;
    if (!shown) {
        // Deleting null does nothing, so hiding an element without a marker is fine. The Loaded
        // subscription stays, and its handler checks IsShown again.
        delete Of(*element);
        return;
    }
    QWidget* widget = element->Widget();
    // The mark on the widget survives hiding, so switching IsShown off and on does not subscribe a
    // second time.
    if (!widget->property(FollowedMarker).toBool()) {
        widget->setProperty(FollowedMarker, true);
        // The event belongs to the element, so the handler never outlives it.
        element->Loaded.Subscribe([element] {
            if (GetIsShown(*element))
                Attach(*element);
        });
    }
    // An element that is already loaded has had its Loaded event, so the marker is attached at
    // once.
    if (element->IsLoaded())
        Attach(*element);
}

void WindowDebugMenuAdorner::Attach(ui::FrameworkElement& element) {
    WindowDebugMenuAdorner* adorner = Of(element);
    if (!adorner)
        adorner = new WindowDebugMenuAdorner(element);
    // Without a finder, or when it finds nothing, the mask has a null window and zero numbers, and
    // the tool tip becomes empty.
    adorner->m_mask = Finder() ? Finder()(element).value_or(ContainerMask{}) : ContainerMask{};
    adorner->setToolTip(adorner->m_mask.window ? ToolTipText(adorner->m_mask.tb, adorner->m_mask.folge)
                                               : QString());
    adorner->Place();
    adorner->raise();
    adorner->show();
    // Comes last: the label text is built from the tool tip set above, and the update is only done
    // while the marker is visible.
    adorner->UpdateLabel();
}

WindowDebugMenuAdorner::WindowDebugMenuAdorner(ui::FrameworkElement& element)
    : QWidget(element.Widget()), m_adorned(element.Widget()), m_label(new QLabel(this)),
      m_button(new QPushButton(this)) {
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    yellow.setColor(QPalette::Button, Qt::yellow);
    setPalette(yellow);
    // A plain child widget does not paint its palette's window colour unless this is set.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    m_label->setTextFormat(Qt::PlainText);
    QFont font = m_label->font();
    font.setPixelSize(LabelFontPixels);
    m_label->setFont(font);
    m_label->setFocusPolicy(Qt::NoFocus);
    // The label is 57 wide and 20 high; starting 5 above the panel, it ends exactly at the panel's
    // lower edge of 15.
    m_label->setGeometry(0, LabelTopMargin, MenuPanelSize - MenuButtonSize, MenuPanelHeight - LabelTopMargin);
    m_button->setFocusPolicy(Qt::NoFocus);
    // Inside a QDialog a push button is auto-default, and could then be triggered by the Enter
    // key.
    m_button->setAutoDefault(false);
    m_button->setFlat(true);
    m_button->setAutoFillBackground(true);
    m_button->setGeometry(MenuPanelSize - MenuButtonSize, 0, MenuButtonSize, MenuButtonSize);
    connect(m_button, &QPushButton::clicked, this, &WindowDebugMenuAdorner::OpenMenu);
    m_adorned->installEventFilter(this);
}

void WindowDebugMenuAdorner::UpdateLabel() {
    // Hidden, the marker waits for its show event instead of asking again and again.
    if (!isVisible()) {
        m_updatePending = true;
        return;
    }
    m_updatePending = false;
    ++m_labelUpdates;
    for (const PerfCountHelper::SectionPtr& section : PerfCountHelper::instance().ExistingSections()) {
        if (section->Name() != QLatin1String(WholeDialogTimeSection))
            continue;
        // Dividing by the unit factor gives seconds whatever unit the section uses: 2,500,000
        // microseconds / 1e6 * 1000 = 2500 ms. Without a section of this name the label keeps its
        // text.
        const double milliseconds =
            section->Duration() / PerfCountSection::UnitFactor(section->UnitToUse()) * MillisecondsPerSecond;
        m_label->setText(LabelText(toolTip(), milliseconds));
        return;
    }
}

QString WindowDebugMenuAdorner::Label() const {
    return m_label->text();
}

bool WindowDebugMenuAdorner::eventFilter(QObject* watched, QEvent* event) {
    // The marker is placed by hand, not by a layout, so it must follow each resize; the event
    // still goes on to the element.
    if (watched == m_adorned && event->type() == QEvent::Resize)
        Place();
    return QWidget::eventFilter(watched, event);
}

void WindowDebugMenuAdorner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_updatePending)
        UpdateLabel();
}

void WindowDebugMenuAdorner::Place() {
    // On an element 400 wide the marker starts at x = 335.
    if (m_adorned)
        setGeometry(m_adorned->width() - MenuPanelSize, 0, MenuPanelSize, MenuPanelHeight);
}

void WindowDebugMenuAdorner::OpenMenu() {
    // Works on a copy, so an opener that installs another one while it runs does not destroy
    // itself.
    const MenuOpener opener = Opener();
    if (opener)
        opener(m_mask.window);
}

} // namespace WpfGuiHelpers
