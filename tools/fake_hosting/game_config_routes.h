#pragma once

namespace orvo::dev {

class FakeHosting;

// The game configuration endpoints over the servers' trees:
// - GET "/cloudServerSetting/getGameConfig/:serverId": one description per configuration file the
//   server's tree holds (server.properties, eula.txt), from seeded templates, with the current
//   values read from the files; a server without such files answers [], an unknown id an error.
// - POST "/cloudServerSetting/saveGameConfig" {"serverId", "formConfig": [group objects]}: writes
//   every value that differs from its file back through KeyValueFile, line by line. A
//   "defaultValue" that is not a JSON string, an unknown group or setting refuses the whole save
//   before anything is written, as the real backend reads only strings.
void addGameConfigRoutes(FakeHosting& hosting);

} // namespace orvo::dev
