#pragma once

namespace orvo::dev {

class FakeHosting;

// The game configuration endpoints over the servers' trees:
// - GET "/cloudServerSetting/getGameConfig/:serverId": one description per configuration file the
//   server's tree holds (server.properties, eula.txt; a DoNotStarveTogether cluster.ini and the
//   rule and generation files of its two worlds, whose sections are the groups), from seeded
//   templates, with the current values read from the files; icon paths become addresses of the
//   answering host. A server without such files answers [], an unknown id an error.
// - POST "/cloudServerSetting/saveGameConfig" {"serverId", "formConfig": [group objects, or
//   configuration objects with their groups under "config"]}: writes
//   every value that differs from its file back through KeyValueFile, line by line. A
//   "defaultValue" that is not a JSON string, an unknown group or setting refuses the whole save
//   before anything is written, as the real backend reads only strings.
void addGameConfigRoutes(FakeHosting& hosting);

} // namespace orvo::dev
