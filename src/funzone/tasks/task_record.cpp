/*
 * Turns the fields of a server reply into task records, or into nothing when a needed field is
 * missing. A topic record has eight single fields, then a pair of lists for belts and a pair for
 * medals. markOf() later reads such lists by position to mark a single entry.
 */
#include "funzone/tasks/task_record.h"

#include "platform/storage/storage.h"

namespace velmora {
namespace {

/// Fields `names` and `names + 1`: the targets from the first one up, joined by "$", and their statuses.
std::optional<TaskTargets> readTargets(const Fields& reply, int names, const QStringList& allNames) {
    const QString listed = reply[names];
    // An empty field means an incomplete record, whereas "none" is a valid task without targets of
    // this kind and keeps the defaults.
    if (listed.isEmpty())
        return std::nullopt;
    TaskTargets targets;
    if (listed == "none")
        return targets;
    targets.names = listed.split('$');
    targets.statuses = reply[names + 1].split('$');
    targets.target = targets.names.last();
    // A target that is not among all names gets index 0 instead of -1. For the third name of three
    // with statuses "completed$completed$pending", the index is 2 and the target is not yet
    // achieved.
    targets.targetIndex = std::max<int>(0, static_cast<int>(allNames.indexOf(targets.target)));
    targets.achieved = targets.statuses.value(targets.targetIndex) == "completed";
    return targets;
}

bool allPresent(const Fields& reply, int first, int last) {
    for (int index = first; index <= last; ++index)
        if (reply[index].trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

std::optional<TaskRecord> readTaskRecord(const Fields& reply, const QStringList& beltNames,
                                         const QStringList& medalNames) {
    if (!reply.success() || !allPresent(reply, 1, 8))
        return std::nullopt;
    for (const int folder : {1, 2, 5, 7})
        if (!isPlainName(reply[folder]))
            return std::nullopt;
    auto belts = readTargets(reply, 9, beltNames);
    auto medals = readTargets(reply, 11, medalNames);
    if (!belts || !medals)
        return std::nullopt;
    return TaskRecord{reply[1], reply[2], reply[3], reply[4],          reply[5],
                      reply[6], reply[7], reply[8], std::move(*belts), std::move(*medals)};
}

std::optional<SubjectTaskRecord> readSubjectTaskRecord(const Fields& reply) {
    if (!reply.success() || !allPresent(reply, 1, 4) || !isPlainName(reply[1]) || !isPlainName(reply[2]))
        return std::nullopt;
    // Here the title comes before the id, the reverse of the topic record. The chapter type in
    // field 5 may be empty, as only fields 1 to 4 are checked.
    return SubjectTaskRecord{reply[1], reply[2], reply[3], reply[4], reply[5]};
}

TaskMark markOf(const QStringList& names, const QStringList& statuses, int index) {
    if (index >= names.size())
        return TaskMark::NotInTask;
    const QString status = statuses.value(index);
    // With three names, index 2 is judged by its status and index 3 is not in the task. A missing
    // or unknown status gives Unchanged.
    if (status == "completed")
        return TaskMark::Completed;
    return status == "pending" ? TaskMark::Pending : TaskMark::Unchanged;
}

} // namespace velmora
