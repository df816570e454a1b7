#pragma once

#include "include/formloom/formloom_export.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

// The texts and placements of the filter and selection buttons, as pure functions. Texts come through
// `text`, the host's localized text of a text id.
namespace KorvaneWpfControls::FilterButtonRules {

using TextOf = std::function<QString(int textId)>;

// Text ids the buttons show.
inline constexpr int NothingChosenText = 3100285;
inline constexpr int LayerConfigurationText = 2100210;
inline constexpr int VisibleLayersText = 100325;
inline constexpr int PlanKindZeroText = 900365;
inline constexpr int PlanKindOneText = 900363;
inline constexpr int PlanKindTwoText = 900364;
// What a plan-layer button shows for a print-setting file it cannot ask for without a document.
inline constexpr char16_t MissingFileName[] = u"filename missing";

// The visibility modes of a layer filter that the texts tell apart.
inline constexpr int ConfigurationMode = 1;
inline constexpr int AllLayersMode = 0;
inline constexpr int VisibleLayersMode = 3;

// The layer filter's text: the configuration with its file, the visible layers, or nothing chosen.
FORMLOOM_EXPORT QString LayerFilterText(int mode, const QString& configFileName, const TextOf& text);

// What the plan-layer button knows of its document when it builds its text.
enum class DocumentState { None, WithoutArrayData, WithArrayData };
// The plan-layer button's text; nullopt for a negative plan kind. `printSetting` gives the layer
// print-setting file of a plan kind from 3 on, asked only with array data.
FORMLOOM_EXPORT std::optional<QString> PlanLayerText(int planArt, DocumentState document,
                                                     const std::function<QString(int planArt)>& printSetting,
                                                     const TextOf& text);

// The drawing-file filter's text: the numbers joined by ",", or nothing chosen.
FORMLOOM_EXPORT QString DocumentListText(const QList<int>& drawingFiles, const TextOf& text);

// Side and gap of the corner symbols.
inline constexpr int SymbolSide = 16;
inline constexpr int SymbolGap = 4;
// Where the reset symbol stands (top right) and the select-loaded symbol (top left) on a button.
FORMLOOM_EXPORT QPoint ResetSymbolPosition(int buttonWidth);
FORMLOOM_EXPORT QPoint SelectLoadedSymbolPosition();

} // namespace KorvaneWpfControls::FilterButtonRules
