/*
 * Shows a student's certificate details in a card of six cells and opens the forms that change
 * them. State 2 builds the fields, state 3 fills them from the registry and state 5 rests. Fresh
 * details from the server are stored first and reach the screen by playing the clip from state 2
 * again. On closing, two registry values decide whether the back key's handler or a certificate
 * takes over.
 */
#include "sharing/profile_editor.h"

#include "contracts/back_key.h"
#include "contracts/main_screens.h"
#include "contracts/shell_root.h"
#include "contracts/student.h"
#include "platform/net/net.h"
#include "registry/keys/account.h"
#include "registry/keys/sharing.h"

namespace velmora {
namespace {

constexpr int filling = 3, waiting = 5;

// One cell of the card. `field` names the text node that the filling step looks up, and `inWords`
// turns the stored value into the words shown and whether the detail has been told.
struct ShownDetail {
    const char* field;
    const char* caption;
    const char* picture;
    TextKey value;
    DetailInWords (*inWords)(const QString&) = detailInWords;
};

const ShownDetail shownDetails[] = {
    {"name_txt", "Name", "student", key::cert_name},
    {"gender_txt", "Boy or girl", "boy", key::cert_gender, genderInWords},
    {"school_txt", "School", "school", key::cert_school},
    {"state_txt", "State", "world-map", key::cert_state},
    {"city_txt", "City", "cityscape", key::cert_city},
    {"class_txt", "Class", "books", key::cert_class},
};

TextStyle detailStyle(bool told) {
    return ui::body(21, told ? ui::ink : ui::muted).left();
}

} // namespace

editpromc_114::editpromc_114() : Clip(stageRect) {
    shown_ = during(2, waiting, [this](Layer& layer) { build(layer); });
    // The back key is the editor's from the moment it shows.
    at(2, [] { enterBackPosition("editprofile"); });
    // Filling comes in a later state than building because `find` looks for nodes that `build` has
    // named.
    at(filling, [this] {
        // In the words the profile card uses, so that a missing detail reads as one.
        for (const ShownDetail& detail : shownDetails) {
            const DetailInWords shown = detail.inWords(detail.value());
            auto* field = static_cast<Text*>(find(detail.field));
            field->setStyle(detailStyle(shown.told));
            field->setText(shown.words);
        }
        // The face beside the gender is the student's own: a girl's, a boy's, or nobody's in particular.
        const QString gender = key::cert_gender();
        static_cast<Picture*>(find("gender_pic"))
            ->setPicture(gender == "female" ? "girl"
                         : gender == "male" ? "boy"
                                            : "person");
    });
    stopAt(waiting);
    key::editpromc = this;
}

void editpromc_114::build(Layer& layer) {
    layer.add<ui::Backdrop>(ui::Day);
    layer.add<ui::Ribbon>("My profile");
    layer.add<ui::CloseButton>("close_btnmc", ui::RoundButton::topLeft).onTap([this] { close(); });

    auto& card = layer.add<ui::Panel>(QRectF(60, 82, 680, 300), ui::paper, 24, 6);
    for (int index = 0; index < int(std::size(shownDetails)); ++index) {
        const ShownDetail& detail = shownDetails[index];
        const QRectF cell = ui::gridCell(index, 2, QRectF(16, 16, 316, 80), 16);
        // "gender_txt" gives "gender_pic", the name under which the filling step finds the picture
        // to change.
        card.addNamed<Picture>(QString(detail.field).replace("_txt", "_pic"), detail.picture,
                               QRectF(cell.x(), cell.y() + 12, 48, 48));
        card.add<Text>(detail.caption, QRectF(cell.x() + 58, cell.y(), cell.width() - 58, 30),
                       ui::title(17, ui::muted).left());
        card.addNamed<Text>(detail.field, "", QRectF(cell.x() + 58, cell.y() + 30, cell.width() - 58, 44),
                            detailStyle(true));
    }
    ui::popIn(card);

    layer.add<ui::Button>("editnandg_btnmc", "Name and gender", QRectF(60, 396, 330, 66), ui::blue, "pencil").onTap([] {
        key::editnng = "edit";
        mainScreen(Screen::namengendermc).open();
    });
    layer.add<ui::Button>("editschool_btnmc", "School details", QRectF(410, 396, 330, 66), ui::Primary, "school")
        .onTap([] {
            key::editschoolinfo = "edit";
            key::tarvin->getschoolinfo();
        });
}

// The request needs the layer behind `shown_`, so call this while the editor is in states 2 to 5.
// If the reply cannot be stored, the details on show stay as they are.
void editpromc_114::getStudInfo() {
    net::ask(*shown_, profileDetailsRequest(), [this](const net::Reply& reply) {
        if (storeStudentDetails(reply))
            playFrom(2);
    });
}

// A true `callfromane` goes back through the back-key handler, with the position set first.
// Otherwise, when the editor was opened for a certificate that is still there, the certificate
// plays again from "cer". With neither, closing is just the jump to state 1, which ends the other
// two ways as well.
void editpromc_114::close() {
    if (key::callfromane()) {
        key::backkeypos = "editprofile";
        key::back_key->phoneBackClicked();
    } else if (key::editpro == "cert")
        if (Clip* certificate = key::certificatemc.clip())
            certificate->playFrom("cer");
    jumpTo(1);
}

} // namespace velmora
