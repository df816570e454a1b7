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
    // The number of scales in the list.
    static int GetMasstabCount();
};

// The denominators of the scale list, in list order.
TEVKOR_EXPORT std::vector<int> HostScales_List();
