#include "repositories/channel_repository.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "foundation/session.h"
#include "services/platform/database_provider.h"
#include "services/platform/database_service.h"

namespace orvo {

namespace {

const QString kChannel = QStringLiteral("channel");
const QString kGroup = QStringLiteral("channel_group");
const QString kSon = QStringLiteral("channel_son");

template <class T> QVariant column(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

// Truth values are stored as 1 or 0; none counts as false.
QVariant bit(const std::optional<bool>& value) {
    return value.value_or(false) ? 1 : 0;
}

// The stored format joins the users with ",": an empty list is the empty text (not null, which
// stands for no list).
QVariant rtcUsersColumn(const std::optional<QStringList>& users) {
    if (!users)
        return QVariant();
    const QString joined = users->join(u',');
    return joined.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(joined);
}

std::optional<QString> textOf(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

std::optional<qint64> intOf(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

bool isOne(const QVariant& v) {
    return !v.isNull() && v.toLongLong() == 1;
}

std::optional<QStringList> rtcUsersOf(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    const QString text = v.toString();
    return text.isEmpty() ? QStringList() : text.split(u',');
}

// The twelve columns of a `channel` row besides "id".
QVariantMap channelColumns(const Channel& c) {
    return {{"createUser", column(c.createUser)},
            {"name", column(c.name)},
            {"icon", column(c.icon)},
            {"background", column(c.background)},
            {"level", column(c.level)},
            {"helpNum", column(c.helpNum)},
            {"isShowLevel", bit(c.isShowLevel)},
            {"defaultChannel", column(c.defaultChannel)},
            {"defaultWelcomeChannel", column(c.defaultWelcomeChannel)},
            {"isExist", bit(c.isExist)},
            {"unreadCount", column(c.unreadCount)},
            {"isMuted", bit(c.isMuted)}};
}

// A group row takes its channel id, and a sub-channel row its group id, from its own record.
QVariantMap groupRow(const ChannelGroup& g) {
    return {{"id", g.id}, {"channelId", g.channelId}, {"name", g.name}};
}

QVariantMap sonRow(const ChannelSon& s) {
    return {{"id", s.id},
            {"groupId", s.groupId},
            {"name", s.name},
            {"type", s.type},
            {"rtcUsers", rtcUsersColumn(s.rtcUsers)},
            {"lastMessage", column(s.lastMessage)},
            {"unreadCount", column(s.unreadCount)},
            {"isMuted", bit(s.isMuted)}};
}

ChannelSon sonOf(const QVariantMap& row) {
    ChannelSon s;
    s.id = row.value("id").toString();
    s.groupId = row.value("groupId").toString();
    s.name = row.value("name").toString();
    s.type = row.value("type").toString();
    s.rtcUsers = rtcUsersOf(row.value("rtcUsers"));
    s.lastMessage = textOf(row.value("lastMessage"));
    s.unreadCount = intOf(row.value("unreadCount"));
    s.isMuted = isOne(row.value("isMuted"));
    return s;
}

Channel channelOf(const QVariantMap& row, QList<ChannelGroup> groups) {
    Channel c;
    c.id = row.value("id").toString();
    c.createUser = textOf(row.value("createUser"));
    c.name = textOf(row.value("name"));
    c.icon = textOf(row.value("icon"));
    c.background = textOf(row.value("background"));
    c.level = intOf(row.value("level"));
    c.helpNum = intOf(row.value("helpNum"));
    c.isShowLevel = isOne(row.value("isShowLevel"));
    c.defaultChannel = textOf(row.value("defaultChannel"));
    c.defaultWelcomeChannel = textOf(row.value("defaultWelcomeChannel"));
    c.channelGroups = std::move(groups);
    c.isExist = isOne(row.value("isExist"));
    c.unreadCount = intOf(row.value("unreadCount"));
    c.isMuted = isOne(row.value("isMuted"));
    return c;
}

} // namespace

ChannelRepository& ChannelRepository::instance() {
    return AppContext::current().get<ChannelRepository>();
}

QCoro::Task<> ChannelRepository::saveChannels(QList<Channel> channels) {
    if (channels.isEmpty())
        co_return;
    const SessionIdentity::Ticket session = m_session.ticket();
    const SerialQueue::Turn turn = co_await m_saves.take();
    try {
        QCoro::Task<> writing = write(std::move(channels), session);
        co_await std::move(writing);
    } catch (const std::exception& e) {
        diagFailure(QStringLiteral("保存频道列表失败: "), e, "ChannelRepository::saveChannels");
    }
}

QCoro::Task<> ChannelRepository::saveChannel(Channel channel) {
    const SessionIdentity::Ticket session = m_session.ticket();
    const SerialQueue::Turn turn = co_await m_saves.take();
    try {
        QCoro::Task<> writing = write({std::move(channel)}, session);
        co_await std::move(writing);
    } catch (const std::exception& e) {
        diagFailure(QStringLiteral("保存频道详情失败: "), e, "ChannelRepository::saveChannel");
    }
}

QCoro::Task<std::optional<Channel>> ChannelRepository::getChannelById(QString id) {
    try {
        QCoro::Task<std::optional<Channel>> reading = read(std::move(id));
        co_return co_await std::move(reading);
    } catch (const std::exception& e) {
        diagFailure(QStringLiteral("获取频道详情失败: "), e, "ChannelRepository::getChannelById");
    }
    co_return std::nullopt;
}

QCoro::Task<ChannelRepository::Stored> ChannelRepository::stored(QString id) {
    DatabaseService& db = m_database.service();
    const QVariantList args{id};
    QCoro::Task<QList<QVariantMap>> rowQuery = db.query(kChannel, QStringLiteral("id = ?"), args, 1);
    const QList<QVariantMap> row = co_await std::move(rowQuery);
    QCoro::Task<QList<QVariantMap>> groupQuery = db.query(kGroup, QStringLiteral("channelId = ?"), args);
    const QList<QVariantMap> groups = co_await std::move(groupQuery);
    Stored s{!row.isEmpty(), {}};
    for (const QVariantMap& g : groups)
        s.groupIds << g.value("id");
    co_return s;
}

QCoro::Task<> ChannelRepository::write(QList<Channel> channels, std::uint64_t session) {
    // What the statements gathered so far leave stored, so that a server listed twice is saved
    // the second time over the first.
    QHash<QString, Stored> after;
    QList<DatabaseStatement> statements;
    for (const Channel& channel : channels) {
        Stored before;
        if (const auto it = after.constFind(channel.id); it != after.cend()) {
            before = *it;
        } else {
            QCoro::Task<Stored> reading = stored(channel.id);
            before = co_await std::move(reading);
        }
        after.insert(channel.id, addSave(statements, channel, before));
    }
    // The database is the signed-in user's: one who came since the save was asked gets none of it.
    if (!m_session.isCurrent(session))
        co_return;
    QCoro::Task<> writing = m_database.service().runInTransaction(std::move(statements));
    co_await std::move(writing);
}

ChannelRepository::Stored ChannelRepository::addSave(QList<DatabaseStatement>& statements,
                                                     const Channel& channel, const Stored& before) {
    const QVariantList id{channel.id};
    if (!channel.hasGroups() && before.hasRow && !before.groupIds.isEmpty()) {
        // A list entry: its own columns change, the stored tree stays.
        statements.append(
            DatabaseStatement::update(kChannel, channelColumns(channel), QStringLiteral("id = ?"), id));
        return before;
    }
    QVariantMap row = channelColumns(channel);
    row.insert(QStringLiteral("id"), channel.id);
    statements.append(DatabaseStatement::insert(kChannel, std::move(row)));
    // The tables declare cascades that the database does not apply: the stored sub-channels
    // go with their groups here, in one pass over the table.
    if (!before.groupIds.isEmpty()) {
        const QStringList terms(before.groupIds.size(), QStringLiteral("groupId = ?"));
        statements.append(
            DatabaseStatement::deleteRows(kSon, terms.join(QStringLiteral(" OR ")), before.groupIds));
    }
    statements.append(DatabaseStatement::deleteRows(kGroup, QStringLiteral("channelId = ?"), id));
    Stored now{true, {}};
    for (const ChannelGroup& group : channel.channelGroups.value_or(QList<ChannelGroup>())) {
        statements.append(DatabaseStatement::insert(kGroup, groupRow(group)));
        if (group.channelId == channel.id)
            now.groupIds << group.id;
        for (const ChannelSon& son : group.channelSons)
            statements.append(DatabaseStatement::insert(kSon, sonRow(son)));
    }
    return now;
}

QCoro::Task<std::optional<Channel>> ChannelRepository::read(QString id) {
    DatabaseService& db = m_database.service();
    const QVariantList args{id};
    QCoro::Task<QList<QVariantMap>> rowQuery = db.query(kChannel, QStringLiteral("id = ?"), args, 1);
    const QList<QVariantMap> rows = co_await std::move(rowQuery);
    if (rows.isEmpty())
        co_return std::nullopt;
    // Without an order the rows come as written, which is the order of the last saved tree.
    QCoro::Task<QList<QVariantMap>> groupQuery = db.query(kGroup, QStringLiteral("channelId = ?"), args);
    const QList<QVariantMap> groupRows = co_await std::move(groupQuery);
    QList<ChannelGroup> groups;
    groups.reserve(groupRows.size());
    for (const QVariantMap& g : groupRows) {
        ChannelGroup group;
        group.id = g.value("id").toString();
        group.channelId = g.value("channelId").toString();
        group.name = g.value("name").toString();
        QCoro::Task<QList<QVariantMap>> sonQuery =
            db.query(kSon, QStringLiteral("groupId = ?"), QVariantList{group.id});
        const QList<QVariantMap> sonRows = co_await std::move(sonQuery);
        for (const QVariantMap& s : sonRows)
            group.channelSons.append(sonOf(s));
        groups.append(std::move(group));
    }
    co_return channelOf(rows.front(), std::move(groups));
}

} // namespace orvo
