#pragma once

#include "foundation/serial_queue.h"
#include "models/channel/channel.h"
#include "services/platform/database_statement.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <optional>

namespace orvo {

class DatabaseProvider;
class SessionIdentity;

// The joined servers with their group and sub-channel trees in the signed-in user's local
// database (tables `channel`, `channel_group`, `channel_son`), so a server's tree shows at once
// before the backend's copy arrives. A convenience: no operation fails to its caller; failures
// are printed. Saves run one at a time in call order, each in one transaction, so a list save and
// a detail save of one server never mix their steps and a failed save keeps what was stored
// before it.
class ChannelRepository {
public:
    // A save started in one session never writes after a sign-in or sign-out: it is dropped.
    ChannelRepository(DatabaseProvider& database, const SessionIdentity& session)
        : m_database(database), m_session(session) {}
    ChannelRepository(const ChannelRepository&) = delete;
    ChannelRepository& operator=(const ChannelRepository&) = delete;

    static ChannelRepository& instance();

    // Each server in list order as saveChannel would save it, all in one transaction: a failure
    // keeps every stored tree as it was.
    QCoro::Task<> saveChannels(QList<Channel> channels);
    // A server without groups updates only its own row when a tree is stored for it (a list
    // entry keeps the tree an earlier detail load stored); otherwise the stored tree becomes
    // exactly this one.
    QCoro::Task<> saveChannel(Channel channel);
    // The stored server with its tree (groups and sub-channels in the order last saved, an empty
    // group list when it has none), or none.
    QCoro::Task<std::optional<Channel>> getChannelById(QString id);

private:
    // What is stored of one server: its row, and the ids of the groups stored under it.
    struct Stored {
        bool hasRow = false;
        QVariantList groupIds;
    };
    QCoro::Task<Stored> stored(QString id);
    // The servers in one transaction: all saved, or none and an error.
    QCoro::Task<> write(QList<Channel> channels, std::uint64_t session);
    // Adds the statements that save `channel` over `before`; answers what they leave stored.
    static Stored addSave(QList<DatabaseStatement>& statements, const Channel& channel, const Stored& before);
    QCoro::Task<std::optional<Channel>> read(QString id);

    DatabaseProvider& m_database;
    const SessionIdentity& m_session;
    SerialQueue m_saves;
};

} // namespace orvo
