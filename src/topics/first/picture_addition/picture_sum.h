#pragma once

#include "topics/host/question.h"

namespace velmora::topics::picture_addition {

/// Two groups of pictures: `num1` plain ones, then `num2` recoloured ones.
struct PictureSum {
    int num1 = 1;
    int num2 = 1;

    static PictureSum draw(Random& random);
    /// Reads an option such as "3-2".
    static PictureSum parse(const QString& option);

    int tot() const { return num1 + num2; }
    QString option() const;
    Question question() const;
};

inline constexpr Range pictureNumbers{0, 49};

/// The picture that one of the `pictureNumbers` stands for.
QString countablePicture(int imagenum);

} // namespace velmora::topics::picture_addition
