#pragma once

#include <QString>
#include <optional>

namespace orvo {

// The header a host may show above the oldest message once no older page exists: a circular
// picture (when `icon` is non-empty), a title and a subtitle.
struct ChatBegin {
    std::optional<QString> icon;
    QString title;
    QString subtitle;

    bool operator==(const ChatBegin&) const = default;
};

} // namespace orvo
