/*
 * Builds captions and symbol positions from the arguments alone, without stored state. The caption
 * functions choose text ids and resolve them through the caller's `text`, falling back to the
 * nothing-chosen text when there is nothing to show.
 */
#include "controls/buttons/filter_button_rules.h"

#include <QStringList>

namespace KorvaneWpfControls::FilterButtonRules {

QString LayerFilterText(int mode, const QString& configFileName, const TextOf& text) {
    QString shown;
    // Configuration mode without a file name matches neither branch, so like an unknown mode it
    // ends at the fallback.
    if (mode == ConfigurationMode && !configFileName.isEmpty())
        shown = text(LayerConfigurationText) + QStringLiteral(" (") + configFileName + u')';
    else if (mode == AllLayersMode || mode == VisibleLayersMode)
        shown = text(VisibleLayersText);
    return shown.isEmpty() ? text(NothingChosenText) : shown;
}

std::optional<QString> PlanLayerText(int planArt, DocumentState document,
                                     const std::function<QString(int)>& printSetting, const TextOf& text) {
    // A negative kind yields no text at all, which callers can tell apart from the nothing-chosen
    // text.
    if (planArt < 0)
        return std::nullopt;
    QString shown;
    switch (planArt) {
    case 0:
        shown = text(PlanKindZeroText);
        break;
    case 1:
        shown = text(PlanKindOneText);
        break;
    case 2:
        shown = text(PlanKindTwoText);
        break;
    // Kinds from 3 on. A document without array data gets the bare configuration text, and
    // `printSetting` is not called.
    default:
        shown = text(LayerConfigurationText);
        if (document == DocumentState::WithArrayData)
            shown += QStringLiteral(": ") + printSetting(planArt);
        else if (document == DocumentState::None)
            shown += QStringLiteral(": ") + QString::fromUtf16(MissingFileName);
        break;
    }
    return shown.isEmpty() ? text(NothingChosenText) : shown;
}

QString DocumentListText(const QList<int>& drawingFiles, const TextOf& text) {
    if (drawingFiles.isEmpty())
        return text(NothingChosenText);
    QStringList numbers;
    for (int file : drawingFiles)
        numbers.append(QString::number(file));
    return numbers.join(u',');
}

QPoint ResetSymbolPosition(int buttonWidth) {
    // A width of 100 gives x = 100 - 16 - 4 = 80 and y = 4; below 20, x turns negative.
    return {buttonWidth - SymbolSide - SymbolGap, SymbolGap};
}

QPoint SelectLoadedSymbolPosition() {
    return {SymbolGap, SymbolGap};
}

} // namespace KorvaneWpfControls::FilterButtonRules
