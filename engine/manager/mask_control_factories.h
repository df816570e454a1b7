#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_types.h"

class KORWEN_DlgItemTemplate;
class QWidget;

namespace KorvaneWpfControls {

// Makes the bare control of one item record (the creation visitor sets it up); the caller owns it.
using MaskControlFactory = QWidget* (*)(const KORWEN_DlgItemTemplate& item);

// The control factory for a legacy item type, looked up in one table; null for types without a control.
FORMLOOM_EXPORT MaskControlFactory MaskControlFactoryFor(KorWEN_TypeItem type);

} // namespace KorvaneWpfControls
