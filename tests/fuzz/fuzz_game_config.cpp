// A game configuration answer through the record readers and back through the writers: only a
// JsonError refuses a body, and the written form reads back to the same records, unknown members
// included.
#include "fuzz_support.h"

#include "foundation/json.h"
#include "models/cloud_server/game_config.h"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QList<GameConfig> configs;
    try {
        configs = GameConfig::listFromJson(parseJson(fuzz::bytes(data, size)));
    } catch (const JsonError&) {
        return 0;
    }
    Json written = Json::array();
    for (const GameConfig& config : configs)
        written.push_back(config.toJson());
    QList<GameConfig> again;
    try {
        again = GameConfig::listFromJson(parseJson(dumpJson(written)));
    } catch (const JsonError& e) {
        fuzz::fuzzFailure("the written form does not read", QString::fromUtf8(e.what()));
    }
    fuzz::expect(again == configs, "the written form reads back to other records",
                 QString::fromUtf8(dumpJson(written)));
    return 0;
}
