#pragma once

#include <QByteArray>
#include <functional>

namespace orvo::dev {

class FakeHosting;

// The trees of the development backend's demo servers, generated at start so that nothing large
// is committed: "srv-1001" (the running Minecraft server) with its configuration, logs, plugins,
// a world of 10,000 region files, an empty folder, a picture, a video and a document;
// "srv-1005" (DoNotStarveTogether) with its cluster and the Master and Caves world files; the
// other four ("srv-1002", "srv-1003", "srv-1004", "srv-1006") empty. `bannerPng` gives the bytes
// of srv-1001's banner.png: the backend draws it with its picture generator, tests hand in a small
// PNG.
void addDemoServers(FakeHosting& hosting, std::function<QByteArray()> bannerPng);

} // namespace orvo::dev
