/*
 * Maps what is wrong with a box's content, or what its tool tip describes, to host text numbers,
 * and builds the parameter string for such a text. The boundary kind matters only for the Range
 * situation, where a table supplies the numbers. KindShowsLimits tells which kinds name their
 * limits, and the Parameters overloads write the values with control characters as separators.
 */
#include "controls/edit/edit_box_message_rules.h"

namespace KorvaneWpfControls::EditBoxMessageRules {

namespace {

using Kind = E::BoundaryRestrictionTypeEnum;

struct RangeRow {
    Kind kind;
    int toolTip;
    int messageBox;
};
constexpr RangeRow RangeRows[] = {
    {Kind::BRT_Default, 1401093, 1400402},           {Kind::BRT_EqualMinMax, 1401093, 1400402},
    {Kind::BRT_AbsDefault, 1401093, 1400402},        {Kind::BRT_DefaultOpenOpen, 1401145, 1401145},
    {Kind::BRT_DefaultOpenClosed, 1401146, 1401146}, {Kind::BRT_DefaultClosedOpen, 1401147, 1401147},
    {Kind::BRT_ZeroAndPositives, 1401098, 1401102},  {Kind::BRT_GreatThanZero, 1401099, 1401103},
    {Kind::BRT_ZeroAndNegatives, 1401100, 1401104},  {Kind::BRT_LessThanZero, 1401101, 1401105},
};

} // namespace

Numbers NumbersFor(Situation situation, Kind kind) {
    switch (situation) {
    case Situation::StringLength:
        return {1401092, 1401092, 1401091};
    case Situation::StringLengthWithMinimum:
        return {1401158, 1401159, 1401159};
    case Situation::FileNameLength:
        return {1401092, 1401092, 0};
    case Situation::Range:
        // Both tool tips share one number here: BRT_Default gives 1401093, 1401093 and 1400402.
        for (const RangeRow& row : RangeRows) {
            if (row.kind == kind)
                return {row.toolTip, row.toolTip, row.messageBox};
        }
        // A kind without a row, such as BRT_Undefined, gets zeros, which mean no text.
        return {};
    case Situation::DateRange:
        return {1401096, 3000061, 1401097};
    case Situation::IncorrectInt:
        return {1401095, 1401095, 401174};
    case Situation::IncorrectDouble:
        return {1401094, 1401094, 401174};
    case Situation::IncorrectDate:
        return {3000061, 3000061, 3000061};
    case Situation::IncorrectVector:
        return {0, 0, 3300080};
    case Situation::IllegalCharacters:
        return {0, 0, 400248};
    case Situation::None:
        break;
    }
    // Situation::None arrives here and gets no texts.
    return {};
}

bool KindShowsLimits(Kind kind) {
    return kind == Kind::BRT_Default || kind == Kind::BRT_EqualMinMax || kind == Kind::BRT_AbsDefault ||
           kind == Kind::BRT_DefaultOpenOpen || kind == Kind::BRT_DefaultOpenClosed ||
           kind == Kind::BRT_DefaultClosedOpen;
}

QString Parameters(const QString& first, const QString& second, bool absolute, bool forMessageBox) {
    const QChar end(ParameterEnd);
    // Both arms are made QString because, with Qt's string builder switched on, the two
    // concatenations would have different types.
    QString text = absolute ? QString(QLatin1Char('|') + first + end + second + QLatin1Char('|') + end)
                            : QString(first + end + second + end);
    // For 1 and 5 a message box gets "1<30>5<30><31><31>", a tool tip the same without the last
    // two characters.
    if (forMessageBox)
        text += QString(2, QChar(EmptyParameter));
    return text;
}

QString Parameters(const QString& only, bool forMessageBox) {
    QString text = only + QChar(ParameterEnd);
    if (forMessageBox)
        text += QChar(EmptyParameter);
    return text;
}

} // namespace KorvaneWpfControls::EditBoxMessageRules
