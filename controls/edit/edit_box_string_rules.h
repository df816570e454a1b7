#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

namespace KorvaneWpfControls::EditBoxStringRules {

// The nine characters no file name may hold: < > : " / \ | ? *.
const QString& IllegalFileNameCharacters();

// Whether the text holds one of the nine characters or a control character.
FORMLOOM_EXPORT bool HasIllegalFileNameCharacter(const QString& text);
// Whether the text holds one of the nine characters (the string box's file-name rule).
bool HasNineIllegalCharacters(const QString& text);

// Whether the text is an absolute path: a drive ("C:\"), a share ("\\"), or a "/" path, followed by
// segments each optionally ended by one separator. Drive and share paths take the letters, digits, blanks
// and `~!@#$%^&()+=;,'{}[]-._ in their segments; a "/" path takes any printable character. One linear
// scan.
FORMLOOM_EXPORT bool IsValidPath(const QString& text);

// The string box's own illegal characters: the set "-" refuses only a text that is exactly "-"; any other
// set refuses a text holding one of its characters. A blank set refuses nothing.
FORMLOOM_EXPORT bool HasIllegalCharacters(const QString& text, const QString& illegalCharacters);

// Whether a text over the length limit still passes: it carries mark-up that the host expands.
FORMLOOM_EXPORT bool IsMarkupText(const QString& text);

// Whether the text counts as empty under a minimum length: empty or blanks only.
bool IsBlank(const QString& text);

} // namespace KorvaneWpfControls::EditBoxStringRules
