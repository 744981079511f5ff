#pragma once

#include "foundation/serial_queue.h"
#include "models/channel/channel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

class DatabaseProvider;

// The joined servers with their group and sub-channel trees in the signed-in user's local
// database (tables `channel`, `channel_group`, `channel_son`), so a server's tree shows at once
// before the backend's copy arrives. A convenience: no operation fails to its caller; failures
// are printed. Saves run one at a time in call order, each server in one transaction, so a list
// save and a detail save of one server never mix their steps and a failed save keeps the tree
// stored before it.
class ChannelRepository {
public:
    explicit ChannelRepository(DatabaseProvider& database) : m_database(database) {}
    ChannelRepository(const ChannelRepository&) = delete;
    ChannelRepository& operator=(const ChannelRepository&) = delete;

    static ChannelRepository& instance();

    // Each server in list order, as one save (a later save waits for all of them).
    QCoro::Task<> saveChannels(QList<Channel> channels);
    // A server without groups updates only its own row when a tree is stored for it (a list
    // entry keeps the tree an earlier detail load stored); otherwise the stored tree becomes
    // exactly this one.
    QCoro::Task<> saveChannel(Channel channel);
    // The stored server with its tree (groups and sub-channels in the order last saved, an empty
    // group list when it has none), or none.
    QCoro::Task<std::optional<Channel>> getChannelById(QString id);

private:
    QCoro::Task<> saveLogged(Channel channel);
    QCoro::Task<> write(Channel channel);
    QCoro::Task<std::optional<Channel>> read(QString id);

    DatabaseProvider& m_database;
    SerialQueue m_saves;
};

} // namespace orvo
