#include "models/game/game_node.h"

namespace orvo {

GameNode GameNode::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("a game node should be an object but is ") + j.type_name());
    return GameNode{requireIdText(j, "id"), requireString(j, "ip")};
}

} // namespace orvo
