#include "models/cloud_server/processor_node.h"

namespace orvo {

ProcessorNode ProcessorNode::fromJson(const Json& j) {
    return ProcessorNode{requireInt(j, "id"), requireString(j, "name")};
}

Json ProcessorNode::toJson() const {
    return Json{{"id", id}, {"name", name}};
}

} // namespace orvo
