#pragma once

#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/terminal_buffer.h"
#include "services/api_service.h"
#include "services/cloud_server/cloud_server_websocket_service.h"
#include "support/diag_capture.h"
#include "support/fake_backend.h"
#include "support/fake_daemon.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvo::test {

// The daemon service against a FakeDaemon, with the fake backend answering the connection
// information of each server.
class DaemonTest : public ::testing::Test {
protected:
    DaemonTest() : api(provideApiServices(ctx.context(), backend)), service(api, ctx->session()) {
        EXPECT_TRUE(daemon.listen());
        daemon.acceptAuth(QStringLiteral("T"));
        service.setOnServerUpdated([this](const QString& id) { updates << id; });
    }

    static std::shared_ptr<CloudServer> record(const QString& id, Json fields = Json::object()) {
        fields["id"] = id;
        if (!fields.contains("state"))
            fields["state"] = "normal";
        fields["name"] = "服务器" + id.toStdString();
        return std::make_shared<CloudServer>(CloudServer::fromJson(fields));
    }

    void answerInfo(const QString& id, const QString& socket, const QString& token = QStringLiteral("T")) {
        backend.setAnswer("/servers/getWebsocket/" + id,
                          FakeAnswer::ok(Json{{"socket", socket}, {"token", token}}));
    }
    void answerInfo(const QString& id) { answerInfo(id, daemon.url(id)); }

    // One server, connected and authenticated.
    std::shared_ptr<CloudServer> connected(const QString& id = QStringLiteral("s1"),
                                           Json fields = Json::object()) {
        answerInfo(id);
        auto server = record(id, std::move(fields));
        service.setServers({server});
        EXPECT_TRUE(
            waitUntil([&] { return server->isAuthenticated && daemon.receivedOnNewest(id).size() >= 3; }));
        return server;
    }

    // Every line of the record's console, joined by newlines.
    static QString console(const CloudServer& server) {
        QStringList lines;
        if (const TerminalBuffer* t = server.terminal())
            for (int i = 0; i < t->lineCount(); ++i)
                if (const QString line = t->line(i).text().trimmed(); !line.isEmpty())
                    lines << line;
        return lines.join(u'\n');
    }

    // Sends the frames and then a marker line, and waits for the marker: frames of one socket are
    // handled in order, so everything before it has been handled too.
    void deliver(const QString& id, const CloudServer& server, const QStringList& frames) {
        for (const QString& f : frames)
            daemon.send(id, f);
        const QString marker = QStringLiteral("marker-%1").arg(++m_markers);
        daemon.sendEvent(id, QStringLiteral("console output"), Json::array({marker}));
        ASSERT_TRUE(waitUntil([&] { return console(server).contains(marker); }));
    }

    static QString event(const QString& name, const Json& args = Json::array()) {
        return FakeDaemon::frame(name, args);
    }

    DiagCapture diags;
    TestContext ctx;
    FakeBackend backend;
    ApiService& api;
    FakeDaemon daemon;
    CloudServerWebSocketService service;
    QStringList updates;

private:
    int m_markers = 0;
};

} // namespace orvo::test
