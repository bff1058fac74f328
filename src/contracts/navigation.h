#pragma once

#include "registry/key.h"

namespace velmora {

/// The ways back into the class, chapter and topic screens.
class Navigation {
public:
    virtual ~Navigation() = default;

    /// Opens the zone chooser.
    virtual void openbort() = 0;
    /// Leaves the voice module for the zone chooser.
    virtual void backfromvoice() = 0;
    /// Leaves the tricks for the list they were opened from.
    virtual void backtochapOrtop() = 0;
    /// Opens the class screen, the subjects or the chapters, as `class_id` asks.
    virtual void routeByClass() = 0;
};

/// What the entries of the native panels open.
class NativeEntries {
public:
    virtual ~NativeEntries() = default;

    virtual void profileFromane() = 0;
    virtual void certificatesFromane() = 0;
    virtual void myGiftsFromane() = 0;
    virtual void storeFromane() = 0;
    virtual void grClickedFn() = 0;
    virtual void loadvoicespell() = 0;
    virtual void loadworksheetmaker() = 0;
};

/// Hands the user to the native panel of their role.
class PanelRouting {
public:
    virtual ~PanelRouting() = default;

    /// By role; the main root stays where it is.
    virtual void openteacherorstudentpanel() = 0;
    /// After a teacher or a tuition student has loaded another account's record.
    virtual void opentutionstudentpanel() = 0;
    /// The student panel whatever the role, as at the end of a task.
    virtual void openStudentPanel() = 0;
    /// Rests the main root on `root::levs` or `root::ts` and opens the role's panel, as a back button does.
    virtual void returnToPanel(int neutralState) = 0;
};

namespace key {
inline constexpr ServiceKey<Navigation> navigation{"navigation"};
inline constexpr ServiceKey<NativeEntries> native_entries{"native_entries"};
inline constexpr ServiceKey<PanelRouting> panel_routing{"panel_routing"};
} // namespace key

} // namespace velmora
