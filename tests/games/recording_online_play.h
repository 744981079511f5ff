#pragma once

#include "foundation/online_play_control.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace orvo::test {

// Online play that records every join and answers `answer`.
class RecordingOnlinePlay final : public OnlinePlayControl {
public:
    struct Join {
        QString gameRoomId;
        Json node;
        QString nwid;
        std::optional<QString> password;
        bool forceTcpRelay;
        bool isInit;
    };

    QCoro::Task<bool> initialize(QString gameRoomId, Json node, QString nwid, std::optional<QString> password,
                                 bool forceTcpRelay, bool isInit) override {
        joins.push_back(Join{gameRoomId, node, nwid, password, forceTcpRelay, isInit});
        co_return answer;
    }
    QCoro::Task<> dispose() override {
        ++disposes;
        co_return;
    }

    std::vector<Join> joins;
    bool answer = true;
    int disposes = 0;
};

} // namespace orvo::test
