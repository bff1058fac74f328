/*
 * Looks the position up in a fixed table whose rows name the child screen to move and the state it
 * returns to: "np", for instance, plays qnamc from "lq".
 */
#include "main/services/voice_back_steps.h"

namespace velmora {

void stepBackInVoiceModule(const ScreenHandle& voiceModule, const QString& position) {
    struct Step {
        QStringList positions;
        const char* screen;
        Clip::State back;
    };
    const Step steps[] = {
        {{"sp"}, "qnamc", "sq"},
        {{"sq", "bql"}, "qnamc", "ptypes"},
        {{"np"}, "qnamc", "lq"},
        {{"ns"}, "qnamc", "ssq"},
        {{"mbo", "mbs", "mbp"}, "qnamc", "bql"},
        {{"c_sp"}, "qnamc", "contest"},
        {{"lq", "ssq", "jmsp", "c_sq"}, "qnamc", 1},
        {{"m_snum"}, "battlemc", "showtopics"},
        {{"m_topic"}, "battlemc", "showmathchap"},
        {{"m_chap", "c_sub"}, "battlemc", "sp2"},
        {{"noq"}, "battlemc", "schap"},
        {{"c_chap"}, "battlemc", "ssub"},
        {{"c_sp2", "c_gmath", "c_math", "c_css"}, "battlemc", "turns"},
    };
    // The loop does not stop at a match, so a position may stand in one row only, or two moves
    // would follow.
    for (const Step& step : steps)
        if (step.positions.contains(position))
            voiceModule.child(step.screen).playFrom(step.back);
}

} // namespace velmora
