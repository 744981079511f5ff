#pragma once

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
void addFileUploadRoutes(FakeHosting& hosting, SignedAddresses& addresses);

inline constexpr long long kMaxUploadBodyBytes = 256LL * 1024 * 1024;

} // namespace orvo::dev
