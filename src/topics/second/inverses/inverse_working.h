#pragma once

#include "topics/host/worked_answer.h"
#include "topics/second/inverses/fraction_inverse.h"

namespace velmora::topics::inverses {

/// Shows the given fraction in large figures. From its label "ans" it moves that aside and builds the inverse.
class questionn1_mc_1 final : public WorkedAnswer {
public:
    questionn1_mc_1(const QString& question, Fraction given, Inverse kind);

private:
    void showGiven(Fraction given);
    void buildInverse(Fraction given, Inverse kind);
    void tell(const Explanation& explanation);
    /// Sends a copy of a number from one row of the given fraction to a row of the inverse.
    void carry(int number, double fromRow, double toRow, QColor colour);

    /// The large figures, in a space of their own.
    Node& figures_;
};

} // namespace velmora::topics::inverses
