#pragma once

#include "foundation/json.h"

#include <QString>
#include <optional>

namespace orvo {

// What a "pay_notice" push body says: whether an order was paid, and which one when it names
// it. Any body can be read; a body that is not an object says nothing.
struct PayNotice {
    bool paid = false; // "state" is the text "ok"
    // The order named under "orderNo" (a text, or a number as its digits); none when the key is
    // absent or null.
    std::optional<QString> orderNo;

    static PayNotice read(const Json& body);
};

} // namespace orvo
