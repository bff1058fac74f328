#pragma once

#include "contracts/sharing.h"
#include "ui/kit.h"

namespace velmora {

/// The live front camera in a frame that can be dragged about and resized by its corner. It opens on state 2. The
/// portrait form turns the camera's picture upright.
class vcameramc_586 : public Clip {
public:
    enum Form { Landscape, Portrait };

    explicit vcameramc_586(Form form = Landscape);

    /// The camera's size in whole pixels, which the frame shows.
    QSize cameraSize() const { return size_; }

private:
    void setUp(Layer& layer);
    void resizeTo(double handleX);

    Form form_;
    QSize size_{120, 80};
    Ref<Node> gvid, dmc, rsizemc;
};

/// The portrait form of the camera preview.
class subvcameramc_589 : public vcameramc_586 {
public:
    subvcameramc_589() : vcameramc_586(Portrait) {}
};

/// The student's picture in a small round box. It shows itself on state 2, and falls back to a drawn face while the
/// picture is missing or does not load.
class userimgmc_707 : public Clip, public ProfileThumbnail {
public:
    static constexpr QRectF box{84, 10, 70, 70};

    userimgmc_707();

    void loadpropic() override;

private:
    Ref<Picture> imgclip;
    Ref<Node> loadingmc;
    bool loadedOnce_ = false;
};

} // namespace velmora
