/*
 * Builds the bar's button tables from three constant row lists and answers lookups in them. The
 * constructor runs Records twice per side, once for each icon set, so the two tables of a side can
 * differ in length and order. Find searches what Table returns, and SetValue changes the same
 * shared records, so later lookups see the new value.
 */
#include "bars/dialog_bar/dialog_bar_layout_tables.h"

namespace KorvaneWpfControls {

namespace {

constexpr int FirstIconValue = 100;
constexpr int LastIconValue = 99999;
constexpr int FirstTextValue = 100000;

// Default set; the snow-white set differs where given.
struct Row {
    std::int16_t id;
    std::int32_t value;
    // 0 leaves the row out of the snow-white table.
    std::int32_t snowWhite;
};

const std::vector<Row> RightRows{
    {162, 140, 140},         {133, 10488, 17030},     {130, 10488, 17030},     {127, 100182, 100182},
    {108, 1400544, 1400544}, {107, 1400543, 1400543}, {121, 1400557, 1400557}, {115, 1400551, 1400551},
    {109, 1400545, 1400545}, {123, 1400559, 1400559}, {98, 601248, 601248},    {97, 601247, 601247},
    {145, 301240, 301240},   {146, 301280, 301280},   {117, 1400553, 1400553}, {142, 300024, 300024},
    {103, 1400539, 1400539}, {104, 1400540, 1400540}, {129, 3100091, 3100091}, {95, 3100089, 3100089},
    {96, 1400540, 1400540},  {700, 700309, 700309},
};

const std::vector<Row> LeftRows{
    {106, 10642, 17036}, {124, 10572, 17032}, {112, 10574, 17034}, {111, 11170, 17028}, {118, 14564, 17026},
    {126, 15744, 17042}, {147, -1, -1},       {114, 10186, 17040}, {113, 10052, 17038}, {159, 140, 140},
    {160, 140, 140},     {132, 17244, 17244}, {134, 17246, 17246}, {133, 17030, 0},
};

const std::vector<Row> ToggleRows{{161, 140, 140}};

std::vector<Mask_Button_Text_t> Records(const std::vector<Row>& rows, bool snowWhite) {
    std::vector<Mask_Button_Text_t> records;
    for (const Row& r : rows) {
        // The snow-white left table has no record for 133.
        if (snowWhite && r.snowWhite == 0)
            continue;
        records.push_back({r.id, snowWhite ? r.snowWhite : r.value});
    }
    // On the right, 162, 133, 130, 127 becomes 162, 130, 133, 127. The left and toggle rows have
    // no 130 and stay as they are.
    if (snowWhite) {
        // That set lists 130 before 133 on the right.
        for (std::size_t i = 0; i + 1 < records.size(); ++i)
            if (records[i].id == 133 && records[i + 1].id == 130)
                std::swap(records[i], records[i + 1]);
    }
    return records;
}

int Index(DialogBarLayoutTables::Side side) {
    return int(side);
}

} // namespace

DialogBarLayoutTables& DialogBarLayoutTables::Instance() {
    static DialogBarLayoutTables tables;
    return tables;
}

DialogBarLayoutTables::DialogBarLayoutTables() {
    // The order must match the Side enumerators, since Index uses their numbers as the first
    // subscript.
    const std::vector<Row>* rows[] = {&LeftRows, &ToggleRows, &RightRows};
    for (int side = 0; side < 3; ++side) {
        m_tables[side][0] = Records(*rows[side], false);
        m_tables[side][1] = Records(*rows[side], true);
    }
}

const std::vector<Mask_Button_Text_t>& DialogBarLayoutTables::Table(Side side, IconsSetType set) const {
    return m_tables[Index(side)][set == IconsSetType::SnowWhite ? 1 : 0];
}

const Mask_Button_Text_t* DialogBarLayoutTables::Find(Side side, IconsSetType set, int id) const {
    // The result points into the shared table. The tables keep their size after construction, so
    // the pointer stays valid and shows later SetValue writes.
    for (const Mask_Button_Text_t& r : Table(side, set))
        if (r.id == id)
            return &r;
    return nullptr;
}

void DialogBarLayoutTables::SetValue(Side side, int id, int value) {
    for (auto& table : m_tables[Index(side)])
        for (Mask_Button_Text_t& r : table)
            if (r.id == id)
                r.value = value;
}

bool DialogBarLayoutTables::isKorvaneIconNumber(int value) {
    // 140 is an icon value; 99999 is the last one, and 100000 is already text. -1 is neither.
    return value >= FirstIconValue && value <= LastIconValue;
}

bool DialogBarLayoutTables::IsTextValue(int value) {
    return value >= FirstTextValue;
}

} // namespace KorvaneWpfControls
