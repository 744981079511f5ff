#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringDecoder>

namespace orvo {

// Reads the started node's error output for as long as it runs: every piece goes to the
// diagnostics, and the ready phrase is looked for in what has arrived so far, so a phrase that the
// pipe splits over two reads is found too. Only a tail as long as the phrase is kept. The node's
// end is a diagnostic line too.
class NodeOutputWatch : public QObject {
    Q_OBJECT
public:
    explicit NodeOutputWatch(QByteArray phrase, QObject* parent = nullptr);

    bool isReady() const { return m_ready; }
    bool hasEnded() const { return m_ended; }

    void take(const QByteArray& chunk);
    void processEnded(int exitCode);
    // The node is no longer watched (forgotten, or started anew): a start still waiting on this
    // watch settles unready on the next turn of the event loop.
    void abandon();

signals:
    // Once: true when the phrase arrived, false when the process ended before it.
    void settled(bool ready);

private:
    QByteArray m_phrase;
    QByteArray m_tail;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    bool m_ready = false;
    bool m_ended = false;
};

} // namespace orvo
