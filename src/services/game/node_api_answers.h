#pragma once

#include "foundation/json.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvo {

// One answer of the node's local API: its HTTP status and body.
struct NodeApiAnswer {
    int status = 0;
    QByteArray body;
};

// The readers of the node's local API answers. The node is a program outside the client: every
// answer is read as outside input, and a wrong one raises a ClientError with the user's text.
class NodeApiAnswers {
public:
    // GET "/network": the list of network objects.
    static Json networks(const NodeApiAnswer& answer);
    // The "nwid" texts of a network list, in order; entries without one are skipped.
    static QStringList networkIds(const Json& networks);
    // GET "/status": the node's own address.
    static QString nodeAddress(const NodeApiAnswer& answer);
    // POST and DELETE "/network/" + id: anything but 200 fails with `failure` + the body.
    static void requireOk(const NodeApiAnswer& answer, const QString& failure);
    // GET "/peer": whether the peer `address` is reached over a preferred direct path. A body that
    // is no list of peers raises JsonError.
    static bool isDirectPeer(const NodeApiAnswer& answer, const QString& address);
};

} // namespace orvo
