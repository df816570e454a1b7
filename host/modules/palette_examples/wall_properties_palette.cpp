/*
 * Builds the wall palette as a column of captioned rows and handles its search, its stored
 * thickness and its reset key. The thickness box is the shared state: the accessors, the registry
 * handler and the key callback all work on its text. The key callback exists while a native
 * controller is set, and the destructor withdraws it. Opening the material page is left to whoever
 * listens to the palette's signal.
 */
#include "host/modules/palette_examples/wall_properties_palette.h"

#include "bars/palettes/palette_key_down_registration.h"
#include "bars/palettes/palette_persistence_request_args.h"
#include "host/modules/palette_examples/wall_properties_view_model.h"
#include "platform/ui/text_box.h"
#include "platform/win/registry_key.h"
#include "services/localization/localize_extension.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Korvane::PaletteExamples {

namespace {
// The name of the registry value for both saving and loading; under a new name, thicknesses
// already stored would no longer be found.
constexpr char ThicknessValue[] = "Thickness";
constexpr int CaptionWidth = 90;
// The palette handles F5 itself: it resets the thickness.
constexpr unsigned ResetKey = 0x74;
// Used for the first text and for the reset, so both give the same thickness.
constexpr char DefaultThickness[] = "240 mm";

// The palette's captions in the host's text table.
enum class TextId : quint32 {
    Title = 72000601,
    Thickness = 72000602,
    Height = 72000603,
    Layer = 72000604,
    Structure = 72000605,
    LoadBearing = 72000606,
    Material = 72000607,
};

QString Text(TextId id) {
    return WpfGuiHelpers::LocalizeExtension::GetKorvplotText(quint32(id));
}
} // namespace

// The caption is kept for the search, and the widget is the whole row, so label and field are
// hidden together.
struct WallPropertiesPalette::Row {
    QString caption;
    QWidget* widget;
};

WallPropertiesPalette::WallPropertiesPalette(QWidget* parent) : KorvanePaletteContentBase(parent) {
    PaletteTitle = Text(TextId::Title);
    PaletteIconId = WallIcon;
    ContextHelpId = WallHelpId;
    HelpId = WallHelpId;
    HasSearchSupport = true;
    HasStandardDialogBar = true;
    FavoritesFilter = QStringLiteral("Wall favourites (*.wfav)|*.wfav");
    DefaultExtension = QStringLiteral("wfav");

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    const auto addRow = [&](const QString& caption, QWidget* field) {
        auto* row = new QWidget(body);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(caption, row);
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(CaptionWidth);
        line->addWidget(label);
        // The fields are created without a parent; from here the row owns them and Qt deletes them
        // with it.
        field->setParent(row);
        line->addWidget(field, 1);
        column->addWidget(row);
        m_rows.push_back({caption, row});
    };
    m_thickness = new ui::TextBox();
    m_thickness->setObjectName(QStringLiteral("thickness"));
    m_thickness->setText(QString::fromLatin1(DefaultThickness));
    addRow(Text(TextId::Thickness), m_thickness);
    auto* height = new ui::TextBox();
    height->setObjectName(QStringLiteral("height"));
    height->setText(QStringLiteral("2.75 m"));
    addRow(Text(TextId::Height), height);
    auto* layer = new ui::TextBox();
    layer->setText(tr("Walls, load-bearing"));
    addRow(Text(TextId::Layer), layer);
    auto* bearing = new QCheckBox(Text(TextId::LoadBearing));
    bearing->setChecked(true);
    addRow(Text(TextId::Structure), bearing);
    auto* material = new QPushButton(tr("Masonry ›"));
    material->setObjectName(QStringLiteral("materialPage"));
    material->setAutoDefault(false);
    addRow(Text(TextId::Material), material);
    column->addStretch(1);
    SetContent(body);
    // The click is passed on as a signal. The palette command registers a handler under the same
    // name and opens the page there.
    connect(material, &QPushButton::clicked, this, &WallPropertiesPalette::MaterialPageRequested);

    // Made after the thickness box, since Thickness and SetThickness use m_thickness without a
    // null check. The variant below carries a plain pointer; m_viewModel stays the owner.
    m_viewModel = std::make_unique<WallPropertiesViewModel>(*this);
    SetViewModel(QVariant::fromValue<QObject*>(m_viewModel.get()));

    // The stored thickness comes back on every attach and goes to the registry on every detach.
    connect(this, &WallPropertiesPalette::RegistryPersistenceRequested, this, [this](const QVariant& boxed) {
        const auto args = boxed.value<WpfGuiHelpers::PalettePersistenceRequestArgs>();
        // Failure is silent both ways: without a key nothing is saved, and on loading a missing
        // key or value leaves the box as it is, which is the default if nothing has changed it.
        if (args.IsSaving) {
            if (const auto key = win::RegistryKey::Create(args.FullRegistryPath))
                key->WriteString(QString::fromLatin1(ThicknessValue), m_thickness->text());
        } else if (const auto key = win::RegistryKey::Open(args.FullRegistryPath)) {
            if (const auto stored = key->ReadString(QString::fromLatin1(ThicknessValue)))
                m_thickness->setText(*stored);
        }
    });
}

WallPropertiesPalette::~WallPropertiesPalette() {
    // The key callback captures this palette, so it must leave the registry before the palette is
    // gone.
    SetNativeController(nullptr);
}

QString WallPropertiesPalette::Thickness() const {
    return m_thickness->text();
}

void WallPropertiesPalette::SetThickness(const QString& text) {
    m_thickness->setText(text);
}

void WallPropertiesPalette::SetNativeController(void* controller) {
    auto& registry = WpfGuiHelpers::PaletteKeyDownRegistration::Instance();
    // The registration is filed under the controller, so the old one is removed before
    // m_controller changes. Setting the same controller again therefore leaves one callback, and
    // null just removes it.
    if (m_controller)
        registry.UnregisterCallbackOnKeyDown(static_cast<IKorvaneWpfDialogNativeController*>(m_controller));
    m_controller = controller;
    if (!controller)
        return;
    registry.RegisterCallbackOnKeyDown(static_cast<IKorvaneWpfDialogNativeController*>(controller),
                                       [this](unsigned key) {
                                           // The return value tells whether the key was used: 0
                                           // for other keys, 1 after the reset.
                                           if (key != ResetKey)
                                               return 0;
                                           m_thickness->setText(QString::fromLatin1(DefaultThickness));
                                           return 1;
                                       });
}

// The search looks at captions, not at what the fields hold: with a caption "Thickness", "thick"
// keeps that row, while "240" does not find it. Empty text brings every row back.
void WallPropertiesPalette::Filter(const QString& text) {
    for (const Row& row : m_rows)
        row.widget->setVisible(text.isEmpty() || row.caption.contains(text, Qt::CaseInsensitive));
}

} // namespace Korvane::PaletteExamples
