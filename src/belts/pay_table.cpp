/*
 * Fetches a list of picture names and shows them as a scrolling column. State 2 waits for the list
 * under a spinner, state 3 builds the rows, and state 4 is where a filled table rests. The page
 * with its close button spans all of these, so it can be closed while loading. The list passes
 * from getPtList to showRows through the keys totalpt and ptImgArray.
 */
#include "belts/pay_table.h"

#include "belts/keys.h"
#include "contracts/back_key.h"
#include "platform/display/images.h"
#include "platform/net/net.h"
#include "platform/storage/storage.h"
#include "platform/storage/xml_lists.h"
#include "ui/kit.h"

namespace velmora {
namespace {

constexpr double spacer = 3;
constexpr int mostPictures = 50;

/// One picture of the table, on a plain card until it has come.
class ptbtnmc : public ui::Panel {
public:
    ptbtnmc(QRectF box, const QString& file) : Panel(box) {
        maskToBox(20);
        // The name comes from the downloaded list and becomes part of an address, so any other
        // kind of name leaves just the blank card.
        if (!isPlainName(file))
            return;
        auto& spinner = add<ui::Spinner>(around(rect().center(), 56, 56));
        net::download(life(), key::basepath() + "ptimgs/" + file, [this, &spinner](const net::Reply& reply) {
            spinner.remove();
            ui::fadeIn(addNamed<Picture>("imgclip", decodeImage(reply.bytes), rect()));
        });
    }
};

} // namespace

ptmc_713::ptmc_713() {
    during(2, onward, [this](Layer& layer) {
        ui::addPage(
            layer, "Pay table", [this] { jumpTo(1); }, "close_btnmc");
    });
    during(2, 2, [this](Layer& layer) { loadPayTable(layer); });
    stopAt(2, [] { enterBackPosition("paytable"); });
    label("showpt", 3);
    label("cs", 4);
    // One layer covers both states, so the rows built at 3 stay when showRows moves on to 4.
    during(3, 4, [this](Layer& layer) { showRows(layer); });
    stopAt("showpt");
    stopAt("cs");
}

void ptmc_713::loadPayTable(Layer& waiting) {
    waiting.add<ui::Spinner>(around(stageRect.center(), 72, 72));
    net::download(waiting, key::basepath() + "ptimgs/ptlist.xml",
                  [this](const net::Reply& reply) { getPtList(reply); });
}

void ptmc_713::getPtList(const net::Reply& reply) {
    const auto lists = readXmlLists(reply.bytes);
    // Keeps the count within 0 and 50 whatever the list says: 80 becomes 50, and -3 becomes 0.
    key::totalpt = std::clamp(lists["total"].whole(0), 0, mostPictures);
    // Clears the names of an earlier visit, which would otherwise come first and be shown instead.
    key::ptImgArray.clear();
    for (int index = 0; index < key::totalpt(); ++index)
        key::ptImgArray.append(lists["ptimg"][index]);
    jumpTo("showpt");
}

void ptmc_713::showRows(Layer& layer) {
    // With no pictures the clip stays at state 3 and never reaches "cs".
    if (key::totalpt() == 0) {
        auto& card = layer.add<ui::Panel>(around(stageRect.center(), 460, 110));
        card.add<Text>("The pay table is not here just now.", card.rect(), ui::body(22));
        return;
    }
    // The window runs to the stage's bottom edge, so that the next table runs on out of sight rather than stopping
    // short in mid-air.
    const QRectF ptmask(44, ui::Page::content.top(), rowSize.width(), stageRect.bottom() - ui::Page::content.top());
    auto& ptthumbs = layer.addNamed<ui::ScrollList>("ptthumbs", ptmask);
    for (int index = 0; index < key::totalpt(); ++index)
        ptthumbs.content.addNamed<ptbtnmc>(QString("ptbtnmc%1").arg(index),
                                           ui::gridCell(index, 1, {{}, rowSize}, spacer), key::ptImgArray[index]);
    // Comes after the loop, since the content's extent depends on the rows in it.
    ptthumbs.fitContent();
    // Sized by the page's content area, not by the window, which runs on below it.
    layer.addNamed<ui::ScrollBar>("scrollbar", QRectF(ptmask.right() + 8, ptmask.top(), 48, ui::Page::content.height()),
                                  ptthumbs);
    jumpTo("cs");
}

} // namespace velmora
