#include "models/sys/agreement.h"

namespace orvo {

Agreement Agreement::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("an agreement should be an object but is ") + j.type_name());
    return Agreement{readString(j, "title"), readString(j, "content")};
}

Json Agreement::toJson() const {
    return Json{{"title", title}, {"content", content}};
}

} // namespace orvo
