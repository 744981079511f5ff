#pragma once

#include <QString>

namespace orvo {

// Short random codes (not secrets: the generator is not meant for keys or tokens).
class RandomUtils {
public:
    // Four characters drawn uniformly from a-z, A-Z and 0-9.
    static QString generateRandomString();
};

} // namespace orvo
