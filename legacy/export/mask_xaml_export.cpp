#include "legacy/export/mask_xaml_export.h"

#include "legacy/export/ctev_wpf_maske_code_generator.h"
#include "legacy/export/introduce_persistence_for_dialog.h"
#include "legacy/export/post_process_saved_xaml_output.h"
#include "legacy/export/serialize_localized_content_visitor.h"

#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/korvane_button.h"
#include "controls/grid/korvane_grid_control.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/pictures/korvane_image.h"
#include "controls/sliders/korvane_scroll_bar.h"
#include "controls/sliders/korvane_slider.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/wpf_dialog_id.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "legacy/visitors/ctev_wpf_init_control_visitor.h"

#include "platform/markup/xaml_writer.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/window.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>

#include <exception>
#include <vector>

namespace KorvaneWpfControls {

namespace {

using Visitor = SerializeLocalizedContentVisitor;

const QString ConversionOutputFolder = QStringLiteral("XamlConversionOutput");
// The title of a mask is the first line of its title text.
constexpr int TitleSelectedLine = 1;

void CollectDescendants(ui::FrameworkElement& element, std::vector<ui::FrameworkElement*>& out) {
    for (ui::FrameworkElement* child : element.LogicalChildren()) {
        out.push_back(child);
        CollectDescendants(*child, out);
    }
}

// Whether a relative path stays below the folder it is appended to.
bool StaysInside(const QString& relative) {
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList parts = relative.split(separators);
    return !relative.contains(QLatin1Char(':')) &&
           std::none_of(parts.begin(), parts.end(),
                        [](const QString& p) { return p == QLatin1String(".."); });
}

// What the classes of a mask declare as not to be written (frame-button kinds, XAML shorthands, the
// pictures of drawn images, ...).
template <class T>
bool AskClass(const QObject& object, const ui::DependencyProperty& property, bool& answer) {
    const auto* typed = qobject_cast<const T*>(&object);
    if (typed)
        answer = typed->ShouldSerializeProperty(property);
    return typed != nullptr;
}

bool ShouldSerialize(const QObject& object, const ui::DependencyProperty& property) {
    bool answer = true;
    AskClass<CTevMaskeWpfWindow>(object, property, answer) ||
        AskClass<KorvaneButton>(object, property, answer) ||
        AskClass<KorvaneImage>(object, property, answer) ||
        AskClass<KorvaneGridControl>(object, property, answer) ||
        AskClass<KorvaneStandardDialogBar>(object, property, answer) ||
        AskClass<KorvaneAdaptiveListBox>(object, property, answer) ||
        AskClass<KorvaneSlider>(object, property, answer) ||
        AskClass<KorvaneScrollBar>(object, property, answer);
    return answer;
}

// The export's changes to the live window: markers in place of the texts and the title, tool-tip
// placeholders in place of the tool tips. The window gets everything back when the object goes, on every
// way out of the export.
class LiveWindowSwap {
public:
    LiveWindowSwap(CTevMaskeWpfWindow& window, bool localize) : m_window(&window), m_localize(localize) {}

    // Apart from the constructor, so that a failure half-way still puts back what was changed.
    void Apply() {
        CTevMaskeWpfWindow& window = *m_window;
        std::vector<ui::FrameworkElement*> descendants;
        CollectDescendants(window, descendants);
        for (ui::FrameworkElement* element : descendants) {
            QObject* self = element->Self();
            if (!self)
                continue;
            if (const QString marker = CTevWpfInitControlVisitor::ToolTipMarker(self); !marker.isEmpty()) {
                const bool local = element->HasLocalValue(ui::FrameworkElement::ToolTipProperty);
                m_toolTips.push_back(
                    {self, element, local, element->GetValue(ui::FrameworkElement::ToolTipProperty)});
                element->SetValue(ui::FrameworkElement::ToolTipProperty, marker);
            }
            if (auto* control = dynamic_cast<ITevMaskeWpfControl*>(self); control && m_localize)
                m_controls.push_back({self, control});
        }
        if (!m_localize)
            return;
        for (const auto& [guard, control] : m_controls)
            Visitor::instance().GenerateMarkupStringFromTextID(control, m_recorded);
        m_title = window.GetValue(ui::Window::TitleProperty);
        m_titleTaken = true;
        window.SetValue(ui::Window::TitleProperty,
                        Visitor::GetMarkupStringFromTextID(window.GetTitleTextId(), m_title,
                                                           Visitor::XamlSyntaxToUse_t::UseXamlPropertySyntax,
                                                           TitleSelectedLine));
    }

    ~LiveWindowSwap() {
        try {
            Restore();
        } catch (const std::exception& e) {
            qDebug().noquote() << "The mask's texts could not all be put back after its export:" << e.what();
        }
    }
    LiveWindowSwap(const LiveWindowSwap&) = delete;
    LiveWindowSwap& operator=(const LiveWindowSwap&) = delete;

private:
    struct ToolTip {
        QPointer<QObject> guard;
        ui::FrameworkElement* element;
        bool local;
        QVariant value;
    };
    struct Control {
        QPointer<QObject> guard;
        ITevMaskeWpfControl* control;
    };

    void Restore() {
        for (const ToolTip& t : m_toolTips) {
            if (!t.guard)
                continue;
            if (t.local)
                t.element->SetValue(ui::FrameworkElement::ToolTipProperty, t.value);
            else
                t.element->ClearValue(ui::FrameworkElement::ToolTipProperty);
        }
        if (!m_localize || !m_window)
            return;
        for (const auto& [guard, control] : m_controls) {
            if (guard)
                Visitor::instance().GenerateLocalizedStringFromTextID(control, m_recorded);
        }
        if (m_titleTaken)
            m_window->SetValue(ui::Window::TitleProperty,
                               Visitor::GetLocalizedStringFromTextID(m_window->GetTitleTextId(), m_title));
    }

    QPointer<CTevMaskeWpfWindow> m_window;
    const bool m_localize;
    std::vector<ToolTip> m_toolTips;
    std::vector<Control> m_controls;
    Visitor::RecordedTexts m_recorded;
    QString m_title;
    bool m_titleTaken = false;
};

} // namespace

QString MaskXamlExport::TargetPath(const QString& privateFolder, const Mapping& mapping, int tb, int folge) {
    if (privateFolder.isEmpty())
        return {};
    QString folder = privateFolder;
    if (!folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('\\');
    if (mapping.relativeXamlPath.isEmpty() || mapping.sourceFolder.isEmpty() ||
        mapping.assemblyName.isEmpty())
        return QStringLiteral("%1maske_d(%2)_t(%3)_f(%4).xaml")
            .arg(folder)
            .arg(TevWpfMaskeDateiNumber)
            .arg(tb)
            .arg(folge);
    const QString relative = QStringLiteral("%1\\%2\\%3")
                                 .arg(mapping.sourceFolder, mapping.assemblyName, mapping.relativeXamlPath);
    if (!StaysInside(relative))
        return {};
    return folder + ConversionOutputFolder + QLatin1Char('\\') + relative;
}

MaskXamlExport::Result MaskXamlExport::Export(CTevMaskeWpfWindow* window, const Mapping& mapping,
                                              const QString& privateFolder) {
    if (!window)
        return {};
    Result result;
    result.path = TargetPath(privateFolder, mapping, window->GetTevMaskenTb(), window->GetTevMaskenFolge());
    if (result.path.isEmpty()) {
        qDebug().noquote() << "The mask" << window->GetTevMaskenTb() << window->GetTevMaskenFolge()
                           << "is not exported: its file" << mapping.relativeXamlPath
                           << "has no place in the conversion output";
        return result;
    }
    {
        LiveWindowSwap swap(*window, window->GetTevMaskenDatei() == TevWpfMaskeDateiNumber);
        swap.Apply();
        introducePersistenceForDialog(window, mapping.sourceFolder, mapping.assemblyName,
                                      mapping.relativeXamlPath);
        QString xaml;
        try {
            xaml = markup::XamlWriter::Save(window, ShouldSerialize);
        } catch (const std::exception& e) {
            qDebug().noquote() << "The mask" << result.path << "could not be written as XAML:" << e.what();
        }
        // Without a text the previous file stays as it was: cleaning it again would spoil it.
        if (!xaml.isEmpty())
            result.written = PostProcessSavedXamlOutput::ProcessText(result.path, xaml,
                                                                     mapping.compiledClassWithNamespace);
    }
    CTevWpfMaskeCodeGenerator::instance().GenerateCodeOfWpfWindow(window, result.path,
                                                                  mapping.compiledClassWithNamespace);
    return result;
}

} // namespace KorvaneWpfControls
