#include "host/app/unit_menu.h"

#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/unit_settings.h"

#include <QActionGroup>

namespace host {

namespace {

struct UnitChoice {
    const char* text;
    int unit;
};

using namespace Korvane::Formatter;

constexpr UnitChoice LengthChoices[] = {{QT_TR_NOOP("&Millimetres"), LU_Millimeter},
                                        {QT_TR_NOOP("&Centimetres"), LU_Centimeter},
                                        {QT_TR_NOOP("M&etres"), LU_Meter},
                                        {QT_TR_NOOP("&Feet and inches"), LU_FeetInch},
                                        {QT_TR_NOOP("&Inches"), LU_Inch}};
constexpr UnitChoice AngleChoices[] = {{QT_TR_NOOP("&Degrees"), AngleUnit::Degrees},
                                       {QT_TR_NOOP("&Radians"), AngleUnit::Radians},
                                       {QT_TR_NOOP("&Gon"), AngleUnit::Gon}};

// The menu's title in the host's text table.
constexpr unsigned UnitsMenuText = 72000703;

const char* const LengthProperty = "lengthUnits";
const char* const AngleProperty = "angleUnit";

} // namespace

UnitMenu::UnitMenu(QWidget* parent) : QMenu(LanguageTextLine(UnitsMenuText), parent) {
    const HostUnitSettings current = GetHostUnitSettings();
    auto* lengths = new QActionGroup(this);
    for (const UnitChoice& choice : LengthChoices) {
        QAction* action = addAction(tr(choice.text));
        action->setCheckable(true);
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
        QAction* action = addAction(tr(choice.text));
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
