#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace orvo {

// One plain diagnostic line on stderr, cut to `kShownMessageChars`. Never pass a token, a
// password or a secret.
void diag(const QString& line);

// Two lines for a failure of background work: `what` followed by the error, then "堆栈跟踪: " and
// the failing step's name, which stands in for a stack trace (C++20 has no portable one).
void diagFailure(const QString& what, const std::exception& error, const char* step);

// The most characters of one message that a toast shows or a diagnostic line writes: a text
// from outside (a backend's error message) may be megabytes long.
inline constexpr qsizetype kShownMessageChars = 300;
// `text` cut to `kShownMessageChars`, "…" marking the cut.
QString clipMessage(const QString& text);

// Where diag() lines go instead of stderr while set (tests capture them); returns the previous sink.
using DiagSink = std::function<void(const QString&)>;
DiagSink setDiagSink(DiagSink sink);

} // namespace orvo
