#include "services/game/node_output_watch.h"

#include "foundation/diag.h"
#include "services/game/texts.h"

namespace orvo {

NodeOutputWatch::NodeOutputWatch(QByteArray phrase, QObject* parent)
    : QObject(parent), m_phrase(std::move(phrase)) {}

void NodeOutputWatch::take(const QByteArray& chunk) {
    const QString text = QString(m_decoder.decode(chunk)).trimmed();
    if (!text.isEmpty())
        diag(text);
    if (m_ready || m_ended)
        return;
    m_tail += chunk;
    if (m_tail.contains(m_phrase)) {
        m_ready = true;
        m_tail.clear();
        emit settled(true);
        return;
    }
    // What may still be the start of the phrase.
    if (m_tail.size() >= m_phrase.size())
        m_tail = m_tail.right(m_phrase.size() - 1);
}

void NodeOutputWatch::processEnded(int exitCode) {
    if (m_ended)
        return;
    m_ended = true;
    diag(texts::kNodeEnded + QString::number(exitCode));
    if (!m_ready)
        emit settled(false);
}

void NodeOutputWatch::abandon() {
    if (m_ready || m_ended)
        return;
    m_ended = true;
    QMetaObject::invokeMethod(
        this, [this] { emit settled(false); }, Qt::QueuedConnection);
}

} // namespace orvo
