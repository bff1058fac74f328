/*
 * Builds the long record of numbered positions that answers a sign-in. Server settings and facts
 * about the phone stand once, while each account's values are gathered by position and joined into
 * lists, so that the same place in each list means the same account. Before the code is confirmed,
 * a shorter path reuses the server settings and names no account. The three groups of fields fill
 * separate positions, and a new field must keep to that.
 */
#include "routes/user_record.h"

#include "model/grades.h"
#include "model/phones.h"
#include "model/progress.h"
#include "model/tasks.h"

namespace velmora::server {
namespace {

// One more than the highest position filled, 57. Both kinds of record use it, so they have the
// same length.
constexpr int recordSize = 58;

using Fields = std::vector<std::pair<int, Field>>;

// A teacher is never kept to tasks, even if her own account carries the lock.
bool isKeptToTasks(const Student& student) {
    return student.topicsLocked && !student.isTeacher();
}

/// The lock is one flag for the whole phone, so an account that is free needs every topic opened.
QString openedTopics(const Call& call, const Student& student) {
    QStringList ids;
    // With no topic task the result is empty, and accountFields passes it through orNone.
    if (isKeptToTasks(student)) {
        for (const Task& task : tasksOf(call.database, student.id))
            if (task.isTopic)
                ids << QString::number(task.item);
    } else {
        for (const Topic& topic : topics())
            ids << QString::number(topic.id);
    }
    return ids.join('-');
}

// Position 38 depends on the lock of the whole phone, not of this account. If one child is locked
// with topics 4 and 9 and another is free, the first gets 4-9 and the second gets every topic's
// id. With no locked account on the phone, no topics are listed for either.
Fields accountFields(const Call& call, const Student& student, bool isNew, bool lockIsOn) {
    const bool hasTeacher = student.teacher != 0;
    Fields fields{
        {2, student.id},
        {5, isNew ? "true" : "false"},
        {6, student.shownName},
        {7, student.pickedClass},
        {8, student.coins},
        {14, yesOrNo(call.hasSent(student, message::feedback))},
        {15, beltsEarnedOn(call.database, student.id, call.now.date())},
        {17, yesOrNo(call.hasSent(student, message::appRating))},
        {21, "no"}, // googleupdate
        {28, student.role},
        {29, hasTeacher ? QString::number(student.teacher) : "none"},
        {30, "no"}, // ishyd
        {32, "no"}, // subjectfeedback_given
        {33, hasTeacher ? publicCode("VT", student.teacher) : "none"},
        {34, publicCode("VS", student.id)},
        {36, orNone(student.name)},
        {37, orNone(student.gender)},
        {38, orNone(lockIsOn ? openedTopics(call, student) : QString())},
        {42, orNone(student.centre)},
        {43, orNone(student.centreLocation)},
        {44, student.shownClass()},
        {51, yesOrNo(student.hasSchoolInfo())},
        {52, orNone(student.parentType)},
        {56, orNone(student.firstName.isEmpty() ? student.name.section(' ', 0, 0) : student.firstName)},
    };
    // These positions are filled for each account too, so their lists are as long as the others.
    for (const int unread : {10, 26, 27, 40, 41, 53, 54, 55})
        fields.emplace_back(unread, "none");
    return fields;
}

/// What the record says whoever asks: the server's own settings.
Fields serverFields(const Call& call) {
    return {
        {3, "127.0.0.1"},
        {4, "yes"}, // fromvelmora
        {9, "∞"},
        {12, "IN"},
        {16, "yes"}, // fbpermition: start-up does not ask for the publish permission
        {18, "no"},  // displayparentinfo
        {19, "yes"}, // rateitwithlater
        {20, yesOrNo(call.options.maintenance)},
        {45, medalScores[0]},
        {46, medalScores[1]},
        {47, medalScores[2]},
        {48, medalComplexities[0]},
        {49, medalComplexities[1]},
        {50, medalComplexities[2]},
    };
}

// The list of accounts must not be empty, since the first one supplies the phone, the expert flag
// and, when it is the only account, the referral code.
Fields phoneFields(const Call& call, const std::vector<Student>& accounts, SignIn signIn, bool lockIsOn) {
    const Student& first = accounts.front();
    const Phone phone = loadPhone(call.database, first.phone);
    // A request from one account withdraws the advisor's offer for the whole phone.
    const bool askedForAdvisor = std::ranges::any_of(
        accounts, [&call](const Student& student) { return call.hasSent(student, message::advisorRequest); });
    Fields fields = serverFields(call);
    // Diamonds belong to the phone, so they show as 0 when the caller did not open it as her own.
    // A referral code belongs to one account, so it is left out when there are several.
    fields.insert(fields.end(), {
                                    {1, accounts.size()},
                                    {11, yesOrNo(call.options.advisor && !askedForAdvisor)},
                                    {13, yesOrNo(signIn.createdAccount != 0)},
                                    {23, signIn.ownPhone ? phone.diamonds : 0},
                                    {24, orNone(phone.number)},
                                    {25, orNone(accounts.size() == 1 ? first.referralCode : QString())},
                                    {35, "no"},
                                    {39, yesOrNo(lockIsOn)},
                                    {57, yesOrNo(first.expert)},
                                });
    return fields;
}

} // namespace

// The account count is 0 and the number is the one that the caller passed in. Position 35 is yes
// only here; phoneFields sets it to no.
Reply recordBeforeCode(const Call& call, const QString& number) {
    Fields fields = serverFields(call);
    fields.insert(fields.end(), {{1, 0}, {11, "no"}, {13, "no"}, {24, number}, {35, "yes"}, {39, "no"}, {57, "no"}});
    return record(separator::wide, recordSize, fields);
}

Reply userRecord(const Call& call, const char* fieldSeparator, const std::vector<Student>& accounts, SignIn signIn) {
    // The lock has to be known before the first account is written, because a locked account later
    // in the list changes what the earlier ones must show.
    const bool lockIsOn = std::ranges::any_of(accounts, isKeptToTasks);
    std::map<int, std::vector<Field>> lists;
    for (const Student& student : accounts)
        for (const auto& [position, field] :
             accountFields(call, student, student.id == signIn.createdAccount, lockIsOn))
            lists[position].push_back(field);

    Fields fields = phoneFields(call, accounts, signIn, lockIsOn);
    // Accounts were added in the same order at each position, so two accounts with 5 and 8 coins
    // give one field holding 5 and then 8.
    for (const auto& [position, entries] : lists)
        fields.emplace_back(position, Field::list(separator::dash, entries));
    return record(fieldSeparator, recordSize, fields);
}

} // namespace velmora::server
