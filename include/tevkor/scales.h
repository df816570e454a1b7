#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>
#include <vector>

// The host's drawing scales: the usual building scales, as denominators (100 stands for 1:100).

// The text of a scale: "1:100" for 100; "1:2.5" style for a denominator with a fraction is not made, since
// denominators are whole. `withSpaces` writes "1 : 100". Empty for a denominator of 0 or less.
TEVKOR_EXPORT void ConvertMasstabNumberToMasstabString(int denominator, std::wstring& text, bool withSpaces);

// The host's scale list of its scale combo boxes.
class TEVKOR_EXPORT CTevMasstabComboBox {
public:
    // The denominator at `index` of the list; 0 past its end or for a negative index.
    static double GetMasstabValue(int index);
};

// The denominators of the scale list, in list order.
TEVKOR_EXPORT std::vector<int> HostScales_List();

// The host's scale list of its scale texts ("MAST"): lines of "1:denominator", the denominator and a
// description, built on demand.

// Builds the scale list; 0 when it stands, non-zero when it could not be built.
TEVKOR_EXPORT int MAST_make_liste();
// The number of lines in the scale list; 0 before it is built.
TEVKOR_EXPORT int get_MAST_anzahl_eintraege();
// The denominator of line `index`; 0 outside the list.
TEVKOR_EXPORT double get_MAST_zahlenwerte(int index);
// Field `field` of line `index` (0 the scale text, 1 the denominator, 2 the description) into `text`;
// false outside the list or for an empty field.
TEVKOR_EXPORT bool getSeparatedDataFromScaleTextLine(int index, int field, std::wstring& text);
// The basic scale denominators, the fallback when the list cannot be built.
TEVKOR_EXPORT int get_basicScaleDenominatorsCount();
// The basic denominator at `index`; 0 outside.
TEVKOR_EXPORT double get_basicScaleDenominatorValue(int index);
// Test seam: makes the next builds of the scale list fail (true) or succeed, and forgets the list.
TEVKOR_EXPORT void MAST_SetBuildFailsForTesting(bool fails);
