#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// The answer of a delete in a server's tree: the id of the sub-channel to open next, or none when
// the answer has no body. A number is read as its decimal text; another kind is a type error.
std::optional<QString> readNextChannelSon(const Json& body);

} // namespace orvo
