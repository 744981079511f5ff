#include "models/cloud_server/egg.h"

namespace orvo {

Egg Egg::fromJson(const Json& j) {
    Egg e;
    e.id = requireInt(j, "id");
    e.author = requireString(j, "author");
    e.name = requireString(j, "name");
    e.description = requireString(j, "description");
    e.background = requireString(j, "background");
    return e;
}

Json Egg::toJson() const {
    return Json{{"id", id},
                {"author", author},
                {"name", name},
                {"description", description},
                {"background", background}};
}

} // namespace orvo
