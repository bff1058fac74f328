#pragma once

#include "contracts/navigation.h"

namespace velmora {

/// Opens the screen that the user picked in a native panel.
class NativeMenu final : public Node, public NativeEntries {
public:
    explicit NativeMenu(Clip& mainRoot);

    void profileFromane() override;
    void certificatesFromane() override;
    void myGiftsFromane() override;
    void storeFromane() override;
    void grClickedFn() override;
    void loadvoicespell() override;
    void loadworksheetmaker() override;

private:
    void getStudInfoZ();
    void checkchatstate();

    /// Lasts while the main root rests on "ts".
    Layer& neutral_;
};

} // namespace velmora
