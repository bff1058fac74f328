#pragma once

#include "contracts/catalogue.h"
#include "platform/net/request.h"

namespace velmora {

/// Fills the registry's chapter lists for the current class, and then has the grid built.
class ChapterLists final : public Node, public ChapterSources {
public:
    explicit ChapterLists(Clip& mainRoot);

    void loadChapterTitles() override;
    void getclassTopers() override;

private:
    void getchaptesdatafromdatabase();

    /// Ends when the chapter screen is left, and takes late replies with it.
    Owner& visit_;
};

} // namespace velmora
