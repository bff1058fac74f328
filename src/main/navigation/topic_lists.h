#pragma once

#include "contracts/catalogue.h"
#include "platform/net/request.h"

namespace velmora {

/// Fills the registry's topic lists and the student's progress in them, and then has the grid built.
class TopicLists final : public Node, public TopicSources {
public:
    explicit TopicLists(Clip& mainRoot);

    void loadTopicTitles() override;
    void getDefaultArrays() override;

private:
    void gettopicdatafromdatabase();
    void updatetopicsdata(const Fields& reply);
    void getchapterTopers();

    /// Ends when the topic screen is left, and takes late replies with it.
    Owner& visit_;
};

} // namespace velmora
