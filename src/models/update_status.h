#pragma once

namespace orvo {

// What the update screen shows: the version check, or an update in progress.
enum class UpdateStatus { Checking, Updating };

// The step of an update in progress.
enum class UpdateSubStatus { Downloading, Installing };

} // namespace orvo
