#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// The text form of a setting value the backend sent as another JSON kind: null "", booleans
// "true"/"false", integers their digits, other numbers the shortest digits that read back to
// the same double (plain with at least one fraction digit for 1e-6 <= |x| < 1e21, otherwise
// with a signed exponent: "2.0", "1e+21", "1.5e-7"), lists "[a, b]" and objects "{k: v}" in
// member order, texts inside them without quotation marks.
QString configValueText(const Json& value);

// The double rule alone.
QString configDoubleText(double value);

} // namespace orvo
