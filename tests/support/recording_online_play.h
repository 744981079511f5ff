#pragma once

#include "foundation/async.h"
#include "foundation/online_play_control.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

namespace orvo::test {

// Online play that records every call: a join answers `answer`; a leave can be held (`holdDispose`)
// or made to fail (`failDispose`); a relay switch answers `relayAnswer` and on success keeps the
// new value as `forceTcpRelay`.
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

    QCoro::Task<> init() override {
        ++inits;
        co_return;
    }
    QCoro::Task<bool> initialize(QString gameRoomId, Json node, QString nwid, std::optional<QString> password,
                                 bool forceTcpRelay, bool isInit) override {
        joins.push_back(Join{gameRoomId, node, nwid, password, forceTcpRelay, isInit});
        co_return answer;
    }
    QCoro::Task<> dispose() override {
        ++disposes;
        while (holdDispose)
            co_await sleepFor(std::chrono::milliseconds(5));
        if (failDispose)
            throw std::runtime_error("房间服务无响应");
    }
    QCoro::Task<bool> updateForceTcpRelayAndRestart(bool enable) override {
        relaySwitches.push_back(enable);
        if (relayAnswer)
            relay = enable;
        co_return relayAnswer;
    }
    bool forceTcpRelay() const override { return relay; }

    int inits = 0;
    std::vector<Join> joins;
    bool answer = true;
    int disposes = 0;
    bool holdDispose = false;
    bool failDispose = false;
    std::vector<bool> relaySwitches;
    bool relayAnswer = true;
    bool relay = false;
};

} // namespace orvo::test
