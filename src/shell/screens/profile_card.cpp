/*
 * Fetches a student's details, lays them out with a picture on a 480 by 800 card, and keeps the
 * card as the bitmap key::wappimgBitmapData. A stored reply sends the clip to state 2, where
 * setprop builds the layer; the capture waits for the picture's load, and the clip then returns to
 * state 1. forgetPicture puts a blank bitmap in first, so a failed reply or picture leaves that
 * one in place.
 */
#include "shell/screens/profile_card.h"

#include "contracts/student.h"
#include "platform/display/images.h"
#include "platform/net/net.h"
#include "platform/random.h"
#include "shell/shell_keys.h"
#include "ui/kit.h"

#include <cstdlib>

namespace velmora::shell {
namespace {

constexpr QRectF cardRect{0, 0, 480, 800};

void setpropic() {
    // A draw of 4 gives funny_heads/fh_4_happy.png.
    key::player_1_img_happy = QString("funny_heads/fh_%1_happy.png").arg(chance().between(1, 11));
}

} // namespace

dynamic_wapp_share_img_mc_74::dynamic_wapp_share_img_mc_74() {
    hide();
    stopAt(2);
    during(2, 2, [this](Layer& layer) { setprop(layer); });
}

void dynamic_wapp_share_img_mc_74::forgetPicture() {
    jumpTo(1);
    // Transparent is all zeros: zeroed pages from the system, which cost nothing until they are read, spare the
    // welcome's first frame filling 1.5 MB.
    const QSize size = cardRect.size().toSize();
    void* pixels = std::calloc(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()), 4);
    // The image takes the buffer over, and std::free releases it with the last copy that shares
    // it. A row is 480 * 4 = 1920 bytes. If the allocation failed, a null image is stored instead.
    key::wappimgBitmapData = pixels ? QImage(static_cast<uchar*>(pixels), size.width(), size.height(), size.width() * 4,
                                             QImage::Format_ARGB32_Premultiplied, std::free, pixels)
                                    : QImage();
}

void dynamic_wapp_share_img_mc_74::getpropic(Owner& owner) {
    net::ask(owner, profileDetailsRequest(), [this](const net::Reply& reply) { updateppData(reply); });
}

void dynamic_wapp_share_img_mc_74::updateppData(const net::Reply& reply) {
    if (!storeStudentDetails(reply))
        return;
    setCurrentClass(key::stud_class());
    // The head is drawn only while the key is unset, so later cards keep the same one. It must be
    // set before the jump, because setprop reads this key without checking it.
    if (key::player_1_img_happy.isUnset())
        setpropic();
    jumpTo(2);
}

void dynamic_wapp_share_img_mc_74::setprop(Layer& layer) {
    const auto known = [](const TextKey& key) { return key.isUnset() ? QString() : key(); };
    layer.add<ui::Panel>(cardRect, ui::violet, 0);
    layer.add<Text>("I learn maths with Velmora", QRectF(30, 30, 420, 110), ui::title(40, ui::white));
    layer.add<ui::Panel>(QRectF(30, 290, 420, 470), ui::paper, 30, 8);
    layer.addNamed<Text>("name", known(key::cert_name), QRectF(50, 440, 380, 90), ui::title(38));
    layer.addNamed<Text>("school", known(key::cert_school), QRectF(50, 536, 380, 70), ui::body(26));
    layer.addNamed<Text>("city", known(key::cert_city), QRectF(50, 608, 380, 44), ui::body(26, ui::muted));
    layer.addNamed<Text>("class", known(key::stud_class), QRectF(50, 664, 380, 64), ui::title(44, ui::violet));

    // The radius of 130 is half the side of 260, so the mask cuts the picture to a circle.
    auto& holder = layer.add<ui::Panel>(around({240, 290}, 260, 260), ui::gold, 130);
    holder.maskToBox(130);
    auto& picture = holder.add<Picture>("", holder.rect());
    picture.load(key::player_1_img_happy(), [this](bool loaded) {
        if (loaded)
            key::wappimgBitmapData = capture(*this, cardRect);
        jumpTo(1);
    });
}

} // namespace velmora::shell
