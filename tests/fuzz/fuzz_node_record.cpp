// The backend's node record and the node's local API answers: the record check with the copy of
// local.conf, and the readers of "/network", "/status", "/peer" and the join and leave answers,
// all without a socket or a file. Checked besides the sanitizers: a record either passes or fails
// with one of the user's texts; one that passes has a planet of 1 byte to 1 MiB, and its local.conf
// copy keeps the backend's entries in their order, holds the relay choice and a port number; every
// answer reader either reads or fails with its own texts.
#include "fuzz_support.h"

#include "foundation/json.h"
#include "services/game/node_api_answers.h"
#include "services/game/node_record.h"
#include "services/game/texts.h"
#include "utils/client_error.h"

#include <vector>

using namespace orvo;

namespace {

bool startsWithAny(const QString& text, std::initializer_list<QString> prefixes) {
    for (const QString& prefix : prefixes)
        if (text.startsWith(prefix))
            return true;
    return false;
}

std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

void checkRecord(const Json& record, bool relay, const QString& input) {
    try {
        NodeRecord checked = NodeRecord::check(record, relay);
        fuzz::expect(!checked.planet().isEmpty() && checked.planet().size() <= NodeRecord::kMaxPlanetBytes,
                     "a passed planet is empty or too large", input);
        fuzz::expect(checked.planet().size() == static_cast<qsizetype>(record["planet"]["data"].size()),
                     "the planet lost bytes", input);
        if (!checked.localConf())
            return;
        const Json& conf = *checked.localConf();
        std::vector<std::string> expected = keysOf(record["localConf"]);
        if (!record["localConf"].contains("settings"))
            expected.push_back("settings");
        fuzz::expect(keysOf(conf) == expected, "local.conf changed the backend's entries", input);
        fuzz::expect(conf["settings"]["forceTcpRelay"] == relay, "local.conf lost the relay choice", input);
        fuzz::expect(checked.primaryPort() >= 1 && checked.primaryPort() <= 65535, "a passed port is no port",
                     input);
        checked.setPrimaryPort(65535);
        fuzz::expect(checked.primaryPort() == 65535, "the port rule's port was not kept", input);
    } catch (const ClientError& e) {
        fuzz::expect(e.message() == texts::kNodeRecordMissing ||
                         startsWithAny(e.message(), {texts::kNodeRecordMalformed, texts::kPlanetMalformed,
                                                     texts::kPlanetDataInvalid, texts::kLocalConfInvalid}),
                     "a record failed with a text of its own", e.message());
    }
}

void checkAnswers(const QByteArray& body, const QString& input) {
    for (const int status : {200, 401, 500}) {
        const NodeApiAnswer answer{status, body};
        try {
            const Json networks = NodeApiAnswers::networks(answer);
            fuzz::expect(status == 200 && networks.is_array(), "a network listing read as a list", input);
            for (const QString& id : NodeApiAnswers::networkIds(networks))
                fuzz::expect(!id.isEmpty(), "an empty network id", input);
        } catch (const ClientError& e) {
            fuzz::expect(e.message() == texts::kNetworksMalformed ||
                             e.message().startsWith(texts::kNetworksFailed),
                         "the network listing failed with a text of its own", e.message());
        }
        try {
            NodeApiAnswers::nodeAddress(answer);
            fuzz::expect(status == 200, "an address read from a refusal", input);
        } catch (const ClientError& e) {
            fuzz::expect(e.message() == texts::kNodeIdMalformed ||
                             e.message().startsWith(texts::kNodeIdFailed),
                         "the status failed with a text of its own", e.message());
        }
        try {
            NodeApiAnswers::requireOk(answer, texts::kJoinNetworkFailed);
            fuzz::expect(status == 200, "a refused join passed", input);
        } catch (const ClientError& e) {
            fuzz::expect(e.message().startsWith(texts::kJoinNetworkFailed),
                         "the join failed with another text", e.message());
        }
        try {
            const bool direct = NodeApiAnswers::isDirectPeer(answer, QStringLiteral("f00dfeed42"));
            fuzz::expect(!direct || status == 200, "a refusal read as a direct path", input);
        } catch (const JsonError&) {
            // No list of peers: the check answers false and writes its line.
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body = fuzz::bytes(data, size);
    const QString input = QString::fromUtf8(body.left(300));
    checkAnswers(body, input);
    Json record;
    try {
        record = parseJson(body);
    } catch (const JsonError&) {
        return 0;
    }
    checkRecord(record, false, input);
    checkRecord(record, true, input);
    return 0;
}
