#pragma once

#include <QDateTime>
#include <QVariant>
#include <SQLiteCpp/SQLiteCpp.h>
#include <map>
#include <optional>
#include <vector>

namespace velmora::server {

/// One row of a result, by column name.
class Row {
public:
    explicit Row(SQLite::Statement& statement);

    QString text(const char* column) const { return values_.at(column); }
    qint64 number(const char* column) const { return text(column).toLongLong(); }
    bool flag(const char* column) const { return number(column) != 0; }

private:
    std::map<std::string, QString> values_;
};

using Rows = std::vector<Row>;

/// The SQLite file, brought up to the current schema. Statements are prepared once, and values are only ever bound.
class Database {
public:
    using Values = std::initializer_list<QVariant>;

    explicit Database(const QString& path);
    /// Writes the log into the file, so that the file alone holds everything, and closes.
    ~Database();

    /// What is wrong with a database file that is there already, so that it must not be opened for writing; the
    /// empty text when nothing is. It changes nothing.
    static QString damageOf(const QString& path);
    /// Moves the file, its logs and its mark aside, under a name that says when, and gives that name.
    static QString setAside(const QString& path, const QDateTime& now);

    /// As on closing: the file alone holds everything after this.
    void checkpoint();
    /// The rows changed since the file was opened.
    qint64 changes() { return file_.getTotalChanges(); }

    SQLite::Transaction begin() { return SQLite::Transaction(file_, SQLite::TransactionBehavior::IMMEDIATE); }

    Rows rows(const std::string& sql, Values values = {});
    std::optional<Row> row(const std::string& sql, Values values = {});
    /// The first column of the first row; 0 when there is none.
    qint64 number(const std::string& sql, Values values = {});
    /// Whether any row changed.
    bool run(const std::string& sql, Values values = {});
    /// The id of the new row.
    qint64 insert(const std::string& sql, Values values);

private:
    SQLite::Statement& prepare(const std::string& sql, Values values);

    /// Stamps the file once SQLite has closed it, when it closed cleanly.
    struct Closing {
        QString path;
        bool isClean = false;
        ~Closing();
    };

    QString path_;
    Closing closing_;
    SQLite::Database file_;
    std::map<std::string, SQLite::Statement> statements_;
};

} // namespace velmora::server
