#pragma once

#include "foundation/json.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace orvo {

// The listeners of push messages by type, and what one text frame of the push connection means
// for them. Knows no socket: the connection hands it each text frame and sends the pong it asks
// for, so the frame handling can also be driven without a network.
class PushDispatcher {
public:
    using Listener = std::function<void(const Json& body)>;
    using ListenerId = quint64;

    enum class FrameOutcome {
        Dispatched, // a message: handed to the listeners of its type (there may be none)
        Ping,       // "ping", bare or as a message type: answer with a bare "pong"
        Malformed   // not a message: reported and dropped
    };

    // Appends a listener; the same function added twice is called twice. The id removes it.
    ListenerId addListener(const QString& type, Listener listener);
    // Removes the entry with that id; an unknown type or id changes nothing.
    void removeListener(const QString& type, ListenerId id);
    // Hands `body` to every listener of `type` in registration order. A listener that throws is
    // reported and the others still receive the message; one removed meanwhile is skipped.
    void dispatch(const QString& type, const Json& body);
    // Decodes one text frame and dispatches the message it holds.
    FrameOutcome handleTextFrame(const QString& frame);

    int listenerCount(const QString& type) const;

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    bool isRegistered(const QString& type, ListenerId id) const;

    ListenerId m_nextId = 1;
    QHash<QString, std::vector<Entry>> m_listeners;
};

} // namespace orvo
