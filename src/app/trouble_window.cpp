#include "app/trouble_window.h"

#include <QDir>

namespace velmora {
namespace {

struct Words {
    const char* picture;
    QString heading;
    QString forChild;
    QString forParent;
    const char* onwardName = "retry_btn";
    QString onward = "Try again";
};

/// What the server said, without its name in front.
QString saidOf(const QString& said) {
    return said.section("velmora-server: ", -1).trimmed();
}

Words wordsFor(Trouble trouble, const QString& folder, const QString& said) {
    switch (trouble) {
    case Trouble::UnwritableFolder:
        return {"locked", "Velmora cannot save here",
                "Velmora needs a place to keep your coins and belts, and it cannot write there. Please ask a grown-up.",
                "For grown-ups: the folder " + folder +
                    " cannot be written. Make it writable for this user, or free some space on its disk, then press "
                    "Try again."};
    case Trouble::DamagedDatabase:
        return {"broken-heart",
                "Your progress file is damaged",
                "Velmora cannot read the file that keeps your coins and belts. Please ask a grown-up.",
                "For grown-ups: " + saidOf(said).section(" It is left as it was", 0, 0) +
                    " Start afresh keeps that file aside, untouched, in " + folder +
                    "/server, and begins a new one without the progress in it.",
                "afresh_btn",
                "Start afresh"};
    case Trouble::ServerCannotStart:
        return {"hammer-and-wrench", "Velmora cannot get ready",
                "Something on this computer keeps Velmora from starting. Please ask a grown-up.",
                "For grown-ups: " + saidOf(said) + " Mend that, then press Try again."};
    case Trouble::AlreadyOpen:
        return {"tiger-face", "Velmora is open already",
                "Velmora is already open on this computer. Play there, so that none of your coins get lost.",
                "For grown-ups: another Velmora uses the folder " + folder +
                    " and has been asked to come to the front. Two at once would overwrite each other's progress."};
    }
    return {};
}

} // namespace

TroubleWindow::TroubleWindow(Trouble trouble, const QString& folder, const QString& said, Action quit, Action onward)
    : Node(stageRect) {
    const Words words = wordsFor(trouble, QDir::toNativeSeparators(folder), said);
    add<ui::Backdrop>(ui::Day);
    auto& dialog = addNamed<ui::Dialog>("trouble", words.picture, words.heading, 620);
    dialog.addMessage(words.forChild, "for_child").setStyle(ui::body(21, ui::ink));
    dialog.addMessage(words.forParent, "for_grown_ups").setStyle(ui::body(17, ui::muted));
    dialog.addButton("quit_btn", "Quit", ui::Quiet).onTap(std::move(quit));
    dialog.addButton(words.onwardName, words.onward).onTap(std::move(onward));
}

} // namespace velmora
