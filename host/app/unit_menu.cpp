/*
 * Builds a menu of two independent unit choices from two tables that pair a text number with a
 * unit. Each entry stores its unit in a dynamic property, and the lookup methods find entries
 * through that property. Choosing an entry calls the host's setter, and UnitsChanged follows only
 * if the setter returns true.
 */
#include "host/app/unit_menu.h"

#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/unit_settings.h"

#include <QActionGroup>

namespace host {

namespace {

// A menu entry: its host text and the unit it chooses.
struct UnitChoice {
    unsigned text;
    int unit;
};

using namespace Korvane::Formatter;

constexpr UnitChoice LengthChoices[] = {{72000731, LU_Millimeter},
                                        {72000732, LU_Centimeter},
                                        {72000733, LU_Meter},
                                        {72000734, LU_FeetInch},
                                        {72000735, LU_Inch}};
constexpr UnitChoice AngleChoices[] = {
    {72000736, AngleUnit::Degrees}, {72000737, AngleUnit::Radians}, {72000738, AngleUnit::Gon}};

// The menu's title in the host's text table.
constexpr unsigned UnitsMenuText = 72000703;

// The two groups use different property names, so a length unit and an angle unit with the same
// number cannot be confused.
const char* const LengthProperty = "lengthUnits";
const char* const AngleProperty = "angleUnit";

} // namespace

UnitMenu::UnitMenu(QWidget* parent) : QMenu(LanguageTextLine(UnitsMenuText), parent) {
    const HostUnitSettings current = GetHostUnitSettings();
    // An action group is exclusive by default: checking one length unchecks the others. The angles
    // need a group of their own, or choosing an angle would clear the length.
    auto* lengths = new QActionGroup(this);
    for (const UnitChoice& choice : LengthChoices) {
        QAction* action = addAction(LanguageTextLine(choice.text));
        action->setCheckable(true);
        // setChecked does not emit triggered, so marking the current unit here does not call the
        // setter.
        action->setChecked(current.lengthUnits == choice.unit);
        action->setProperty(LengthProperty, choice.unit);
        lengths->addAction(action);
        connect(action, &QAction::triggered, this, [this, unit = choice.unit] {
            if (SetHostLengthUnits(unit))
                Q_EMIT UnitsChanged();
        });
    }
    addSeparator();
    auto* angles = new QActionGroup(this);
    for (const UnitChoice& choice : AngleChoices) {
        QAction* action = addAction(LanguageTextLine(choice.text));
        action->setCheckable(true);
        action->setChecked(current.angleUnit == choice.unit);
        action->setProperty(AngleProperty, choice.unit);
        angles->addAction(action);
        connect(action, &QAction::triggered, this, [this, unit = choice.unit] {
            if (SetHostAngleUnit(unit))
                Q_EMIT UnitsChanged();
        });
    }
}

QAction* UnitMenu::LengthAction(int lengthUnits) const {
    // The list also holds the separator and the angle entries, which lack this property. Without
    // the isValid test their missing value would read as 0 and could match a unit numbered 0.
    for (QAction* action : actions())
        if (action->property(LengthProperty).isValid() &&
            action->property(LengthProperty).toInt() == lengthUnits)
            return action;
    return nullptr;
}

QAction* UnitMenu::AngleAction(int angleUnit) const {
    for (QAction* action : actions())
        if (action->property(AngleProperty).isValid() && action->property(AngleProperty).toInt() == angleUnit)
            return action;
    return nullptr;
}

} // namespace host
