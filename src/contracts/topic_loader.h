#pragma once

#include "contracts/question_host.h"

namespace velmora {

/// A topic's first module: it fetches the question modules and passes the host's calls on to them.
class TopicLoader {
public:
    virtual ~TopicLoader() = default;

    virtual void setvars(const QString& topicFolder, QuestionHost& host) = 0;
    /// Fetches the sponsor's picture for the option buttons.
    virtual void setad() = 0;
    /// Asks the next question, as soon as the question modules have arrived.
    virtual void gq() = 0;
    virtual void showAnswer() = 0;
};

namespace key {
inline constexpr ServiceKey<TopicLoader> streaks{"streaks"};
inline constexpr ServiceKey<TopicLoader> wcstreaks{"wcstreaks"};
} // namespace key

} // namespace velmora
