#include "models/push_dispatcher.h"

#include "foundation/diag.h"
#include "models/websocket_message.h"

namespace orvo {

namespace {

QString text(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

PushDispatcher::ListenerId PushDispatcher::addListener(const QString& type, Listener listener) {
    const ListenerId id = m_nextId++;
    m_listeners[type].push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void PushDispatcher::removeListener(const QString& type, ListenerId id) {
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return;
    auto& list = it.value();
    for (auto e = list.begin(); e != list.end(); ++e) {
        if (e->id == id) {
            list.erase(e);
            break;
        }
    }
    if (list.empty())
        m_listeners.erase(it);
}

void PushDispatcher::dispatch(const QString& type, const Json& body) {
    auto it = m_listeners.constFind(type);
    if (it == m_listeners.cend())
        return;
    // A listener may add or remove listeners of this type: walk a copy, and skip an entry that
    // was removed meanwhile (its owner may be gone).
    const std::vector<Entry> snapshot = it.value();
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const Entry& entry = snapshot[i];
        if (i > 0 && !isRegistered(type, entry.id))
            continue;
        try {
            (*entry.listener)(body);
        } catch (const std::exception& e) {
            diag(QStringLiteral("消息监听总处理器遇到异常: ") + text(e));
        } catch (...) {
            diag(QStringLiteral("消息监听总处理器遇到异常: unknown failure"));
        }
    }
}

PushDispatcher::FrameOutcome PushDispatcher::handleTextFrame(const QString& frame) {
    if (frame == QLatin1String("ping"))
        return FrameOutcome::Ping;
    WebSocketMessage message;
    try {
        message = WebSocketMessage::parse(frame);
    } catch (const std::exception& e) {
        diag(QStringLiteral("消息监听总处理器遇到异常: ") + text(e));
        return FrameOutcome::Malformed;
    }
    if (message.type == QLatin1String("ping"))
        return FrameOutcome::Ping;
    dispatch(message.type, message.body);
    return FrameOutcome::Dispatched;
}

bool PushDispatcher::isRegistered(const QString& type, ListenerId id) const {
    auto it = m_listeners.constFind(type);
    if (it == m_listeners.cend())
        return false;
    for (const Entry& e : it.value())
        if (e.id == id)
            return true;
    return false;
}

int PushDispatcher::listenerCount(const QString& type) const {
    auto it = m_listeners.constFind(type);
    return it == m_listeners.cend() ? 0 : static_cast<int>(it.value().size());
}

} // namespace orvo
