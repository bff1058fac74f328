/*
 * Turns one line of text into a call on the driver or a change to the registry, and the outcome
 * into a JSON object. The line is split at its first blank into a command and the rest; the
 * queries answer with data and the other commands with an empty object. Whatever cannot be carried
 * out is thrown as a Refusal from any depth, and the entry point at the end turns it into an error
 * answer. Registry values, network replies and the driver's device outlive a line, so earlier
 * lines shape what later ones find.
 */
#include "drive/commands.h"

#include "platform/storage/storage.h"
#include "registry/global_var_container.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace velmora::drive {
namespace {

/// Exactly `count` numbers, or nothing.
std::optional<std::vector<double>> numbersIn(const QString& text, int count) {
    std::vector<double> numbers;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        numbers.push_back(toNumber(word));
    // One word that reads as NaN rejects the whole list, as does a wrong count: with a count of 2,
    // "10 20" gives {10, 20}, while "10 20 30" and "10 x" give nothing.
    if (std::ssize(numbers) != count || std::ranges::any_of(numbers, [](double number) { return std::isnan(number); }))
        return std::nullopt;
    return numbers;
}

// Position and size are rounded separately, so the right edge can be a pixel off: x 10.4 and width
// 20.4 become 10 and 20, though the edge lies at 30.8.
QJsonArray toJson(const std::vector<Sighting>& sightings) {
    QJsonArray list;
    for (const Sighting& seen : sightings)
        list.append(QJsonObject{{"path", seen.path},
                                {"text", seen.text},
                                {"x", qRound(seen.area.x())},
                                {"y", qRound(seen.area.y())},
                                {"w", qRound(seen.area.width())},
                                {"h", qRound(seen.area.height())}});
    return list;
}

QString readable(const QByteArray& bytes) {
    // A single zero byte marks the body as binary, and only its size is shown: five bytes with a
    // zero among them read "(5 bytes)". Anything else is decoded as UTF-8.
    return bytes.contains('\0') ? QString("(%1 bytes)").arg(bytes.size()) : QString::fromUtf8(bytes);
}

QJsonArray toJson(const std::vector<Exchange>& exchanges) {
    QJsonArray list;
    // Exchanges whose address has no scheme are left out of the list.
    for (const auto& [request, reply] : exchanges)
        if (request.url.contains("://"))
            list.append(QJsonObject{{"method", QString(request.method)},
                                    {"url", request.url},
                                    {"body", readable(request.body)},
                                    {"reply", readable(reply.bytes)}});
    return list;
}

QJsonValue toJson(const Value& value) {
    if (value.is<QString>())
        return value.text();
    if (value.is<double>())
        return value.number();
    if (value.is<bool>())
        return value.as<bool>();
    if (value.is<Fields>())
        return QJsonArray::fromStringList(value.as<Fields>().texts());
    // The pixels do not go into the answer; "shot" with the registry key writes them to a file.
    if (value.is<QImage>())
        return "(bitmap)";
    // Whatever matched no type above is read as a node reference: a node answers with its path, an
    // empty reference with JSON null.
    const auto node = value.as<Ref<Node>>();
    return node ? QJsonValue(node->path()) : QJsonValue();
}

/// Whether a shot's last word is a registry key rather than the end of a file's path, which may hold blanks.
bool namesBitmap(const QString& rest) {
    // "out/card.png hero" ends in a bare word, so hero is the key; "out/my card.png" ends in
    // "card.png", whose dot makes it part of the path. A key with a dot or slash is therefore
    // never recognised here.
    const QString last = rest.section(' ', -1);
    return rest.contains(' ') && !last.contains('/') && !last.contains('.');
}

/// Writes a bitmap that the app keeps in the registry, such as a card it drew off the stage.
void shotOfBitmap(const QString& file, const QString& name) {
    // Looked up with find, so that asking for an unknown name adds no entry to the registry.
    const auto entry = GlobalVarContainer::vars.find(name.toStdString());
    if (entry == GlobalVarContainer::vars.end() || !entry->second.is<QImage>() || entry->second.as<QImage>().isNull())
        throw Refusal(name + " holds no bitmap");
    if (!writePicture(entry->second.as<QImage>(), file))
        throw Refusal("cannot write " + file);
}

/// Puts a notification into the desktop's push inbox, as the push service would.
void putIntoInbox(const QString& payload) {
    // Shared by all drivers of the process and raised before use, so the first payload goes to
    // inbox/pushed-1.json and later ones get files of their own.
    static int pushed = 0;
    const QString file = storage::path(Folder::Documents, QString("inbox/pushed-%1.json").arg(++pushed));
    if (!QDir().mkpath(QFileInfo(file).path()) || !storage::writeFile(file, payload.toUtf8()))
        throw Refusal("cannot write " + file);
}

// For "set title Good day" the rest is "title Good day", which splits into first "title" and
// others "Good day"; with a single word, others is empty.
QJsonObject carryOut(Driver& driver, const QString& command, const QString& rest) {
    const QString first = rest.section(' ', 0, 0);
    const QString others = rest.section(' ', 1);
    if (command == "controls")
        return {{"controls", toJson(driver.controls())}};
    if (command == "texts")
        return {{"texts", toJson(driver.texts())}};
    if (command == "requests")
        return {{"requests", toJson(driver.network().takeExchanges())}};
    // The queries above work without an argument. Everything below needs one, so a bare command
    // stops here.
    if (rest.isEmpty())
        throw Refusal("unknown or incomplete command: " + command);
    if (command == "get")
        return {{"value", toJson(GlobalVarContainer::vars[first.toStdString()])}};

    // Both readings are tried before the command is known. They ask for different counts, so at
    // most one holds a value.
    const auto point = numbersIn(rest, 2);
    const auto stroke = numbersIn(rest, 4);
    // The order of the branches matters: "tap 100 200" must meet the point branch before the one
    // that takes the rest as a path, and likewise the bitmap shot before the plain one. A failed
    // condition falls through, so "drag 1 2 3" ends in the refusal at the bottom, while "tap 1 2
    // 3" is tried as a path.
    if (command == "run" && isWholeNumber(rest))
        driver.run(rest.toInt());
    else if (command == "tap" && point)
        driver.tap(QPointF((*point)[0], (*point)[1]));
    else if (command == "tap")
        driver.tap(rest);
    else if (command == "drag" && stroke)
        driver.drag({(*stroke)[0], (*stroke)[1]}, {(*stroke)[2], (*stroke)[3]});
    else if (command == "type")
        driver.type(rest);
    else if (command == "key" && rest == "back")
        driver.pressKey(Qt::Key_Escape);
    else if (command == "key" && rest == "tab")
        driver.pressKey(Qt::Key_Tab, "\t");
    else if (command == "key" && rest == "shift+tab")
        driver.pressKey(Qt::Key_Backtab);
    else if (command == "key" && rest == "enter")
        driver.pressKey(Qt::Key_Return, "\r");
    else if (command == "set")
        GlobalVarContainer::vars[first.toStdString()] = others;
    else if (command == "setlist")
        GlobalVarContainer::vars[first.toStdString()] = Fields::split(others, ",");
    else if (command == "play" && !others.isEmpty())
        driver.play(first, isWholeNumber(others) ? Clip::State(others.toInt()) : Clip::State(others));
    else if (command == "reply")
        driver.network().replace(first, {true, others.toUtf8()});
    else if (command == "fail" && isWholeNumber(others))
        driver.network().replace(first, {false, {}, others.toInt()});
    else if (command == "hold")
        driver.network().hold(rest);
    else if (command == "release")
        driver.release(rest);
    else if (command == "shot" && namesBitmap(rest))
        shotOfBitmap(rest.section(' ', 0, -2), rest.section(' ', -1));
    else if (command == "shot")
        driver.shot(rest);
    else if (command == "push")
        putIntoInbox(rest);
    else if (command == "pick")
        driver.device().pictureToOpen = storage::path(Folder::Package, rest);
    else
        throw Refusal("unknown or malformed command: " + command + ' ' + rest);
    return {};
}

} // namespace

// Only a Refusal becomes an answer; any other exception passes on to the caller.
QJsonObject execute(Driver& driver, const QString& line) {
    try {
        QJsonObject answer = carryOut(driver, line.section(' ', 0, 0), line.section(' ', 1));
        // Critical messages logged through Qt meanwhile fail a command that otherwise went
        // through: its answer is dropped, and the messages, joined by "; ", become the error.
        // Taking them empties the list, so they are not reported again for the next line.
        if (const QStringList faults = Driver::takeFaults(); !faults.isEmpty())
            throw Refusal(faults.join("; "));
        answer["ok"] = true;
        return answer;
    } catch (const Refusal& refusal) {
        return {{"ok", false}, {"error", refusal.what()}};
    }
}

} // namespace velmora::drive
