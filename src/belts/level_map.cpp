/*
 * Holds the geometry of the level path and paints its scenery. Map coordinates have level 1 at the
 * origin and y falling as the path climbs; originFor says where that origin lies on the stage, so
 * adding it to a place gives a stage position. Buttons, road and tags take their places from the
 * one table of stops, so a changed row moves them together.
 */
#include "belts/level_map.h"

#include "contracts/belts.h"
#include "ui/kit.h"

namespace velmora::level_map {
namespace {

// x and y are the place before squeezing, band is how far down the origin moves when the level is
// current, and state is where the run to it ends.
struct Stop {
    int x, y, band, state;
};

// One row a belt.
// clang-format off
constexpr std::array<Stop, levelCount> stops{{
    {0, 0, 432, 82},          {240, -98, 432, 129},     {394, -16, 432, 167},
    {480, -185, 432, 237},    {225, -221, 432, 286},    {338, -380, 670, 320},
    {549, -387, 670, 372},    {372, -515, 670, 414},    {174, -405, 670, 459},
    {-18, -499, 670, 503},    {50, -633, 942, 547},     {215, -700, 942, 587},
    {160, -821, 1122, 621},   {16, -850, 1122, 658},    {10, -977, 1288, 694},
    {111, -1054, 1288, 730},  {244, -991, 1288, 758},   {391, -945, 1288, 792},
    {521, -997, 1288, 828},   {554, -1104, 1288, 868},  {476, -1255, 1538, 905},
    {240, -1251, 1538, 942},  {81, -1361, 1538, 976},   {45, -1522, 1788, 1011},
    {195, -1502, 1788, 1044}, {364, -1407, 1788, 1079}, {524, -1488, 1788, 1106},
}};
// clang-format on

/// Heights are squeezed a little, which keeps the marker clear of the title.
constexpr double squeeze = 0.85;
// Level 1 has band 432, so its origin rests at (132, 48 + 0.85 * 432) = (132, 415.2).
constexpr QPointF stageOffset(132, 48);

struct Sight {
    const char* picture;
    int x, y, side;
};

// Each x and y is the middle of a picture and side its size. Unlike a stop's y, this y is used
// without squeezing.
constexpr Sight sights[] = {
    {"house-with-garden", -70, -120, 104},
    {"tulip", 130, 20, 40},
    {"deciduous-tree", 60, -215, 92},
    {"sunflower", 280, 15, 46},
    {"rabbit", 520, -10, 56},
    {"deciduous-tree", 615, -90, 96},
    {"mushroom", 350, -110, 38},
    {"blossom", 420, -250, 36},
    {"evergreen-tree", 610, -235, 88},
    {"hedgehog", -70, -290, 54},
    {"duck", 530, -520, 52},
    {"evergreen-tree", 630, -440, 80},
    {"butterfly", 190, -460, 44},
    {"deciduous-tree", -85, -580, 88},
    {"camping", 380, -660, 116},
    {"evergreen-tree", 520, -700, 88},
    {"deer", 610, -640, 72},
    {"hibiscus", 280, -760, 38},
    {"palm-tree", -85, -800, 88},
    {"elephant", 390, -930, 92},
    {"palm-tree", 620, -780, 84},
    {"peacock", 240, -960, 62},
    {"deciduous-tree", -50, -1000, 96},
    {"evergreen-tree", 625, -1080, 84},
    {"snow-capped-mountain", 620, -1215, 84},
    {"evergreen-tree", -70, -1190, 88},
    {"eagle", 300, -1380, 60},
    {"mount-fuji", 90, -1420, 120},
    {"japanese-castle", 590, -1390, 124},
    {"cherry-blossom", 200, -1185, 38},
};

// Levels out of range take the nearest end, which roadTo relies on when it asks for the neighbours
// of the first and last levels.
const Stop& stopOf(int level) {
    return stops[std::clamp(level, 1, levelCount) - 1];
}

/// A smooth curve through the levels from the first to `last`.
QPainterPath roadTo(int last) {
    // Each control point lies a fifth of the way along the line between a level's two neighbours,
    // which keeps the bends smooth. The neighbour after `last` is used too, so a shorter road lies
    // exactly on the full one. For level 1 the path is a bare starting point.
    QPainterPath road(placeOf(1));
    for (int level = 1; level < last; ++level)
        road.cubicTo(placeOf(level) + (placeOf(level + 1) - placeOf(level - 1)) / 5,
                     placeOf(level + 1) - (placeOf(level + 2) - placeOf(level)) / 5, placeOf(level + 1));
    return road;
}

void paintLandscape(QPainter& painter, QRectF area, int level) {
    painter.fillRect(area, QColor(0xA9DE8C));
    painter.setBrush(QColor(0x97D57F));
    // The remainder scatters the patches sideways while they climb 76 at a time: the first three
    // lie at x = -130, 201 and 532.
    for (int patch = 0; patch < 22; ++patch)
        painter.drawEllipse(QPointF(patch * 331 % 800 - 130, 60 - patch * 76), 130, 46);
    ui::paintSlab(painter, around({500, -505}, 170, 84), QColor(0x8AD2FA), 42);

    // The narrower stroke on top leaves an edge of 4.5 on each side.
    painter.strokePath(roadTo(levelCount), ui::roundPen(QColor(0xD9B06F), 50));
    painter.strokePath(roadTo(levelCount), ui::roundPen(QColor(0xFBE9BE), 41));
    QPen footsteps = ui::roundPen(ui::orange, 7);
    // Dashes are measured in pen widths, so round caps turn these into dots with gaps of 16.8.
    footsteps.setDashPattern({0.1, 2.4});
    painter.strokePath(roadTo(level), footsteps);

    for (const Sight& sight : sights)
        if (const QRectF box = around(QPointF(sight.x, sight.y), sight.side, sight.side); box.intersects(area))
            Picture::draw(painter, sight.picture, box);
}

} // namespace

QPointF placeOf(int level) {
    return {1.0 * stopOf(level).x, squeeze * stopOf(level).y};
}

QPointF originFor(int level) {
    return stageOffset + QPointF(0, squeeze * stopOf(level).band);
}

QRectF roomBeside(int level, QSizeF size, QRectF taken) {
    // The stage as seen in map coordinates, so that the box, the title and the buttons can be
    // compared.
    const QRectF view = stageRect.translated(-originFor(level));
    std::vector<QRectF> obstacles{taken, titleBox.translated(view.topLeft())};
    for (int other = 1; other <= levelCount; ++other)
        if (other != level)
            obstacles.push_back(around(placeOf(other), 62, 62));

    const auto boxAt = [&](int degrees) {
        // Qt's angles run anticlockwise from the right, so 90 is straight up and a positive lean
        // goes left.
        const QPointF way = QLineF::fromPolar(1, 90 + degrees).p2();
        const QPointF offset(way.x() * (size.width() / 2 + 54), way.y() * (size.height() / 2 + 54));
        return around(placeOf(level) + offset, size.width(), size.height());
    };
    // Tries straight above first, then leans further by tens, right before left, until straight
    // below. If nothing fits, the box goes straight above even where it overlaps.
    for (int lean = 0; lean <= 180; lean += 10)
        for (const QRectF box : {boxAt(-lean), boxAt(lean)})
            if (view.contains(box) && std::ranges::none_of(obstacles, [&](QRectF other) {
                    // Kept a finger's slip away from the other levels, so that a tap beside it plays no other, with
                    // room for the spring of a tag as it pops in.
                    const double gap = ui::controlGap + 4;
                    return other.adjusted(-gap, -gap, gap, gap).intersects(box);
                }))
                return box;
    return boxAt(0);
}

int stopStateOf(int level) {
    return stopOf(level).state;
}

bool congratulatesAt(int level) {
    // True throughout the last belt, and on the first level of each later belt. Level 1 is left
    // out, as no belt lies behind it.
    return level > levelCount - levelsPerBelt || (level > 1 && levelWithinBelt(level) == 1);
}

void addLandscape(Node& parent, int level) {
    constexpr double slideRoom = 110;
    // The extra strip on top fills the stage while the path screen lies up to 100 below its
    // resting place.
    const QRectF area = stageRect.translated(-originFor(level)).adjusted(0, -slideRoom, 0, 2);
    auto& land = parent.add<Drawing>(area, [area, level](QPainter& painter, QRectF) {
        // Turns the drawing's own coordinates into map coordinates.
        painter.translate(-area.topLeft());
        paintLandscape(painter, area, level);
    });
    land.keepAsPixels();
}

} // namespace velmora::level_map
