#include "services/platform/desktop/database_service_desktop.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "foundation/owner_only_dir.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <stdexcept>

namespace orvo {

namespace {

// 1: the tables; 2: the indexes a server's groups and sub-channels are found by.
constexpr int schemaVersion = 2;

// The tables; created in this order, only for a new file.
const char* const tableDefinitions[] = {
    R"(CREATE TABLE friend_session (
        id TEXT PRIMARY KEY,
        type TEXT NOT NULL,
        lastMessage TEXT,
        lastTime TEXT,
        userId TEXT,
        title TEXT NOT NULL,
        picture TEXT,
        userNum TEXT,
        online INTEGER NOT NULL
    ))",
    R"(CREATE TABLE channel (
        id TEXT PRIMARY KEY,
        createUser TEXT,
        name TEXT,
        icon TEXT,
        background TEXT,
        level INTEGER,
        helpNum INTEGER,
        isShowLevel INTEGER,
        defaultChannel TEXT,
        defaultWelcomeChannel TEXT,
        isExist INTEGER,
        unreadCount INTEGER,
        isMuted INTEGER
    ))",
    R"(CREATE TABLE channel_group (
        id TEXT PRIMARY KEY,
        channelId TEXT NOT NULL,
        name TEXT NOT NULL,
        FOREIGN KEY (channelId) REFERENCES channel (id) ON DELETE CASCADE
    ))",
    R"(CREATE TABLE channel_son (
        id TEXT PRIMARY KEY,
        groupId TEXT NOT NULL,
        name TEXT NOT NULL,
        type TEXT NOT NULL,
        rtcUsers TEXT,
        lastMessage TEXT,
        unreadCount INTEGER,
        isMuted INTEGER,
        FOREIGN KEY (groupId) REFERENCES channel_group (id) ON DELETE CASCADE
    ))",
};

// Added by version 2, to new files and to files of version 1 alike.
const char* const indexDefinitions[] = {
    "CREATE INDEX IF NOT EXISTS channel_group_by_channel ON channel_group (channelId)",
    "CREATE INDEX IF NOT EXISTS channel_son_by_group ON channel_son (groupId)",
};

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

const char* const knownTables[] = {"friend_session", "channel", "channel_group", "channel_son"};

void checkTable(const QString& table) {
    for (const char* known : knownTables)
        if (table == QLatin1String(known))
            return;
    fail(QStringLiteral("不允许的表名: ") + table);
}

bool isIdentifier(QStringView name) {
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

QString quotedColumn(const QString& column) {
    if (!isIdentifier(column))
        fail(QStringLiteral("不允许的列名: ") + column);
    return QLatin1Char('"') + column + QLatin1Char('"');
}

// Splits a condition into identifiers/keywords, comparison operators and "?"; false for any
// other character (quotes, literals, parentheses, comments).
bool tokenize(const QString& where, QStringList& tokens) {
    qsizetype i = 0;
    const qsizetype n = where.size();
    while (i < n) {
        const QChar c = where[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'?') {
            tokens << QStringLiteral("?");
            ++i;
        } else if (c == u'=' || c == u'!' || c == u'<' || c == u'>') {
            const QString two = where.mid(i, 2);
            if (two == QLatin1String("==") || two == QLatin1String("!=") || two == QLatin1String("<>") ||
                two == QLatin1String("<=") || two == QLatin1String(">=")) {
                tokens << two;
                i += 2;
            } else if (c == u'!') {
                return false;
            } else {
                tokens << QString(c);
                ++i;
            }
        } else {
            qsizetype j = i;
            while (j < n && (where[j].isLetterOrNumber() || where[j] == u'_') && where[j].unicode() < 128)
                ++j;
            if (j == i || !isIdentifier(QStringView(where).mid(i, j - i)))
                return false;
            tokens << where.mid(i, j - i);
            i = j;
        }
    }
    return true;
}

bool isKeyword(const QString& token, const char* word) {
    return token.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isComparison(const QString& t) {
    return t == QLatin1String("=") || t == QLatin1String("==") || t == QLatin1String("!=") ||
           t == QLatin1String("<>") || t == QLatin1String("<") || t == QLatin1String("<=") ||
           t == QLatin1String(">") || t == QLatin1String(">=") || isKeyword(t, "LIKE");
}

bool isReserved(const QString& t) {
    for (const char* word : {"AND", "OR", "IS", "NOT", "NULL", "LIKE"})
        if (isKeyword(t, word))
            return true;
    return false;
}

// A condition is one or more terms "column op ?" or "column IS [NOT] NULL" joined by AND or OR.
// Anything else (literals, sub-queries, functions, comments) is refused, so every value arrives
// through a bound placeholder.
void checkCondition(const QString& where, const QVariantList& args) {
    if (where.isEmpty()) {
        if (!args.isEmpty())
            fail(QStringLiteral("查询参数数量不匹配"));
        return;
    }
    QStringList t;
    bool ok = tokenize(where, t) && !t.isEmpty();
    qsizetype i = 0;
    qsizetype placeholders = 0;
    while (ok) {
        if (i >= t.size() || !isIdentifier(t[i]) || isReserved(t[i])) {
            ok = false;
            break;
        }
        ++i;
        if (i + 1 < t.size() && isComparison(t[i]) && t[i + 1] == QLatin1String("?")) {
            i += 2;
            ++placeholders;
        } else if (i + 1 < t.size() && isKeyword(t[i], "IS") && isKeyword(t[i + 1], "NULL")) {
            i += 2;
        } else if (i + 2 < t.size() && isKeyword(t[i], "IS") && isKeyword(t[i + 1], "NOT") &&
                   isKeyword(t[i + 2], "NULL")) {
            i += 3;
        } else {
            ok = false;
            break;
        }
        if (i == t.size())
            break;
        if (!isKeyword(t[i], "AND") && !isKeyword(t[i], "OR")) {
            ok = false;
            break;
        }
        ++i;
    }
    if (!ok)
        fail(QStringLiteral("不允许的查询条件: ") + where);
    if (placeholders != args.size())
        fail(QStringLiteral("查询参数数量不匹配"));
}

[[noreturn]] void failQuery(const QSqlQuery& q) {
    fail(q.lastError().text());
}

void run(QSqlQuery& q) {
    if (!q.exec())
        failQuery(q);
}

void prepare(QSqlQuery& q, const QString& sql) {
    if (!q.prepare(sql))
        failQuery(q);
}

QString insertStatement(const QString& table, const QStringList& columns) {
    if (columns.isEmpty())
        return QStringLiteral("INSERT OR REPLACE INTO %1 DEFAULT VALUES").arg(table);
    QStringList quoted;
    for (const QString& c : columns)
        quoted << quotedColumn(c);
    QStringList marks(columns.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
        .arg(table, quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

void bindAll(QSqlQuery& q, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
}

// A checked statement text and the values bound to its placeholders, in order.
struct BoundSql {
    QString sql;
    QVariantList values;
};

BoundSql insertSql(const QString& table, const QVariantMap& row) {
    checkTable(table);
    return {insertStatement(table, row.keys()), row.values()};
}

BoundSql updateSql(const QString& table, const QVariantMap& values, const QString& where,
                   const QVariantList& whereArgs) {
    checkTable(table);
    checkCondition(where, whereArgs);
    if (values.isEmpty())
        fail(QStringLiteral("没有要更新的列"));
    QStringList sets;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        sets << quotedColumn(it.key()) + QStringLiteral(" = ?");
    QString sql = QStringLiteral("UPDATE OR ABORT %1 SET %2").arg(table, sets.join(QStringLiteral(", ")));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return {sql, values.values() + whereArgs};
}

BoundSql deleteSql(const QString& table, const QString& where, const QVariantList& whereArgs) {
    checkTable(table);
    checkCondition(where, whereArgs);
    QString sql = QStringLiteral("DELETE FROM ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return {sql, whereArgs};
}

BoundSql sqlOf(const DatabaseStatement& s) {
    switch (s.kind) {
    case DatabaseStatement::Kind::Insert:
        return insertSql(s.table, s.values);
    case DatabaseStatement::Kind::Update:
        return updateSql(s.table, s.values, s.where, s.whereArgs);
    case DatabaseStatement::Kind::Delete:
        return deleteSql(s.table, s.where, s.whereArgs);
    }
    fail(QStringLiteral("未知的数据库语句"));
}

// The same statement text as `other`: only the bound values may differ.
bool sameShape(const DatabaseStatement& a, const DatabaseStatement& b) {
    return a.kind == b.kind && a.table == b.table && a.where == b.where &&
           a.whereArgs.size() == b.whereArgs.size() && a.values.size() == b.values.size() &&
           std::equal(a.values.keyBegin(), a.values.keyEnd(), b.values.keyBegin());
}

QVariantList boundValues(const DatabaseStatement& s) {
    return s.kind == DatabaseStatement::Kind::Delete ? s.whereArgs : s.values.values() + s.whereArgs;
}

// Prepares `bound` on `q` and runs it. Result: rows changed.
int runBound(QSqlQuery& q, const BoundSql& bound) {
    prepare(q, bound.sql);
    bindAll(q, bound.values);
    run(q);
    return q.numRowsAffected();
}

} // namespace

DatabaseServiceDesktop::DatabaseServiceDesktop(AppContext& context)
    : m_context(context), m_session(SessionSource::fromUserService(context)),
      m_connectionName(QStringLiteral("orvo_local_db_%1").arg(reinterpret_cast<quintptr>(this), 0, 16)) {}

DatabaseServiceDesktop::~DatabaseServiceDesktop() {
    closeNow();
}

QString DatabaseServiceDesktop::databaseFolder() const {
    return QDir(m_context.config().tempFolder()).filePath(QStringLiteral("orvo_db"));
}

QString DatabaseServiceDesktop::databasePath(const QString& userId) const {
    bool ok = !userId.isEmpty() && userId.size() <= 64;
    for (const QChar c : userId)
        ok = ok && c.unicode() < 128 && c.isLetterOrNumber();
    if (!ok)
        fail(QStringLiteral("无效的用户ID"));
    return QDir(databaseFolder()).filePath(QStringLiteral("orvo_db_") + userId + QStringLiteral(".db"));
}

void DatabaseServiceDesktop::openFor(const QString& userId) {
    try {
        const QString path = databasePath(userId);
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            fail(QStringLiteral("SQLite驱动不可用"));
        const QString folder = databaseFolder();
        const QString parent = QFileInfo(folder).path();
        if (!makeOwnerOnlyDir(parent) || !makeOwnerOnlyDir(folder))
            fail(QStringLiteral("无法创建数据库目录: ") + folder);

        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
            db.setDatabaseName(path);
            if (!db.open()) {
                error = db.lastError().text();
            } else {
                try {
                    // SQLite leaves foreign keys off on every new connection; the schema's
                    // ON DELETE CASCADE only holds with them on. So does its REPLACE: rewriting
                    // a channel row by insert drops its groups and sub-channels, which are
                    // written after it.
                    QSqlQuery foreignKeys(db);
                    if (!foreignKeys.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
                        failQuery(foreignKeys);
                    foreignKeys.finish();
                    // What the database holds is a cache of the backend's answers: with the
                    // write-ahead log a commit appends to one file and is not synced to the disk
                    // each time (only at checkpoints), and a crash can lose at most the last
                    // commits, never the file's integrity.
                    QSqlQuery journal(db);
                    if (!journal.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
                        failQuery(journal);
                    journal.finish();
                    QSqlQuery sync(db);
                    if (!sync.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
                        failQuery(sync);
                    sync.finish();
                    QSqlQuery version(db);
                    if (!version.exec(QStringLiteral("PRAGMA user_version")))
                        failQuery(version);
                    const int current = version.next() ? version.value(0).toInt() : 0;
                    version.finish();
                    if (current < schemaVersion) {
                        if (!db.transaction())
                            fail(db.lastError().text());
                        try {
                            QList<const char*> definitions;
                            if (current == 0)
                                definitions = QList<const char*>(std::begin(tableDefinitions),
                                                                 std::end(tableDefinitions));
                            definitions << QList<const char*>(std::begin(indexDefinitions),
                                                              std::end(indexDefinitions));
                            for (const char* definition : std::as_const(definitions)) {
                                QSqlQuery create(db);
                                prepare(create, QString::fromLatin1(definition));
                                run(create);
                            }
                            QSqlQuery setVersion(db);
                            prepare(setVersion,
                                    QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
                            run(setVersion);
                        } catch (...) {
                            db.rollback();
                            throw;
                        }
                        if (!db.commit())
                            fail(db.lastError().text());
                    }
                } catch (const std::exception& e) {
                    error = QString::fromUtf8(e.what());
                }
            }
            if (!error.isEmpty())
                db.close();
        }
        if (!error.isEmpty()) {
            QSqlDatabase::removeDatabase(m_connectionName);
            fail(error);
        }
        m_openUserId = userId;
    } catch (const std::exception& e) {
        diag(QStringLiteral("SQLite初始化失败: ") + QString::fromUtf8(e.what()));
        throw;
    }
}

void DatabaseServiceDesktop::closeNow() {
    if (!QSqlDatabase::contains(m_connectionName)) {
        m_openUserId.clear();
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_openUserId.clear();
}

void DatabaseServiceDesktop::initializeNow() {
    if (!m_session.isLoggedIn || !m_session.isLoggedIn())
        return;
    const std::optional<QString> userId = m_session.userId ? m_session.userId() : std::nullopt;
    if (!userId || userId->isEmpty())
        return;
    if (isOpen() && m_openUserId == *userId)
        return;
    closeNow();
    openFor(*userId);
}

QSqlDatabase DatabaseServiceDesktop::database() {
    const bool signedIn = m_session.isLoggedIn && m_session.isLoggedIn();
    const std::optional<QString> userId = signedIn && m_session.userId ? m_session.userId() : std::nullopt;
    if (!userId || userId->isEmpty()) {
        // A file left open by a session that has ended is not used for anybody else.
        closeNow();
        fail(QStringLiteral("本地数据库未打开: 用户未登录"));
    }
    if (!isOpen() || m_openUserId != *userId) {
        closeNow();
        openFor(*userId);
    }
    return QSqlDatabase::database(m_connectionName, false);
}

qint64 DatabaseServiceDesktop::insertNow(const QString& table, const QVariantMap& values) {
    const BoundSql bound = insertSql(table, values);
    QSqlDatabase db = database();
    QSqlQuery q(db);
    runBound(q, bound);
    return q.lastInsertId().toLongLong();
}

void DatabaseServiceDesktop::batchInsertNow(const QString& table, const QList<QVariantMap>& rows) {
    checkTable(table);
    QSqlDatabase db = database();
    if (!db.transaction())
        fail(db.lastError().text());
    try {
        // One prepared statement per column set: a list of like rows is checked and prepared
        // once, and each row only binds its values.
        QSqlQuery q(db);
        QStringList prepared;
        bool hasPrepared = false;
        for (const QVariantMap& row : rows) {
            const bool same = hasPrepared && row.size() == prepared.size() &&
                              std::equal(row.keyBegin(), row.keyEnd(), prepared.cbegin());
            if (!same) {
                prepared = row.keys();
                prepare(q, insertStatement(table, prepared));
                hasPrepared = true;
            }
            int i = 0;
            for (auto it = row.cbegin(); it != row.cend(); ++it)
                q.bindValue(i++, it.value());
            run(q);
        }
        q.finish();
        if (!db.commit())
            fail(db.lastError().text());
    } catch (...) {
        db.rollback();
        throw;
    }
}

QList<QVariantMap> DatabaseServiceDesktop::queryNow(const QString& table, const QString& where,
                                                    const QVariantList& whereArgs, std::optional<int> limit) {
    checkTable(table);
    checkCondition(where, whereArgs);
    if (limit && *limit < 0)
        fail(QStringLiteral("无效的行数限制"));
    QString sql = QStringLiteral("SELECT * FROM ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (limit)
        sql += QStringLiteral(" LIMIT %1").arg(*limit);
    QSqlDatabase db = database();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    prepare(q, sql);
    bindAll(q, whereArgs);
    run(q);
    QList<QVariantMap> rows;
    const QSqlRecord record = q.record();
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), q.value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

int DatabaseServiceDesktop::updateNow(const QString& table, const QVariantMap& values, const QString& where,
                                      const QVariantList& whereArgs) {
    const BoundSql bound = updateSql(table, values, where, whereArgs);
    QSqlDatabase db = database();
    QSqlQuery q(db);
    return runBound(q, bound);
}

int DatabaseServiceDesktop::deleteNow(const QString& table, const QString& where,
                                      const QVariantList& whereArgs) {
    const BoundSql bound = deleteSql(table, where, whereArgs);
    QSqlDatabase db = database();
    QSqlQuery q(db);
    return runBound(q, bound);
}

void DatabaseServiceDesktop::runInTransactionNow(const QList<DatabaseStatement>& statements) {
    // Every statement is checked before the first one is written; a run of like statements (a
    // tree's rows) is checked and its text built once.
    QList<BoundSql> bound;
    bound.reserve(statements.size());
    const DatabaseStatement* previous = nullptr;
    for (const DatabaseStatement& statement : statements) {
        if (previous && sameShape(*previous, statement))
            bound.append({bound.back().sql, boundValues(statement)});
        else
            bound.append(sqlOf(statement));
        previous = &statement;
    }
    QSqlDatabase db = database();
    if (!db.transaction())
        fail(db.lastError().text());
    // Like statements (a tree's rows) are prepared once and only bind their values after that.
    QHash<QString, QSqlQuery> prepared;
    try {
        for (const BoundSql& b : std::as_const(bound)) {
            auto q = prepared.find(b.sql);
            if (q == prepared.end()) {
                q = prepared.insert(b.sql, QSqlQuery(db));
                prepare(*q, b.sql);
            }
            bindAll(*q, b.values);
            run(*q);
        }
        prepared.clear();
        if (!db.commit())
            fail(db.lastError().text());
    } catch (...) {
        prepared.clear();
        db.rollback();
        throw;
    }
}

QCoro::Task<> DatabaseServiceDesktop::initialize() {
    initializeNow();
    co_return;
}

QCoro::Task<qint64> DatabaseServiceDesktop::insert(QString table, QVariantMap values) {
    co_return insertNow(table, values);
}

QCoro::Task<> DatabaseServiceDesktop::batchInsert(QString table, QList<QVariantMap> rows) {
    batchInsertNow(table, rows);
    co_return;
}

QCoro::Task<QList<QVariantMap>> DatabaseServiceDesktop::query(QString table, QString where,
                                                              QVariantList whereArgs,
                                                              std::optional<int> limit) {
    co_return queryNow(table, where, whereArgs, limit);
}

QCoro::Task<int> DatabaseServiceDesktop::update(QString table, QVariantMap values, QString where,
                                                QVariantList whereArgs) {
    co_return updateNow(table, values, where, whereArgs);
}

QCoro::Task<int> DatabaseServiceDesktop::deleteRows(QString table, QString where, QVariantList whereArgs) {
    co_return deleteNow(table, where, whereArgs);
}

QCoro::Task<> DatabaseServiceDesktop::runInTransaction(QList<DatabaseStatement> statements) {
    runInTransactionNow(statements);
    co_return;
}

QCoro::Task<> DatabaseServiceDesktop::close() {
    closeNow();
    co_return;
}

QCoro::Task<> DatabaseServiceDesktop::dispose() {
    closeNow();
    co_return;
}

} // namespace orvo
