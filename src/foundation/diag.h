#pragma once

#include <QString>
#include <functional>

namespace orvo {

// One plain diagnostic line on stderr. Never pass a token, a password or a secret.
void diag(const QString& line);

// Where diag() lines go instead of stderr while set (tests capture them); returns the previous sink.
using DiagSink = std::function<void(const QString&)>;
DiagSink setDiagSink(DiagSink sink);

} // namespace orvo
