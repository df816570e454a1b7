#pragma once

#include "controls/edit/i_edit_box_validator.h"
#include "include/formloom/formloom_export.h"

#include <QString>

#include <vector>

namespace Korvane::ExternalValidator {

// Checks the distances of an axis grid typed as a list ("1200;3*2400;600"): at most 99 values, each at
// least the minimal axes spacing and below 10000000, read in the current length unit. It rewrites the
// list in the unit's form and explains what was wrong.
class FORMLOOM_EXPORT DistancesValidator : public KorvaneWpfControls::IEditBoxValidator {
public:
    // Why the last check failed.
    enum ErrorType { eOutOfRangeDistances = 0, eOutOfRangeAxes = 1, eIncorectInputString = 2 };

    // The most values a list may hold.
    static constexpr int MaxDistanceCount = 99;
    // Every distance lies below this (in millimetres).
    static constexpr double MaxDistance = 10000000.0;

    explicit DistancesValidator(double minimalAxesSpacing);
    DistancesValidator(const QString& prefixTooltipString, bool isVisibleOriginalTextInTooltip,
                       double minimalAxesSpacing);

    bool Validate(const QVariant& objectToValidate) override;
    // Always false: a list has no property item.
    bool ValidateItem(const QVariant& objectToValidate, const QUuid& propertyItemIdentificator) override;
    // The list written again with five decimals in the current length unit; empty when it does not parse.
    QString GetCorrectText(const QString& stringToCorrect) override;
    // The prefix, with the original text on a second line when asked for.
    QString GetTooltipText() override;
    // The message of the last failure; always true.
    bool GetErrorMessage(QString& title, QString& message) override;
    void SetOriginalContent(const QVariant& originalContent) override;

    // The reason of the last failed check (eOutOfRangeDistances before any).
    ErrorType GetErrorType() const { return m_errorType; }
    // The text as the list is read: blanks and then commas taken off both ends.
    static QString TrimmedList(const QString& text);
    // The reason a list of parsed values fails, or none (-1) when it passes.
    static int CheckDistances(const std::vector<double>& values, double minimalAxesSpacing);

private:
    ErrorType m_errorType = eOutOfRangeDistances;
    QString m_prefixTooltip;
    QString m_originalText;
    bool m_showOriginalInTooltip = false;
    double m_minimalAxesSpacing = 0.0;
};

} // namespace Korvane::ExternalValidator
