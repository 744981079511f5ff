#pragma once

#include "dev_route.h"
#include "fake_file_tree.h"

#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace orvo::dev {

// The hosted servers as the demo and the tests see them: the file tree of every demo server by id,
// and the routes that serve them, as tables that both backends mount (the development backend's
// registerHostingRoutes, the tests' mountHosting). API routes go under "/api" (for signed-in
// callers on the development backend), development routes at the root.
//
// Its API routes: GET "/servers/files/getFilesList" (file_listing.h), GET "/servers/files/previewFile"
// and POST "/servers/files/saveFile" (file_edit_routes.h).
//
// Its own development routes:
// - GET "/dev/hosting/:serverId/:file": a file's bytes, the whole path percent-encoded as the one
//   `file` segment. This is the storage host that production's picture, upload and download
//   addresses point at.
// - POST "/dev/hosting/reset" {"serverId"}: one server's seed again, or every server's when
//   "serverId" is absent.
//
// Signed addresses ("/dev/signed/…") are made and checked by SignedAddresses (signed_addresses.h),
// beside this file, so that the signed upload and download routes of these tables and their tests
// share that one helper; the development backend resolves them (DevBackend::signedAddresses).
class FakeHosting {
public:
    // Fills a new tree with a server's seed.
    using Seed = std::function<void(FakeFileTree& tree, const QDateTime& now)>;

    explicit FakeHosting(const Clock& clock);

    // Adds a server and builds its tree from the seed.
    void addServer(const QString& serverId, Seed seed);
    QStringList serverIds() const;
    // The tree of a server; null for an unknown id.
    FakeFileTree* tree(const QString& serverId);
    // Builds the server's tree from its seed again; false for an unknown id.
    bool reset(const QString& serverId);

    // The absolute address of a server's file on the storage host, for a client on the request's
    // host.
    static QString storageUrl(const DevRequest& request, const QString& serverId, const QString& file);

    void addApiRoute(const QByteArray& method, const QString& pattern, DevHandler handler);
    const std::vector<DevRoute>& apiRoutes() const { return m_apiRoutes; }
    const std::vector<DevRoute>& controlRoutes() const { return m_controlRoutes; }

private:
    struct Server {
        Seed seed;
        FakeFileTree tree;
    };
    DevReply serveFile(const DevRequest& request);
    DevReply resetRequest(const DevRequest& request);

    const Clock& m_clock;
    std::map<QString, Server> m_servers;
    std::vector<DevRoute> m_apiRoutes;
    std::vector<DevRoute> m_controlRoutes;
};

} // namespace orvo::dev
