#pragma once

#include "platform/ui/command.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace Korvane::PaletteExamples {

class WallPropertiesPalette;

// The wall palette's view model: the dialog bar's buttons, the search, and whether the palette is in front.
class WallPropertiesViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<ui::ICommand> DialogBarButtonsQueryCommand READ DialogBarButtonsQueryCommand)
    Q_PROPERTY(std::shared_ptr<ui::ICommand> SearchCommand READ SearchCommand)
    Q_PROPERTY(std::shared_ptr<ui::ICommand> SearchFilteringCommand READ SearchFilteringCommand)
    Q_PROPERTY(bool IsForegroundPalette MEMBER m_foreground)
public:
    explicit WallPropertiesViewModel(WallPropertiesPalette& palette);
    ~WallPropertiesViewModel() override;

    std::shared_ptr<ui::ICommand> DialogBarButtonsQueryCommand() const { return m_buttons; }
    std::shared_ptr<ui::ICommand> SearchCommand() const { return m_search; }
    std::shared_ptr<ui::ICommand> SearchFilteringCommand() const { return m_filter; }
    // What the dialog bar and the search reported, oldest first ("click 103", "favourites out C:\a.fav 2").
    const QStringList& Reports() const { return m_reports; }

private:
    WallPropertiesPalette& m_palette;
    std::shared_ptr<ui::ICommand> m_buttons, m_search, m_filter;
    bool m_foreground = false;
    QStringList m_reports;
};

} // namespace Korvane::PaletteExamples
