#pragma once

#include "legacy/visitors/ctev_wpf_update_control_visitor.h"

#include <QString>
#include <QVariant>

class QAbstractButton;
class QObject;

namespace KorvaneWpfControls {

class KorvaneImage;

struct CTevWpfUpdateControlVisitor::Private {
    // The copy of the record the innermost running update reads; each update keeps its own on its stack.
    const KORWEN_DlgItemTemplate* item = nullptr;
};

// What the visits of the update visitor share.
namespace UpdateVisits {

// Command bit of a button's tool tip text.
inline constexpr std::uint32_t ToolTipText = 0x1000;

// The record's text as shown content: underscores kept, ampersands turned into access keys.
QString Underscored(const std::wstring& text);
// True for content that is text or nothing, not an element.
bool IsTextOrEmpty(const QVariant& content);
// The picture a button or label shows as its content; null when it shows none.
KorvaneImage* ContentImage(QObject* control);
// The element a button or label shows as its content (a picture, a text block); null when none.
QObject* ContentElement(QObject* control);

} // namespace UpdateVisits

} // namespace KorvaneWpfControls
