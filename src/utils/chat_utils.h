#pragma once

#include "foundation/json.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

struct AppConfig;

// The pictures of a chat message's op list. An image op is one whose "insert" is an object
// holding "image": the picture's web address, or while it is being sent the local path of a
// file in the chat image folder (possibly written as a "file:///" address).
class ChatUtils {
public:
    // Whether some op inserts an object holding "image" (false for an empty list).
    static bool containsImage(const Json& ops);

    // The local path an image value names (localPathFromImageAddress), resolved, when a file is
    // there directly inside the chat image folder; empty otherwise (web addresses, other
    // folders, missing files). Only such files are ever uploaded, so no text of a message or a
    // stored draft makes the client send another file of this computer.
    static QString uploadablePath(const AppConfig& config, const QString& value);

    // A new op list of the same length and order in which every image whose file lies in the
    // chat image folder is uploaded (one after the other, in op order) and carries the stored
    // address. Every other op stays as it is: text, embeds of other kinds, an empty value, a web
    // address, any other path, a missing file, and an image the upload did not store (its toast
    // said why). Fails when an image value is not text, when a file cannot be read, and with
    // whatever the upload raises.
    static QCoro::Task<Json> processMessage(Json ops);
};

} // namespace orvo
