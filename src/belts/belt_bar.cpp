#include "belts/belt_bar.h"

#include "belts/belt_level_map.h"
#include "ui/kit.h"

namespace velmora {
namespace {

using belt_bar::levelsOf;

constexpr int barState = 18;
constexpr int firstMapState = 21;

/// The bar is laid out in units of its own, each this many on the stage.
constexpr double unit = 2.4;
constexpr double cw = 25 * unit;
/// Wider than the bar's own two units, so that a finger tells the segments apart.
constexpr double spacer = 8;
constexpr QRectF plate{24, 78, 752, 130};
constexpr double barTop = 144;
/// The current belt's title stands this far above the bar.
constexpr double titleRise = 28;
constexpr QSizeF titleSize{130, 36};
/// The touch tag stands in the band of the plate above the bar, where it meets no more than the title.
constexpr QSizeF tagSize{236, 52};
constexpr double gap = 6;

QRectF titleBox(double middle, double top) {
    return around({middle, top - titleRise}, titleSize.width(), titleSize.height());
}

/// Where the touch tag of a segment goes: above it, or beside the current belt's title, inside the plate.
QRectF tagBox(double middle, std::optional<QRectF> title) {
    const QRectF inside = plate.adjusted(gap, 0, -gap, 0);
    const auto keepInside = [&](QRectF box) {
        box.moveLeft(std::clamp(box.left(), inside.left(), inside.right() - box.width()));
        return box;
    };
    // Near the plate's top, so that two lines of it keep clear of the bar.
    QRectF box = keepInside(QRectF(middle - tagSize.width() / 2, plate.top() + 4, tagSize.width(), tagSize.height()));
    if (!title || !box.intersects(title->adjusted(-gap, 0, gap, 0)))
        return box;
    const QRectF right = box.translated(title->right() + gap - box.left(), 0);
    const QRectF left = box.translated(title->left() - gap - box.right(), 0);
    const bool rightFits = right.right() <= inside.right();
    const bool leftFits = left.left() >= inside.left();
    return (middle >= title->center().x() && rightFits) || !leftFits ? right : left;
}

/// One belt's segment: a drawn belt on a plate, with a cell and a belt for each level where the belt is current.
/// A cleared belt and a done level wear a star in their corner.
class bobj : public ui::Panel {
public:
    bobj(int belt, belt_bar::Progress progress, double x)
        : Panel({x, barTop, cw * (belt == progress.beltcounter ? levelsOf(belt) : 1), 56},
                belt == progress.beltcounter ? ui::white : ui::tint, 12) {
        const QColor colour(beltAt(belt).colour);
        if (belt == progress.beltcounter)
            setOutline(ui::gold, 4);
        else
            setOutline(ui::ink, 2);
        const int cells = static_cast<int>(size().width() / cw);
        for (int cell = 0; cell < cells; ++cell)
            add<ui::Belt>(colour, around({cw * (cell + 0.5), size().height() / 2}, cw - 8, 40));
        if (belt < progress.beltcounter)
            markCell(0, "smc");
        if (belt != progress.beltcounter)
            return;

        auto& arrmc = addNamed<ui::Panel>("arrmc", titleBox(size().width() / 2, 0), colour, 18);
        arrmc.setOutline(ui::ink, 2);
        arrmc.addNamed<Text>("btitle", QString(beltAt(belt).name) + " Belt", arrmc.rect(),
                             ui::title(18, ui::textOn(colour)));
        ui::popIn(arrmc, 250);
        for (int line = 1; line < levelsOf(belt); ++line)
            life().after(100 * line, [this, line] { addLine(line); });
        life().after(100 * (levelsOf(belt) - 1) + 600, [this, done = progress.beltlevel] {
            for (int cell = 0; cell < done; ++cell)
                markCell(cell, QString("c%1").arg(cell + 1));
        });
    }

private:
    void addLine(int line) {
        life().tween(addNamed<ui::Panel>("bbl", QRectF(size().width(), 6, 3, 44), ui::ink, 1),
                     {.x = cw * line, .ms = 600});
    }

    void markCell(int cell, const QString& name) {
        ui::popIn(addNamed<ui::Badge>(name, "star", around({cw * (cell + 1) - 8, 6}, 28, 28), ui::ink));
    }
};

/// Shows the bar's debug log on its state 3.
class mctxt_644 : public Clip {
public:
    explicit mctxt_644(const DebugLog& log) {
        during(3, 3, [this, &log](Layer& layer) {
            auto& dialog = layer.add<ui::Dialog>("lady-beetle", "Log");
            dialog.addMessage(log.text(), "txt");
            dialog.addCloseButton().onTap([this] { jumpTo(1); });
        });
        stopAt(3);
    }
};

} // namespace

topic_belts_mc_643::topic_belts_mc_643() {
    during(2, onward, [this](Layer& layer) {
        ui::addPage(layer, "Your belts", [this] { jumpTo(1); });
        ui::slideIn(layer.add<ui::Panel>(plate), {0, 120});
    });
    at(1, [this] { tlog.clear(); });
    at(2, [this] { play(); });
    at(16, [this] {
        progress_ = belt_bar::setlevels(clevel);
        tlog(QString("%1 levels done: belt %2, level %3")
                 .arg(clevel)
                 .arg(progress_.beltcounter)
                 .arg(progress_.beltlevel));
    });
    stopAt(barState);
    during(barState, barState, [this](Layer& layer) { addMap(layer, std::min(progress_.beltcounter, beltCount - 1)); });
    for (int belt = 0; belt < beltCount; ++belt) {
        during(firstMapState + belt, firstMapState + belt, [this, belt](Layer& layer) { addMap(layer, belt); });
        stopAt(firstMapState + belt);
    }
    during(barState, onward, [this](Layer& layer) { addSegments(layer); });
    addNamed<mctxt_644>("mc", tlog);
}

void topic_belts_mc_643::addSegments(Layer& layer) {
    const int cells = beltCount + (progress_.beltcounter < beltCount ? levelsOf(progress_.beltcounter) - 1 : 0);
    double x = plate.center().x() - (cells * cw + (beltCount - 1) * spacer) / 2;
    title_.reset();
    for (int belt = 0; belt < beltCount; ++belt) {
        auto& segment = layer.addNamed<bobj>(QString("bobj%1").arg(belt), belt, progress_, x);
        ui::popIn(segment, 40 * belt);
        segment.onPress([this, &layer, belt, x](Pointer&) { bOver(layer, belt, x + cw / 2); });
        segment.onRelease([this](Pointer&) { ui::fadeOut(*belt_msg, 250, 900); });
        segment.onTap([this, belt] { jumpTo(firstMapState + belt); });
        if (belt == progress_.beltcounter)
            title_ = titleBox(x + segment.size().width() / 2, barTop);
        x += segment.size().width() + spacer;
    }
}

void topic_belts_mc_643::addMap(Layer& layer, int belt) {
    layer.addNamed<whitebelt_levels_647>(QString(beltAt(belt).code) + "mc", QRectF(24, 218, 752, 248), belt,
                                         cleared[belt], [this](int other) { jumpTo(firstMapState + other); });
}

void topic_belts_mc_643::bOver(Layer& layer, int belt, double x) {
    if (belt_msg)
        belt_msg->remove();
    const char* words = belt < progress_.beltcounter   ? " Levels\nachieved"
                        : belt > progress_.beltcounter ? " Levels\nlocked"
                                                       : " Levels";
    belt_msg = layer.addNamed<ui::Panel>("belt_msg", tagBox(x, title_), ui::ink, 16);
    belt_msg->addNamed<Text>("beltname", QString(beltAt(belt).name) + " Belt", QRectF(8, 2, 124, 48),
                             ui::title(19, ui::gold));
    belt_msg->addNamed<Text>("levels", QString::number(levelsOf(belt)) + words, QRectF(134, 2, 96, 48),
                             ui::body(16, ui::white));
    ui::popIn(*belt_msg);
}

} // namespace velmora
