#pragma once

#include "ui/kit.h"

namespace velmora {

/// A slideshow of amazing facts, stepped through forward and back.
class amazing_facts_mc_355 final : public Clip {
public:
    amazing_facts_mc_355();

    /// Where a step's entrance begins; the show stops one state later.
    static int entranceOf(int step);

private:
    void addStep(int step);
};

} // namespace velmora
