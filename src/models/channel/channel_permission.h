#pragma once

#include "foundation/json.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// What the signed-in user may do in one server: powers at server level and per sub-channel.
// A power that is absent or false is not granted. Only a display gate: the backend decides.
struct ChannelPermission {
    // Power keys the client asks about; the backend may send others, which are held unasked.
    static inline const QString kEditChannel = QStringLiteral("edit_channel");     // server level
    static inline const QString kDeleteChannel = QStringLiteral("delete_channel"); // server level
    static inline const QString kEditRole = QStringLiteral("edit_role");           // server level
    static inline const QString kRepealInvite = QStringLiteral("repeal_invite");   // server level
    static inline const QString kDeleteUser = QStringLiteral("delete_user");       // server level
    static inline const QString kCreateInvite = QStringLiteral("create_invite");   // sub-channel level
    static inline const QString kAddMessage = QStringLiteral("add_message");       // sub-channel level

    QHash<QString, bool> channelPowers;                    // power key → granted
    QHash<QString, QHash<QString, bool>> channelSonPowers; // sub-channel id → power key → granted

    // Never fails: a value that is not an object reads as no powers, and only JSON truth values
    // are kept (1 or "true" grant nothing). A sub-channel entry that is an object is kept even
    // when it ends up empty; one that is not an object is skipped.
    static ChannelPermission fromJson(const Json& j);
    Json toJson() const;

    // Without a sub-channel id: whether any of `keys` is granted at server level. With one:
    // whether any is granted for that sub-channel; server powers never count for a sub-channel,
    // nor sub-channel powers for the server.
    bool hasAnyPower(const QStringList& keys,
                     const std::optional<QString>& channelSonId = std::nullopt) const;
};

} // namespace orvo
