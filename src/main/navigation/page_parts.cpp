/*
 * Holds the page pieces that the list screens share: rebuilding a layer on entry, the waiting and
 * empty cards, the finishing buttons and the tile motions. The screens pass in their own layer or
 * page, and what is added here belongs to it. Motions run on the life of the node they move.
 */
#include "main/navigation/page_parts.h"

#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "registry/keys/navigation.h"

namespace velmora {

// The builder hangs on the entry to `first` and not on the range, so going back to showchapters
// from cs1 builds the page again although the range was never left.
Layer& rebuiltFrom(Clip& clip, int first, int last, Layer::Builder build) {
    Layer& layer = clip.during(first, last);
    clip.at(first, [&layer, build] {
        // Ends what the last build left running, and then removes its nodes, so that the new build
        // starts on an empty layer.
        layer.restart();
        layer.clear();
        build(layer);
    });
    return layer;
}

void addWaitingPage(Node& parent, const QString& heading, const QString& words, const QString& backName,
                    Action onBack) {
    ui::addPage(parent, heading, std::move(onBack), backName);
    auto& card = parent.add<ui::Panel>(around({400, 250}, 420, 230), ui::paper, 26, 6);
    card.add<ui::Spinner>(around({210, 88}, 140, 140));
    card.add<Picture>("tiger-face", around({210, 88}, 72, 72));
    card.addNamed<Text>("waiting_txt", words, QRectF(16, 166, 388, 44), ui::body(22));
    ui::popIn(card);
}

void addEmptyNote(Node& parent, const QString& words) {
    auto& card = parent.add<ui::Panel>(around({400, 250}, 460, 220), ui::paper, 26, 6);
    card.add<Picture>("thinking-face", around({230, 68}, 88, 88));
    card.addNamed<Text>("empty_txt", words, QRectF(24, 120, 412, 80), ui::body(22));
    ui::popIn(card);
}

void finishListPage(Node& parent, ui::Ribbon& title, const QString& list) {
    // Every value other than "chapter" gets the topic names.
    const bool isChapters = list == "chapter";
    const QRectF corner = ui::RoundButton::topRight;
    parent
        .add<ui::RoundButton>(isChapters ? "tricksfromchap" : "tricksfromtopic", "magic-wand",
                              corner.translated(-66, 0))
        .onTap([list] {
            key::tarvin->attrack(list + "_tricks");
            // The plural is stored: "chapter" becomes "chapters".
            key::tricksfrom = list + "s";
            moveMainRoot(root::vx);
        });
    parent.add<ui::RoundButton>(isChapters ? "watchvidc" : "watchvidt", "clapper-board", corner).onTap([list] {
        key::tarvin->attrack(list + "_vkast");
        mainScreen(Screen::basisvideomc).open();
    });
    // The title starts at nothing and grows to full size within half a second, so this is called
    // once the page stands.
    title.setScale(0);
    title.life().tween(title, {.scale = 1, .ms = 500});
    key::tarvin->vxtrack(list + "s_displayed");
}

void swellOnHover(Node& tile) {
    // The tile is captured by reference, and the handler and the tween both belong to that same
    // tile.
    tile.onHover([&tile](bool over) { tile.life().tween(tile, {.scale = over ? 1.03 : 1, .ms = 150}); });
}

// The tile must already stand at its final height, which is read before it is moved away. Index 0
// takes 400 ms and index 2 takes 800 ms.
void flyIn(Node& tile, int index, double startY) {
    const double restY = tile.y();
    tile.setY(startY);
    tile.life().tween(tile, {.y = restY, .ms = 400 + 200 * index});
}

} // namespace velmora
