#include "models/cloud_server/game.h"

namespace orvo {

Game Game::fromJson(const Json& j) {
    Game g;
    g.id = requireInt(j, "id");
    g.name = requireString(j, "name");
    g.description = requireString(j, "description");
    g.image = requireString(j, "image");
    return g;
}

Json Game::toJson() const {
    return Json{{"id", id}, {"name", name}, {"description", description}, {"image", image}};
}

} // namespace orvo
