#pragma once

#include "platform/display/clip.h"
#include "sharing/certificate_body.h"

namespace velmora {

/// The certificate of a medal or topper target reached in score play. Each medal's label writes the sheet for the
/// medal in `medal`; the next state rests and reports that the sheet is ready to be captured.
class achieved_medalsmc_699 : public Clip {
public:
    explicit achieved_medalsmc_699(Action createfbimage);

    /// The sheet, while a label's sequence has written it.
    certmc_786* sheet() const { return sheet_.get(); }

private:
    Ref<certmc_786> sheet_;
};

/// The certificate's message for a medal: the places that are known, the medal, the chapter and the topic.
QString medalMessage(const QString& medal);

/// Another student's certificate picture, with a word of congratulation or a share of it.
class showcertmc_378 : public Clip {
public:
    /// `certClosed` is the holder's, called when the pop-up closes.
    explicit showcertmc_378(Action certClosed = {});

    /// Where the two buttons' calls go, with the student's and the certificate's ids. Nothing answers them here.
    std::function<void(const QString& call, const QString& studentId, const QString& certificateId)> browserHost;
};

/// A framed count of belts.
class awmc_252 : public Node {
public:
    awmc_252();
    void setNum(int count);

private:
    Text& number_;
};

} // namespace velmora
