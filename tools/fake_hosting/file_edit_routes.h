#pragma once

namespace orvo::dev {

class FakeHosting;

// The editor's endpoints over the servers' trees:
// - GET "/servers/files/previewFile" ?serverId&file: a UTF-8 text file of at most kMaxPreviewBytes
//   as the body text, so the escaped envelope stays under the client's answer cap; a larger or a
//   binary file, or a missing one, answers an envelope error;
// - POST "/servers/files/saveFile" {"serverId", "file", "content"}: creates or replaces the file
//   (its folder must exist), with the tree's path rule.
void addFileEditRoutes(FakeHosting& hosting);

inline constexpr long long kMaxPreviewBytes = 12LL * 1024 * 1024;

} // namespace orvo::dev
