/*
 * Calls the service in-process and wraps its replies for the tests. Requests made by post and send
 * meet in answer(), which adds the device's key and the save id and remembers any key the service
 * hands back. The sign-in, sign-up and level helpers are built on post, so they fail a test on a
 * status other than 200. State is inspected from outside the service, by reading its database and
 * its files in the data folder.
 */
#include "server/server_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>

namespace velmora::server {
namespace {

// Fills the origin of each request; no connection is made to it.
constexpr auto origin = "https://127.0.0.1:1";

// Escapes the values but not the names, so names must be plain. A value "1 + 1" becomes
// "1%20%2B%201", which keeps its plus from being read as a space.
QByteArray encode(const Pairs& pairs) {
    QByteArrayList encoded;
    for (const auto& [name, value] : pairs)
        encoded << name.toUtf8() + '=' + value.toString().toUtf8().toPercentEncoding();
    return encoded.join('&');
}

} // namespace

// Always uses the same data folder, whatever the options say, so stored state and device keys
// outlive a restart. The clock is read through the member at each call, which lets a test move it
// while the service runs.
void ServerTest::restart(Options options, const QString& installation) {
    options.data = data.path();
    // emplace destroys the old service before building the new one, so two never have the database
    // open at once.
    service.emplace(options, installation, [this] { return now; });
}

// The pairs go in the query because the body is the picture. They are passed on as well, so that
// answer() can look for device_id.
Reply ServerTest::send(const QString& path, const Pairs& query, const QByteArray& picture) {
    return answer({origin, "/velmora/" + path, encode(query), picture.isEmpty() ? "" : "image/png", picture}, query);
}

Reply ServerTest::answer(Request request, const Pairs& pairs) {
    const auto named = std::ranges::find(pairs, QString("device_id"), &std::pair<QString, QVariant>::first);
    const QString from = named == pairs.end() ? device : named->second.toString();
    // A device not seen before gets an empty key entry here, which is what a first sign-in shows.
    request.deviceKey = keys[from];
    request.saveId = saveId;
    if (!saveId.isEmpty() && saveMade.isValid())
        request.saveMade = QByteArray::number(saveMade.toSecsSinceEpoch());
    Reply reply = service->answer(request);
    // An empty key in the reply means no change, so the one already held must not be overwritten.
    if (!reply.deviceKey.isEmpty())
        keys[from] = reply.deviceKey;
    return reply;
}

QString ServerTest::post(const QString& endpoint, const Pairs& pairs) {
    const Reply reply = answer({origin, "/velmora/" + endpoint, "", "text/xml", encode(pairs)}, pairs);
    // Looks at the HTTP status alone; a refusal worded in the body still passes, and callers test
    // for it with accepts().
    EXPECT_EQ(reply.status, HttpStatus::Ok) << endpoint.toStdString();
    return QString::fromUtf8(reply.body);
}

QStringList ServerTest::ask(const QString& endpoint, const Pairs& pairs, const QString& separator) {
    return post(endpoint, pairs).split(separator);
}

QJsonObject ServerTest::native(const QString& name, const Pairs& pairs) {
    // A body that isn't a JSON object gives an empty object rather than an error.
    return QJsonDocument::fromJson(post("native/" + name, pairs).toUtf8()).object();
}

QStringList ServerTest::signIn(const QString& phone, const QString& device, Pairs more) {
    // The device_id added here makes answer() use that device's key instead of the current
    // device's.
    more.insert(more.end(), {{"paytmphone", phone}, {"device_id", device}});
    return ask("userlogin_multiple.php", more, "-$^$-");
}

QString ServerTest::signUp(const QString& name, const QString& state, const QString& city) {
    // Counting up before use gives each account a phone number of its own, starting at 9000000001.
    QString id = signIn(QString::number(++lastPhone_)).value(2);
    EXPECT_TRUE(accepts("savestudentdetails.php",
                        {{"stud_id", id}, {"cert_name", name}, {"cert_state", state}, {"cert_city", city}}));
    return id;
}

QStringList ServerTest::scoreRecord(const QString& student, int topic) {
    return ask("getscores_mobile.php", {{"stud_id", student}, {"curtopicid", topic}});
}

void ServerTest::finishLevel(const QString& student, int level, int topic) {
    // Sends one save per level, so finishLevel(id, 4) makes four requests. Starting at 1 every
    // time means that lower levels are sent again for a student who is already past them.
    for (int cleared = 1; cleared <= level; ++cleared)
        EXPECT_TRUE(accepts("update_streaks.php", {{"stud_id", student}, {"content_id", topic}, {"clevel", cleared}}));
}

void ServerTest::saveScore(const QString& student, int score, int topic) {
    EXPECT_TRUE(accepts("update_scoreplay.php",
                        {{"stud_id", student}, {"topic_id", topic}, {"score", score}, {"targetvar", "Bronze"}}));
}

std::vector<QJsonObject> ServerTest::outbox(const QString& kind) const {
    std::vector<QJsonObject> messages;
    // Sorting by name puts the oldest first only as long as the part of the name before the kind
    // sorts by time. A missing folder gives an empty list.
    for (const QFileInfo& entry :
         QDir(data.filePath("outbox")).entryInfoList({"*-" + kind + ".json"}, QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        messages.push_back(QJsonDocument::fromJson(file.readAll()).object());
    }
    return messages;
}

Rows ServerTest::stored(const std::string& sql) const {
    // Opens a connection of its own beside the service's, so it sees what has been committed.
    return Database(data.filePath("velmora.db")).rows(sql);
}

// Builds one string to compare before and after a request. It is meant for equality checks, not
// for reading.
QString ServerTest::everything() const {
    QString kept;
    SQLite::Database file(data.filePath("velmora.db").toStdString());
    // Takes the table names from the schema, so a table added later is covered without a change
    // here.
    for (const Row& table : stored("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name")) {
        SQLite::Statement rows(file, "SELECT * FROM " + table.text("name").toStdString());
        kept += table.text("name") + ':';
        while (rows.executeStep())
            for (int column = 0; column < rows.getColumnCount(); ++column)
                kept += QString::fromStdString(rows.getColumn(column).getString()) + '|';
        kept += '\n';
    }
    QDirIterator files(data.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        if (const QString path = files.next(); !path.contains("velmora.db")) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            kept += path + ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex() + '\n';
        }
    return kept;
}

// A position past the end gives "(missing)", so a short reply shows up as a readable mismatch and
// the other entries keep their places.
QStringList at(const QStringList& fields, std::initializer_list<int> positions) {
    QStringList picked;
    for (const int position : positions)
        picked << fields.value(position, "(missing)");
    return picked;
}

} // namespace velmora::server
