/*
 * Lets the user choose a layer, a symbol or a scale. Each entry point first asks the installed
 * responder, which answers in place of a dialog; without one it builds a ListDialog on the GUI
 * thread. The caller's value is the preselected row and is overwritten only after an accepted
 * choice, so cancel or refusal leaves it as it was. The responder is shared by all threads and
 * guarded by a mutex.
 */
#include "include/tevkor/gui_dispatch.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/layer_dialog.h"
#include "include/tevkor/layer_table.h"
#include "include/tevkor/resource_objects.h"
#include "include/tevkor/scales.h"
#include "include/tevkor/symbol_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMutex>
#include <QThread>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr unsigned LayerDialogTitle = 1300903;
constexpr unsigned SymbolDialogTitle = 1300904;
constexpr unsigned ScaleDialogTitle = 1300905;
constexpr std::array<unsigned, 3> TakeFromLayerTexts{1300906, 1300907, 1300908};
// The layers the dialog offers are those of the open document; every document has the sample layers.
constexpr int SampleDocument = 1;

QMutex g_responderLock;
HostChoiceResponder g_responder;

// Returns a copy, so the responder runs without the lock and may itself install another one
// without a deadlock.
HostChoiceResponder Responder() {
    QMutexLocker guard(&g_responderLock);
    return g_responder;
}

// Runs the dialog on the GUI thread and returns its answer; a thread without the GUI thread's service
// gets false.
template <class Show> bool OnGuiThread(Show&& show) {
    // Already on the GUI thread, the dialog is shown directly; there is no need to go through the
    // dispatcher.
    if (QApplication::instance() && QThread::currentThread() == QApplication::instance()->thread())
        return show();
    bool result = false;
    if (IGuiDispatcherService* service = GetGuiDispatcherService())
        service->InvokeSync([&] { result = show(); },
                            boost::source_location("choice dialog", __LINE__, "OnGuiThread"));
    return result;
}

// A list of (text, value) rows with OK and Cancel; the row of `current` is selected first. The chosen
// value, or nothing for cancel.
struct ListDialog {
    // Parent of the list, the layout and the buttons, so the raw pointers below stay valid as long
    // as this object and need no delete.
    QDialog dialog;
    QListWidget* list = nullptr;
    QVBoxLayout* layout = nullptr;

    explicit ListDialog(const QString& title) {
        dialog.setWindowTitle(title);
        dialog.setObjectName(QStringLiteral("HostChoiceDialog"));
        layout = new QVBoxLayout(&dialog);
        list = new QListWidget(&dialog);
        layout->addWidget(list);
    }
    void Add(const QString& text, int value, int current) {
        // Constructing the item with the list as parent also appends it and gives the list
        // ownership.
        auto* row = new QListWidgetItem(text, list);
        row->setData(Qt::UserRole, value);
        // When no row has the current value, none is preselected here.
        if (value == current)
            list->setCurrentItem(row);
    }
    std::optional<int> Run() {
        // The buttons are added only now so that they end up below what the caller put into the
        // layout, such as the check boxes. Each call adds another row of them, so Run is meant for
        // one call per dialog.
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
        layout->addWidget(buttons);
        // OK without a current row, as with an empty list, counts as cancel.
        if (dialog.exec() != QDialog::Accepted || !list->currentItem())
            return std::nullopt;
        return list->currentItem()->data(Qt::UserRole).toInt();
    }
};

bool ShowLayerDialog(ALC_LayerValues_t& values) {
    ListDialog dialog(LanguageTextLine(LayerDialogTitle));
    for (const HostLayerDefinition& layer : HostLayers_Definitions(SampleDocument))
        dialog.Add(QString::fromStdWString(layer.shortName + L"  " + layer.longName), layer.number,
                   values.layerNumber);
    // Index i ties together the flag here, its check box and its text in TakeFromLayerTexts, so
    // the three must keep the same order.
    std::array<std::int32_t*, 3> flags{&values.takePenFromLayer, &values.takeLineTypeFromLayer,
                                       &values.takeColorFromLayer};
    std::array<QCheckBox*, 3> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = new QCheckBox(LanguageTextLine(TakeFromLayerTexts[i]), &dialog.dialog);
        boxes[i]->setChecked(*flags[i] != 0);
        dialog.layout->addWidget(boxes[i]);
    }
    const std::optional<int> layer = dialog.Run();
    if (!layer)
        return false;
    values.layerNumber = *layer;
    // Flags come back normalised: a nonzero value such as 5 shows as checked and returns as 1.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        *flags[i] = boxes[i]->isChecked() ? 1 : 0;
    return true;
}

} // namespace

HostChoiceResponder SetHostChoiceResponder(HostChoiceResponder responder) {
    QMutexLocker guard(&g_responderLock);
    // The swap leaves the previous responder in the parameter, so the caller gets it back and can
    // restore it later.
    std::swap(g_responder, responder);
    return responder;
}

HostChoiceResponder CurrentHostChoiceResponder() {
    return Responder();
}

bool CallLayerEdit(ArrayData* arrayData, ALC_LayerValues_t* values) {
    if (!arrayData || !values)
        return false;
    if (HostChoiceResponder responder = Responder()) {
        // The responder works on this copy through the request's pointer, and the layer answer is
        // read from the copy, not from the request's value. A refusal therefore discards partial
        // changes.
        ALC_LayerValues_t copy = *values;
        HostChoiceRequest request{HostChoiceRequest::Kind::Layer, &copy, copy.layerNumber};
        if (!responder(request))
            return false;
        *values = copy;
        return true;
    }
    ALC_LayerValues_t copy = *values;
    if (!OnGuiThread([&] { return ShowLayerDialog(copy); }))
        return false;
    *values = copy;
    return true;
}

bool ChooseSymbolDialog(int& symbol) {
    if (HostChoiceResponder responder = Responder()) {
        HostChoiceRequest request{HostChoiceRequest::Kind::Symbol, nullptr, symbol};
        if (!responder(request))
            return false;
        symbol = request.value;
        return true;
    }
    // Filled from inside the lambda, because OnGuiThread passes back only a bool. It stays empty
    // on cancel and when the lambda could not run, so that bool need not be looked at.
    std::optional<int> chosen;
    OnGuiThread([&] {
        ListDialog dialog(LanguageTextLine(SymbolDialogTitle));
        for (const PointSymbolStyle& style : GetPointSymbolList(PointSymbolSource::InCoat, 0, 0)) {
            const auto definition = CRUX_Service_PointSymbolResources::GetPointSymbolDefinition(
                style.id, int(PointSymbolDefinitionKind::Description));
            // A symbol without a definition gets an empty map, and so the same fallback as one
            // without a name in the current language: its id as text, for example "12".
            const auto names = definition ? definition->Names() : std::map<std::wstring, std::wstring>();
            const auto name = names.find(CRUX_Service_KorvaneLocalisation::GetLanguage());
            dialog.Add(name == names.end() ? QString::number(style.id)
                                           : QString::fromStdWString(name->second),
                       style.id, symbol);
        }
        chosen = dialog.Run();
        return chosen.has_value();
    });
    if (!chosen)
        return false;
    symbol = *chosen;
    return true;
}

bool ChooseScaleDialog(int& denominator) {
    if (HostChoiceResponder responder = Responder()) {
        HostChoiceRequest request{HostChoiceRequest::Kind::Scale, nullptr, denominator};
        if (!responder(request))
            return false;
        denominator = request.value;
        return true;
    }
    std::optional<int> chosen;
    OnGuiThread([&] {
        ListDialog dialog(LanguageTextLine(ScaleDialogTitle));
        for (int scale : HostScales_List()) {
            // The row shows the formatted scale text but carries the plain number, which is what
            // the caller gets back.
            std::wstring text;
            ConvertMasstabNumberToMasstabString(scale, text, false);
            dialog.Add(QString::fromStdWString(text), scale, denominator);
        }
        chosen = dialog.Run();
        return chosen.has_value();
    });
    if (!chosen)
        return false;
    denominator = *chosen;
    return true;
}
