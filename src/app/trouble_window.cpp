/*
 * Turns one cause of trouble into a filled set of words and lays that out as a single dialog over
 * the backdrop. The cause picks the words, and a server that cannot start is narrowed further by
 * looking for known phrases in its message. The constructor then adds the rows from top to bottom,
 * ending with two buttons that take over the caller's actions. All the work happens during
 * construction, and the window keeps no fields of its own.
 */
#include "app/trouble_window.h"

#include <QDir>

namespace velmora {
namespace {

// The texts below are filled by position in brace lists, so a field that is moved or added in the
// middle shifts the words of each case.
struct Words {
    const char* picture;
    QString heading;
    /// What is wrong, in a child's words.
    QString forChild;
    /// What a parent can do about it.
    QString forParent;
    /// What the system said, word for word, for whoever mends it; empty when it said nothing of use.
    QString said = {};
    // These two defaults hold wherever a list stops before them. Only the damaged database names
    // its own button, so the other causes get "Try again".
    const char* onwardName = "retry_btn";
    QString onward = "Try again";
};

/// What the server said, without its name in front.
QString saidOf(const QString& said) {
    // Takes what follows the last mark, so "velmora-server: disk is full" gives "disk is full". A
    // message without the mark is kept whole, apart from the blanks at its ends.
    return said.section("velmora-server: ", -1).trimmed();
}

/// A server that cannot start, told by what keeps it from starting.
Words cannotStart(const QString& folder, const QString& said) {
    const QString words = saidOf(said);
    const auto says = [&words](std::initializer_list<const char*> any) {
        return std::ranges::any_of(any,
                                   [&words](const char* part) { return words.contains(part, Qt::CaseInsensitive); });
    };
    const QString files = folder + "/server";
    // The first match wins, so the order of these tests matters. "Cannot be written: disk is full"
    // fits this test and the next, and gets the advice about free space because this one comes
    // first.
    if (says({"disk is full", "no space left", "disk full", "quota"}))
        return {"hammer-and-wrench", "Velmora cannot get ready",
                "This computer's disk is full, so there is no room to keep your coins and belts. Please ask a "
                "grown-up.",
                "Free some space on the disk that holds " + files + ", then press Try again.", words};
    if (says({"readonly", "read-only", "cannot be written", "cannot be used"}))
        return {"locked", "Velmora cannot get ready",
                "Velmora may not change the file that keeps your coins and belts. Please ask a grown-up.",
                "Velmora cannot write in " + files +
                    ". Make it writable for this user, or free some space on its disk, then press Try again.",
                words};
    // Comes after the read-only test, so "unable to open, read-only" is told as a file that may
    // not be changed.
    if (says({"permission denied", "unable to open", "cannot open"}))
        return {"locked", "Velmora cannot get ready",
                "Velmora may not open the file that keeps your coins and belts. Please ask a grown-up.",
                "Let this user read and write the files in " + files + ", then press Try again.", words};
    // Reached when no phrase matches, which includes an empty message.
    return {"hammer-and-wrench", "Velmora cannot get ready",
            "The part of Velmora that keeps your coins and belts would not start. Please ask a grown-up.",
            "Press Try again. If this comes back, the words below say what stands in the way.", words};
}

Words wordsFor(Trouble trouble, const QString& folder, const QString& said) {
    switch (trouble) {
    case Trouble::UnwritableFolder:
        return {"locked", "Velmora cannot save here",
                "Velmora needs a place to keep your coins and belts, and it cannot write there. Please ask a grown-up.",
                "The folder " + folder +
                    " cannot be written. Make it writable for this user, or free some space on its disk, then press "
                    "Try again."};
    // The server's message is cut before " It is left as it was", so only the part that tells the
    // damage is shown. A message without that phrase is shown whole.
    case Trouble::DamagedDatabase:
        return {"broken-heart",
                "Your progress file is damaged",
                "Velmora cannot read the file that keeps your coins and belts. Please ask a grown-up.",
                "Start afresh keeps that file aside, untouched, in " + folder +
                    "/server, and begins a new one without the progress in it.",
                saidOf(said).section(" It is left as it was", 0, 0),
                "afresh_btn",
                "Start afresh"};
    case Trouble::ServerCannotStart:
        return cannotStart(folder, said);
    case Trouble::AlreadyOpen:
        return {"tiger-face", "Velmora is open already",
                "Velmora is already open on this computer. Play there, so that none of your coins get lost.",
                "Another Velmora uses the folder " + folder +
                    " and has been asked to come to the front. Two at once would overwrite each other's progress."};
    }
    // Each named cause returns inside the switch, so only a value outside the enum gets here.
    // Having no default case lets the compiler warn when a new cause is not handled.
    return {};
}

} // namespace

TroubleWindow::TroubleWindow(Trouble trouble, const QString& folder, const QString& said, Action quit, Action onward)
    : Node(stageRect) {
    // Only the shown path takes the system's own separators, such as backslashes on Windows.
    const Words words = wordsFor(trouble, QDir::toNativeSeparators(folder), said);
    add<ui::Backdrop>(ui::Day);
    auto& dialog = addNamed<ui::Dialog>("trouble", words.picture, words.heading, 620);
    // Each row as high as its words in their own size.
    const auto addWords = [&dialog](const QString& text, const char* name, const TextStyle& style) {
        auto& row = dialog.card.addNamed<Text>(name, text, QRectF(0, 0, dialog.card.size().width() - 64, 0), style);
        // The text starts with a height of 0 at the card's width less 64, so its height must be
        // fitted before it is read to size the row.
        row.fitHeight();
        row.setBox(dialog.addRow(row.size().height()));
    };
    addWords(words.forChild, "for_child", ui::body(21, ui::ink));
    // Below the child's words, smaller: what a grown-up can do, then the system's own words.
    addWords("For grown-ups", "grown_ups_title", ui::title(17, ui::muted).left());
    addWords(words.forParent, "for_grown_ups", ui::body(17, ui::muted).left());
    // An unwritable folder and a second Velmora leave this empty, and so have no such row.
    if (!words.said.isEmpty())
        addWords(words.said, "system_said", ui::body(ui::smallestType, ui::muted).left());
    dialog.addButton("quit_btn", "Quit", ui::Quiet).onTap(std::move(quit));
    dialog.addButton(words.onwardName, words.onward).onTap(std::move(onward));
}

} // namespace velmora
