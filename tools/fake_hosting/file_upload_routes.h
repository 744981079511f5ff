#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

namespace orvo::dev {

class FakeHosting;
class SignedAddresses;

// The file manager's uploads over the servers' trees:
// - GET "/servers/files/getUploadFile/:serverId": a signed address (SignedAddresses) for POST,
//   valid 600 s, on the resource "upload" bound to that server; the client appends
//   "directory=<folder>" to its query.
// - the address itself: a multipart form of the text field "name" (relative names create their
//   folders) and the file part "files", written at directory + name. Names with a ".." segment,
//   absolute or empty names and NUL are refused (400), as are bodies over kMaxUploadBodyBytes (413).
// `uploadPort`, when it gives a port, issues the address on that port of 127.0.0.1 in place of the
// one the request reached (the development backend's paced listener while uploads are slowed).
void addFileUploadRoutes(FakeHosting& hosting, SignedAddresses& addresses,
                         std::function<std::optional<quint16>()> uploadPort = {});

inline constexpr long long kMaxUploadBodyBytes = 256LL * 1024 * 1024;

} // namespace orvo::dev
