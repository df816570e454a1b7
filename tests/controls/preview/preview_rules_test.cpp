// The rules of the data preview and the host's projections of the sample building, as tables.
#include "controls/preview/uni_data_view_rules.h"
#include "include/tevkor/model_drawing.h"
#include "tests/fixture/test_fixture.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace KorvaneWpfControls;
namespace R = UniDataViewRules;
using Type = UniDataViewType;

class PreviewRulesTest : public formloom::test::FormloomTest {};

TEST_F(PreviewRulesTest, ViewNumbersGiveDirectionAndViewType) {
    struct Case {
        int value;
        UniDataViewChoice fromInt;
    };
    const Case cases[] = {
        {-3, {-3, Type::WireFrame}}, {-2, {-2, Type::WireFrame}}, {-1, {0, Type::WireFrame}},
        {0, {0, Type::WireFrame}},   {4, {4, Type::WireFrame}},   {8, {8, Type::WireFrame}},
        {9, {9, Type::Animation}},   {10, {0, Type::WireFrame}},  {-4, {0, Type::WireFrame}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::ViewFromInt(c.value), c.fromInt) << c.value;
    // The host's view names the 3D view by 9; other numbers keep the view type.
    EXPECT_EQ(R::ViewFromIProjType(9, {2, Type::WireFrame}), (UniDataViewChoice{7, Type::Animation}));
    EXPECT_EQ(R::ViewFromIProjType(3, {2, Type::Hidden}), (UniDataViewChoice{3, Type::Hidden}));
    EXPECT_EQ(R::IProjTypeFromProjection({5, Type::WireFrame}), 5);
    EXPECT_EQ(R::IProjTypeFromProjection({5, Type::Hidden}), 9);
}

TEST_F(PreviewRulesTest, WheelIconsAndToolbarStatuses) {
    const std::pair<int, int> icons[] = {{-3, 18035}, {-2, 18029}, {1, 18021}, {2, 18023},
                                         {3, 18037},  {5, 18027},  {6, 18025}, {7, 18031},
                                         {8, 18033},  {0, 17759},  {4, 17759}, {9, 17759}};
    for (const auto& [direction, icon] : icons)
        EXPECT_EQ(R::getWheelProjectionIconID(direction), icon) << direction;
    using E = R::ToolbarStatusEffect;
    struct Case {
        int status, type;
        E effect;
    };
    const Case cases[] = {{-3, 0, E::Direction},   {0, 0, E::Direction}, {8, 0, E::Direction},
                          {4, 0, E::None},         {9, 0, E::None},      {10, 0, E::PopupOpened},
                          {11, 0, E::PopupClosed}, {12, 2, E::ZoomAll},  {12, 1, E::None},
                          {14, 0, E::ViewType},    {13, 0, E::None},     {-1, 0, E::None}};
    for (const Case& c : cases)
        EXPECT_EQ(R::ToolbarStatusOf(c.status, c.type), c.effect) << c.status << "/" << c.type;
}

TEST_F(PreviewRulesTest, StoredViewSettingsReadBackAndDamagedTextsAreRefused) {
    const R::HostedViewSettings settings{{-12000.5, 3.25e-3, 7000, 4000, 3000, 1500}, 2, 7};
    const QString text = R::FormatPersistenceSettings(settings);
    EXPECT_EQ(R::ParsePersistenceSettings(text), settings) << text.toStdString();
    const char* damaged[] = {
        "1|2|3|4|5|6|1",     // seven fields
        "1|2|3|4|5|6|1|2|3", // nine
        "1|2|x|4|5|6|1|2",   // not a number
        "1|2|3,5|4|5|6|1|2", // a German decimal mark
        "1|2|nan|4|5|6|1|2", // not finite
        "1|2|inf|4|5|6|1|2",
        "1|2|3|4|5|6|-1|2",          // a render type below 0
        "1|2|3|4|5|6|1|99999999999", // a projection no int holds
        "1|2|3|4|5|6|1.5|2",         // a render type that is no whole number
        "",
    };
    for (const char* d : damaged)
        EXPECT_FALSE(R::ParsePersistenceSettings(QString::fromLatin1(d))) << d;
    const auto zeros = R::ParsePersistenceSettings(QStringLiteral("0|0|0|0|0|0|0|0"));
    ASSERT_TRUE(zeros);
    EXPECT_FALSE(zeros->AnyNonZero());
}

// The bounds of a drawing and the ridge of the roof (the fifth edge of element 6).
struct Drawing {
    QRectF bounds;
    ModelLine2D ridge;
};

Drawing DrawingOf(int projection) {
    constexpr int kRoof = 6;
    constexpr int kRidgeEdge = 4;
    const std::vector<ModelLine2D> lines = GE_ProjectData(1, 9, projection, 200, 150, 0.9);
    Drawing d;
    int roofEdge = 0;
    for (const ModelLine2D& l : lines) {
        d.bounds = d.bounds.united(QRectF(QPointF(std::min(l.x1, l.x2), std::min(l.y1, l.y2)),
                                          QPointF(std::max(l.x1, l.x2), std::max(l.y1, l.y2))));
        if (l.element == kRoof && roofEdge++ == kRidgeEdge)
            d.ridge = l;
    }
    return d;
}

TEST_F(PreviewRulesTest, EveryProjectionDrawsTheBuildingFromItsOwnSide) {
    enum Ridge { Horizontal, Point, Slanted };
    struct Case {
        int projection;
        double aspect; // width / height of the whole drawing
        Ridge ridge;
        double ridgeY; // where a level ridge lies, as a share of the height from the top; <0: not checked
    };
    // Plan: 8 m by 6 m (the openings stand a millimetre proud), ridge across the middle. Elevations: the
    // slab's underside to the ridge, 5.05 m high.
    const Case cases[] = {
        {HostProjection::Plan, 8001.0 / 6001.0, Horizontal, 0.5},
        {HostProjection::Front, 8001.0 / 5050.0, Horizontal, 0.0},
        {HostProjection::Back, 8001.0 / 5050.0, Horizontal, 0.0},
        {HostProjection::Right, 6001.0 / 5050.0, Point, 0.0},
        {HostProjection::Left, 6001.0 / 5050.0, Point, 0.0},
        {HostProjection::IsoSouthWest, -1, Slanted, -1},
        {HostProjection::IsoNorthEast, -1, Slanted, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projection);
        const Drawing d = DrawingOf(c.projection);
        ASSERT_FALSE(d.bounds.isEmpty());
        // Fitted: 90 % of the limiting side, centred.
        EXPECT_NEAR(std::max(d.bounds.width() / 180, d.bounds.height() / 135), 1.0, 1e-6);
        EXPECT_NEAR(d.bounds.center().x(), 100, 1e-6);
        EXPECT_NEAR(d.bounds.center().y(), 75, 1e-6);
        if (c.aspect > 0) {
            EXPECT_NEAR(d.bounds.width() / d.bounds.height(), c.aspect, 1e-3);
        }
        const double dx = d.ridge.x2 - d.ridge.x1, dy = d.ridge.y2 - d.ridge.y1;
        switch (c.ridge) {
        case Horizontal:
            EXPECT_NEAR(dy, 0, 1e-6);
            EXPECT_GT(std::abs(dx), 100);
            EXPECT_NEAR((d.ridge.y1 - d.bounds.top()) / d.bounds.height(), c.ridgeY, 1e-3);
            break;
        case Point:
            EXPECT_NEAR(std::hypot(dx, dy), 0, 1e-6);
            break;
        case Slanted:
            EXPECT_GT(std::abs(dx), 1);
            EXPECT_GT(std::abs(dy), 1);
            break;
        }
    }
    // No two of the nine named projections draw the same picture.
    std::set<std::vector<long>> pictures;
    for (int projection : {-3, -2, 1, 2, 3, 5, 6, 7, 8}) {
        std::vector<long> rounded;
        for (const ModelLine2D& l : GE_ProjectData(1, 9, projection, 200, 150, 0.9))
            for (double v : {l.x1, l.y1, l.x2, l.y2})
                rounded.push_back(std::lround(v * 10));
        pictures.insert(rounded);
    }
    EXPECT_EQ(pictures.size(), 9u);
}

TEST_F(PreviewRulesTest, ARangeDrawsOnlyItsElementsAndBadInputDrawsNothing) {
    for (const ModelLine2D& l : GE_ProjectData(2, 5, HostProjection::Plan, 100, 100, 0.9))
        EXPECT_TRUE(l.element >= 2 && l.element <= 5);
    EXPECT_TRUE(GE_ProjectData(5, 2, 1, 100, 100, 0.9).empty());
    EXPECT_TRUE(GE_ProjectData(1, 9, 1, 0, 100, 0.9).empty());
    EXPECT_TRUE(GE_ProjectData(1, 9, 1, 100, 100, std::nan("")).empty());
    EXPECT_EQ(GE_ProjectData(-5, 100, 1, 100, 100, 0.9).size(),
              GE_ProjectData(1, 9, 1, 100, 100, 0.9).size());
}

} // namespace
