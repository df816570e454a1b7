/*
 * Turns what the palette's frame reports into actions on the wall palette, through three commands
 * built in the constructor: one for the dialog bar, one for the start and end of a search, one for
 * the search text. The handlers unpack a QVariant, append a line to the shared report list in
 * order of arrival, and call the palette to filter its rows or to ask for closing. Queries from
 * the bar are told apart from clicks first and leave no report.
 */
#include "host/modules/palette_examples/wall_properties_view_model.h"

#include "bars/palettes/korvane_standard_dialog_bar_adapter_args.h"
#include "bars/palettes/load_save_favorites_request_args.h"
#include "bars/palettes/search_filter_request_args.h"
#include "host/modules/palette_examples/wall_properties_palette.h"
#include "services/localization/localize_extension.h"
#include "services/utilities/relay_command.h"

namespace Korvane::PaletteExamples {

using WpfGuiHelpers::KorvaneStandardDialogBarAdapterArgs;
using BT = KorvaneWpfControls::SDBButtonType;

namespace {
// The caption of the bar's OK button in the host's text table.
constexpr quint32 ApplyText = 72000608;
} // namespace

WallPropertiesViewModel::WallPropertiesViewModel(WallPropertiesPalette& palette) : m_palette(palette) {
    m_buttons = std::make_shared<WpfGuiHelpers::RelayCommand<QVariant>>([this](const QVariant& boxed) {
        auto* args = boxed.value<KorvaneStandardDialogBarAdapterArgs*>();
        if (!args)
            return;
        // One command serves both queries and clicks; a non-null output pointer marks a query. Two
        // outputs are written here, so ButtonsToRename must be set whenever ButtonsToMakeVisible
        // is.
        if (args->ButtonsToMakeVisible) {
            *args->ButtonsToMakeVisible = {BT::eAR_STD_IN_BUTTON, BT::eAR_STD_OUT_BUTTON, BT::eOK_BUTTON,
                                           BT::eCANCEL_BUTTON};
            (*args->ButtonsToRename)[BT::eOK_BUTTON] =
                WpfGuiHelpers::LocalizeExtension::GetKorvplotText(ApplyText);
            return;
        }
        // Questions about disabling or focus are left unanswered; returning here keeps them from
        // being logged as clicks.
        if (args->ButtonsToMakeDisabled || args->SettingButtonToMakeFocused)
            return;
        const int type = int(args->ClickedButton);
        // A favourites request comes with extra arguments, so it is sorted out before the plain
        // clicks; otherwise it would be logged as one.
        if (args->AdditionalEventArgs.canConvert<WpfGuiHelpers::LoadSaveFavoritesRequestArgs>()) {
            const auto file = args->AdditionalEventArgs.value<WpfGuiHelpers::LoadSaveFavoritesRequestArgs>();
            m_reports.append(QStringLiteral("%1 %2 %3")
                                 .arg(file.IsSaveRequired ? QStringLiteral("favourites out")
                                                          : QStringLiteral("favourites in"),
                                      file.FilePath, QString::number(file.FileFilterIndex)));
            return;
        }
        m_reports.append(QStringLiteral("click %1").arg(type));
        if (args->ClickedButton == BT::eOK_BUTTON || args->ClickedButton == BT::eCANCEL_BUTTON)
            m_palette.RaiseCloseRequest();
    });
    m_search = std::make_shared<WpfGuiHelpers::RelayCommand<QVariant>>([this](const QVariant& start) {
        m_reports.append(start.toBool() ? QStringLiteral("search starts") : QStringLiteral("search ends"));
        // Ending the search filters with an empty text, which brings all rows back.
        if (!start.toBool())
            m_palette.Filter(QString());
    });
    m_filter = std::make_shared<WpfGuiHelpers::RelayCommand<QVariant>>([this](const QVariant& boxed) {
        const auto request = boxed.value<WpfGuiHelpers::SearchFilterRequestArgs>();
        m_reports.append(QStringLiteral("search \"%1\"").arg(request.SearchString));
        m_palette.Filter(request.SearchString);
    });
}

WallPropertiesViewModel::~WallPropertiesViewModel() = default;

} // namespace Korvane::PaletteExamples
