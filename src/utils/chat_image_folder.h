#pragma once

#include <QString>

namespace orvo {

struct AppConfig;

// The client's own folder of chat pictures: "chat_images" in the owner-only "OrvoTemp" folder
// (AppConfig::tempFolder). The editor writes pasted and picked pictures there until they are
// sent, and it is the one folder of this computer whose pictures a message may show: the
// context's ImageLoader trusts it.
QString chatImageFolder(const AppConfig& config);

// Creates the folder and "OrvoTemp" owner-only; the folder's path, or an empty text when it
// cannot be made.
QString makeChatImageFolder(const AppConfig& config);

} // namespace orvo
