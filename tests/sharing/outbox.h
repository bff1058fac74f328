#pragma once

#include "platform/storage/storage.h"
#include "support/journey.h"

#include <QDir>

namespace velmora {

/// A share that the desktop's native side has put into its outbox, where a child's parent finds it.
struct Shared {
    /// "messenger" or "social".
    QString channel;
    QString words;
    bool withPicture = false;

    friend bool operator==(const Shared&, const Shared&) = default;
    friend void PrintTo(const Shared& shared, std::ostream* out) {
        *out << shared.channel.toStdString() << ": \"" << shared.words.toStdString() << '"'
             << (shared.withPicture ? " with a picture" : "");
    }
};

/// Everything in the outbox, oldest first.
inline std::vector<Shared> outbox(const Journey& journey) {
    const QDir folder(journey.dataPath("documents/outbox"));
    std::vector<Shared> shared;
    for (const QString& file : folder.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        const QString stem = file.chopped(4);
        shared.push_back({stem.section('-', -1), QString::fromUtf8(storage::readFile(folder.filePath(file)).value()),
                          folder.exists(stem + ".jpg")});
    }
    return shared;
}

} // namespace velmora
