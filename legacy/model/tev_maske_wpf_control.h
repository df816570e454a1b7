#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_types.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace KorvaneWpfControls {

class ITevMaskeWpfVisitor;

// What every control that can stand in a legacy mask offers legacy conversion. The mask window, its
// queries and its action records reach controls only through this; the control library implements it.
class FORMLOOM_EXPORT ITevMaskeWpfControl {
public:
    virtual ~ITevMaskeWpfControl();

    // Calls the visitor's visit for the control's own class; controls that take no visitor do nothing.
    virtual void accept(ITevMaskeWpfVisitor& visitor) = 0;
    // The control's current text, as the item-text query and the action records report it.
    virtual QString GetText() const = 0;
    // The legacy type number of the control.
    virtual KorWEN_TypeItem GetKorvaneType() const = 0;

    // The dialog manager's item queries for what only the control's own kind knows (list indices, edit
    // values, combo selections). Nothing (the default) lets the manager give the neutral answer.
    // The value of `valueType` (legacy value bits).
    virtual std::optional<double> GetItemValue(std::uint32_t valueType) const;
    // The text of `valueType` beyond the common ones the manager reads from the model.
    virtual std::optional<QString> GetItemText(std::uint32_t valueType) const;
    // Status 1: the selected index; status 2: whether entry `number` is selected.
    virtual std::optional<int> GetDboxIndex(int status, int number) const;
    // A command of native code (legacy message number) and its result.
    virtual std::optional<int> SendItemMessage(int message, int parameter);
};

} // namespace KorvaneWpfControls
