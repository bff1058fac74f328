#include "storage/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

namespace velmora::server {
namespace {

constexpr int busyMilliseconds = 5000;

QString schemaStep(int version) {
    return QString(":/server/schema/%1.sql").arg(version);
}

void upgrade(SQLite::Database& file) {
    SQLite::Transaction transaction(file, SQLite::TransactionBehavior::IMMEDIATE);
    const int version = file.execAndGet("PRAGMA user_version").getInt();
    if (version != 0 && !QFile::exists(schemaStep(version)))
        throw std::runtime_error("The database was written by a newer server.");
    for (int next = version + 1;; ++next) {
        QFile step(schemaStep(next));
        if (!step.open(QIODevice::ReadOnly))
            break;
        file.exec(step.readAll().toStdString());
        file.exec("PRAGMA user_version = " + std::to_string(next));
    }
    transaction.commit();
}

/// Lies beside the file while a server has it open; left behind, it says that the server ended without closing it.
QString markOf(const QString& path) {
    return path + "-open";
}

QString logOf(const QString& path) {
    return path + "-wal";
}

quint32 wordAt(const QByteArray& bytes, int at, bool bigEndian) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData() + at);
    return bigEndian ? qFromBigEndian<quint32>(data) : qFromLittleEndian<quint32>(data);
}

/// Whether the log's header is one that SQLite wrote: its magic number and its checksum. A log shorter than a
/// header holds nothing, and is what a log looks like while it is being begun.
bool isSoundLog(const QString& path) {
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return !log.exists();
    const QByteArray header = log.read(32);
    if (header.size() < 32)
        return true;
    const quint32 magic = wordAt(header, 0, true);
    if ((magic & ~1u) != 0x377f0682)
        return false;
    const bool bigEndian = magic & 1;
    quint32 first = 0;
    quint32 second = 0;
    for (int at = 0; at < 24; at += 8) {
        first += wordAt(header, at, bigEndian) + second;
        second += wordAt(header, at + 4, bigEndian) + first;
    }
    return first == wordAt(header, 24, true) && second == wordAt(header, 28, true);
}

/// Left beside the file by a server that closed it: the file's size and the moment it was closed, to the nanosecond,
/// which the server gives the file as its time of change. A file that still has both was not touched since, and needs
/// no full check.
QString stampOf(const QString& path) {
    return path + "-closed";
}

QByteArray stampFor(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QByteArray::number(static_cast<qint64>(status.st_size)) + ' ' +
           QByteArray::number(static_cast<qint64>(status.st_ino)) + ' ' +
           QByteArray::number(static_cast<qint64>(status.st_mtim.tv_sec)) + ' ' +
           QByteArray::number(static_cast<qint64>(status.st_mtim.tv_nsec));
}

/// Gives the closed file the present moment as its time of change, finer than the clock that writes set it by, so that
/// any later write changes it; then keeps the stamp.
void stampClosed(const QString& path) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const timespec times[2] = {{0, UTIME_OMIT}, now};
    if (utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
        return;
    QFile stamp(stampOf(path));
    if (stamp.open(QIODevice::WriteOnly))
        stamp.write(stampFor(path));
}

bool isStampedClosed(const QString& path) {
    QFile stamp(stampOf(path));
    const QByteArray kept = stamp.open(QIODevice::ReadOnly) ? stamp.readAll() : QByteArray();
    return !kept.isEmpty() && kept == stampFor(path);
}

/// What the first page's header says is wrong; the empty text when nothing is. It reads 100 bytes.
QString damageOfHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "it cannot be read";
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3", 16)))
        return "its header is not that of a database";
    const quint32 sizeField = qFromBigEndian<quint16>(header.constData() + 16);
    const qint64 pageSize = sizeField == 1 ? 65536 : sizeField;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return "its header is garbled";
    // The page count in the header holds when it was written with the change it counts.
    const quint32 pages = wordAt(header, 28, true);
    if (pages != 0 && wordAt(header, 24, true) == wordAt(header, 92, true) && pages * pageSize != file.size())
        return "it is not as long as its header says";
    return {};
}

/// Makes a new database file its owner's alone before SQLite opens it: the log files beside it take its modes.
std::string ownedFile(const QString& path) {
    if (QFile file(path); !file.exists() && file.open(QIODevice::WriteOnly))
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path.toStdString();
}

void markOpen(const QString& path) {
    QFile mark(markOf(path));
    if (mark.open(QIODevice::WriteOnly))
        mark.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

Row::Row(SQLite::Statement& statement) {
    for (int column = 0; column < statement.getColumnCount(); ++column)
        values_.emplace(statement.getColumnName(column), QString::fromUtf8(statement.getColumn(column).getText()));
}

Database::Closing::~Closing() {
    if (isClean)
        stampClosed(path);
}

Database::Database(const QString& path)
    : path_(path), closing_{path},
      file_(ownedFile(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyMilliseconds) {
    // A save is answered only once its commit is on the disk, so that it outlives a power cut too: the app forgets
    // the saves that the server answered.
    file_.exec("PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;"
               "PRAGMA cache_size = -32768");
    upgrade(file_);
    // The log is there by now, so a mark without a log means that somebody took it away.
    markOpen(path_);
    QFile::remove(stampOf(path_));
}

Database::~Database() {
    statements_.clear();
    try {
        checkpoint();
        QFile::remove(markOf(path_));
        closing_.isClean = true;
    } catch (const std::exception&) {
        // The log still holds what the file does not, and the mark stays to say so.
    }
}

void Database::checkpoint() {
    file_.exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

QString Database::damageOf(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo log(logOf(path));
    if (!file.exists())
        return log.exists() && log.size() > 0 ? "the file is gone, and only its log is left" : QString();
    if (file.size() == 0)
        return "the file is empty";
    if (QFileInfo::exists(markOf(path)) && !log.exists())
        return "its log is gone";
    if (!isSoundLog(log.filePath()))
        return "its log is garbled";
    if (const QString damage = damageOfHeader(path); !damage.isEmpty())
        return damage;
    try {
        SQLite::Database reading(path.toStdString(), SQLite::OPEN_READONLY, busyMilliseconds);
        if (reading.execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'table'").getInt() == 0)
            return "it holds no tables";
        // A file that its server closed and that nothing touched since needs only its header and schema read. After
        // an unclean end, or a change from elsewhere, every page is checked.
        if (!isStampedClosed(path))
            if (const std::string check = reading.execAndGet("PRAGMA integrity_check").getString(); check != "ok")
                return QString::fromStdString("it fails its check (" + check + ")");
    } catch (const std::exception& error) {
        return QString("it cannot be read (%1)").arg(error.what());
    }
    return {};
}

QString Database::setAside(const QString& path, const QDateTime& now) {
    const QFileInfo file(path);
    const QString aside =
        file.dir().filePath(file.completeBaseName() + "-damaged-" + now.toString("yyyyMMdd-HHmmss") + ".db");
    const std::pair<QString, QString> moves[] = {{path, aside},
                                                 {logOf(path), logOf(aside)},
                                                 {path + "-shm", aside + "-shm"},
                                                 {markOf(path), markOf(aside)},
                                                 {stampOf(path), stampOf(aside)}};
    for (const auto& [from, to] : moves)
        if (QFileInfo::exists(from) && !QFile::rename(from, to))
            throw std::runtime_error("The damaged database cannot be moved to " + to.toStdString() + ".");
    return aside;
}

SQLite::Statement& Database::prepare(const std::string& sql, Values values) {
    SQLite::Statement& statement = statements_.try_emplace(sql, file_, sql).first->second;
    statement.tryReset();
    int place = 0;
    for (const QVariant& value : values) {
        if (!value.isValid())
            statement.bind(++place);
        else if (value.typeId() == QMetaType::QString)
            statement.bind(++place, value.toString().toStdString());
        else
            statement.bind(++place, static_cast<int64_t>(value.toLongLong()));
    }
    return statement;
}

Rows Database::rows(const std::string& sql, Values values) {
    SQLite::Statement& statement = prepare(sql, values);
    Rows result;
    while (statement.executeStep())
        result.emplace_back(statement);
    return result;
}

std::optional<Row> Database::row(const std::string& sql, Values values) {
    const Rows result = rows(sql, values);
    return result.empty() ? std::nullopt : std::optional(result.front());
}

qint64 Database::number(const std::string& sql, Values values) {
    SQLite::Statement& statement = prepare(sql, values);
    const qint64 result = statement.executeStep() ? statement.getColumn(0).getInt64() : 0;
    statement.reset();
    return result;
}

bool Database::run(const std::string& sql, Values values) {
    return prepare(sql, values).exec() > 0;
}

qint64 Database::insert(const std::string& sql, Values values) {
    run(sql, values);
    return file_.getLastInsertRowid();
}

} // namespace velmora::server
