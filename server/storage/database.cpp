#include "storage/database.h"

#include <QFile>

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

/// Makes a new database file its owner's alone before SQLite opens it: the log files beside it take its modes.
std::string ownedFile(const QString& path) {
    if (QFile file(path); !file.exists() && file.open(QIODevice::WriteOnly))
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path.toStdString();
}

} // namespace

Row::Row(SQLite::Statement& statement) {
    for (int column = 0; column < statement.getColumnCount(); ++column)
        values_.emplace(statement.getColumnName(column), QString::fromUtf8(statement.getColumn(column).getText()));
}

Database::Database(const QString& path)
    : file_(ownedFile(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyMilliseconds) {
    // With the write-ahead log a commit survives the death of the process without waiting for the disk.
    file_.exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;"
               "PRAGMA cache_size = -32768");
    upgrade(file_);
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
