/*
 * Puts the teacher tasks, the fun zone and the smaller panels on the main root, each panel under
 * its own `Screen` entry. `ChatOffer` and `MessagePanel` are placed more than once, and the kind
 * passed as the last argument decides which offer or message an instance shows.
 */
#include "funzone/assembly.h"

#include "contracts/main_screens.h"
#include "funzone/chat_offer.h"
#include "funzone/fun_zone/assembly.h"
#include "funzone/message_panel.h"
#include "funzone/reactions.h"
#include "funzone/star_ratings.h"
#include "funzone/tasks/assembly.h"

namespace velmora {

void assembleFunzone(Clip& mainRoot) {
    assembleTasks(mainRoot);
    assembleFunZone(mainRoot);

    placeScreen<ReactionPanel>(mainRoot, Screen::topicratingmc, ReactionPanel::TopicPanel);
    placeScreen<ChatOffer>(mainRoot, Screen::chatpop, ChatOffer::PopUp);
    placeScreen<ChatOffer>(mainRoot, Screen::chatwindowmc, ChatOffer::Window);
    placeScreen<MessagePanel>(mainRoot, Screen::advisormc, MessagePanel::Advisor);
    placeScreen<MessagePanel>(mainRoot, Screen::needhelpmc, MessagePanel::NeedHelp);
    placeScreen<MessagePanel>(mainRoot, Screen::feedbackmc, MessagePanel::Feedback);
    placeScreen<MessagePanel>(mainRoot, Screen::feedbackmconcert, MessagePanel::CannedFeedback);
    placeScreen<ratethisappmc_43>(mainRoot, Screen::ratethisappmc);
}

} // namespace velmora
