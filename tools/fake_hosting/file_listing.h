#pragma once

#include "dev_request.h"

namespace orvo::dev {

class FakeHosting;

// The MIME type a hosted server's listing gives an entry, from its name alone.
QString listingMimeType(const QString& name, bool folder);

// GET "/servers/files/getFilesList" ?serverId&path: the folder's entries in the tree's order, in
// the backend's listing shape; pictures and videos carry their address on the storage host. An
// unknown server or folder answers an envelope error.
DevReply listFiles(FakeHosting& hosting, const DevRequest& request);

} // namespace orvo::dev
