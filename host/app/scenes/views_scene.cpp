#include "host/app/scenes/views_scene.h"

#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/model_drawing.h"
#include "include/tevkor/model_view_pane.h"
#include "include/tevkor/view_settings.h"
#include "include/tevkor/wpf_toolbar.h"
#include "platform/runtime/type_registry.h"
#include "platform/ui/dependency_object.h"
#include "platform/ui/dependency_property.h"
#include "platform/ui/framework_element.h"

#include <QGridLayout>
#include <QLabel>
#include <QSize>
#include <QVBoxLayout>

namespace host {

namespace {

constexpr int StripMargin = 2;
constexpr int EdgeTop = 12;
constexpr int EdgeBottom = 15;
// The panes' view ids.
constexpr int MainView = 1;
constexpr int PreviewView = 2;
constexpr int AssistantView = 3;
// The view commands whose toggles the main view starts with.
constexpr int HatchingCommand = 139;
constexpr int OpeningsCommand = 77;
constexpr int DimensionsCommand = 158;
// Entries of the strips' render-type lists.
constexpr int HiddenLinesEntry = 1;
constexpr int ShadedEntry = 2;
// Sizes in device-independent pixels.
constexpr QSize MainViewMinimum(760, 420);
constexpr QSize SceneSize(1280, 640);
// The floating toolbar keeps this far from the main view's right and bottom edges.
constexpr int FloatingRightGap = 12;
constexpr int FloatingBottomGap = 28;
// The scene's texts in the host's text table.
enum class TextId : unsigned {
    WindowTitle = 72000501,
    ModelView = 72000502,
    DataPreview = 72000503,
    Assistant = 72000504,
    WalkThrough = 72000505,
    EyeHeight = 72000506,
    Step = 72000507,
};

QString Text(TextId id) {
    return LanguageTextLine(unsigned(id));
}

// A pane with its strip; the manager goes with the pane.
template <class OBJID> ViewPanes::ModelViewPane* AddPane(QWidget* parent, int viewId, int edge) {
    auto* pane = new ViewPanes::ModelViewPane(parent, viewId);
    std::shared_ptr<ITevWpfToolbar> manager = VQ_InterfaceManager::CreateShared<OBJID>();
    if (!manager)
        return pane;
    manager->Init(pane->Hwnd(), pane, pane);
    pane->AttachToolbar(manager.get(), edge);
    QObject::connect(pane, &QObject::destroyed, [manager] {});
    manager->Show(StripMargin, StripMargin, edge);
    manager->UpdateToolbarProperties(pane);
    return pane;
}

void ShowView(ViewPanes::ModelViewPane* pane, int projection, int renderType) {
    ModelViewState state = pane->State();
    state.place.projection = projection;
    state.renderType = renderType;
    pane->SetState(state);
    if (ITevWpfToolbar* toolbar = pane->Toolbar())
        toolbar->UpdateToolbarProperties(pane);
}

QWidget* Titled(const QString& title, QWidget* pane) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* label = new QLabel(title, box);
    label->setTextFormat(Qt::PlainText);
    column->addWidget(label);
    column->addWidget(pane, 1);
    pane->setParent(box);
    return box;
}

// The floating toolbar, made late-bound as host code makes it, with a few view commands as its content.
void AddFloatingToolbar(ViewPanes::ModelViewPane* over) {
    std::unique_ptr<QObject> made =
        runtime::TypeRegistry::Create(QStringLiteral("KorvaneWpfControls.KorvaneToolbar"));
    auto* window = qobject_cast<QWidget*>(made.get());
    auto* element = dynamic_cast<ui::DependencyObject*>(made.get());
    if (!window || !element)
        return;
    const QMetaObject* type = window->metaObject();
    const auto set = [&](const char* name, const QVariant& value) {
        if (const ui::DependencyProperty* property =
                ui::DependencyProperty::Find(type, QString::fromLatin1(name)))
            element->SetValue(*property, value);
    };
    set("ToolbarTitle", Text(TextId::WalkThrough));
    set("IsPinButtonShown", true);
    set("IsPinned", true);
    auto* content = new QLabel(Text(TextId::EyeHeight) + u'\n' + Text(TextId::Step));
    content->setTextFormat(Qt::PlainText);
    QMetaObject::invokeMethod(window, "SetToolbarContent", Q_ARG(QWidget*, content));
    // Shown inside the view it belongs to, so that it stays with it.
    window->setParent(over, Qt::Widget);
    static_cast<void>(made.release()); // the view owns it now
    window->adjustSize();
    window->move(over->width() - window->width() - FloatingRightGap,
                 over->height() - window->height() - FloatingBottomGap);
    window->show();
}

} // namespace

std::unique_ptr<QWidget> OpenViewsScene() {
    ViewPanes::IVPanesHost* installed = ViewPanes::GetVPanesHostInstance();
    if (!installed)
        ViewPanes::SetVPanesHostInstance(&ViewPanes::ModelViewPanesHost::Instance());
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(Text(TextId::WindowTitle));
    auto* grid = new QGridLayout(window.get());
    ViewPanes::ModelViewPane* main = AddPane<OBJID_WpfTopCoreToolbar>(window.get(), MainView, EdgeTop);
    ViewPanes::ModelViewPane* preview =
        AddPane<OBJID_WpfUniDataToolbar>(window.get(), PreviewView, EdgeBottom);
    ViewPanes::ModelViewPane* assistant =
        AddPane<OBJID_WpfAssistantToolbar>(window.get(), AssistantView, EdgeTop);
    main->setMinimumSize(MainViewMinimum);
    // The main view shows hatchings, openings and dimensions; the smaller views look from other sides.
    ModelViewState plan = main->State();
    for (const int option : {HatchingCommand, OpeningsCommand, DimensionsCommand})
        plan.toggles[option] = true;
    main->SetState(plan);
    if (ITevWpfToolbar* toolbar = main->Toolbar())
        toolbar->UpdateToolbarProperties(main);
    ShowView(preview, HostProjection::IsoSouthWest, ShadedEntry);
    ShowView(assistant, HostProjection::Front, HiddenLinesEntry);
    grid->addWidget(Titled(Text(TextId::ModelView), main), 0, 0, 2, 1);
    grid->addWidget(Titled(Text(TextId::DataPreview), preview), 0, 1);
    grid->addWidget(Titled(Text(TextId::Assistant), assistant), 1, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    window->resize(SceneSize);
    AddFloatingToolbar(main);
    main->setFocus();
    return window;
}

} // namespace host
