#include "services/game/join_progress.h"

#include "services/game/texts.h"

namespace orvo {

JoinProgress::JoinProgress(QObject* parent) : QObject(parent), m_message(texts::kJoinProgressInitial) {}

void JoinProgress::updateGameLoadingMessage(const QString& text, double progress) {
    if (text != m_message) {
        m_message = text;
        emit currentOperationMessageChanged(m_message);
    }
    if (progress != m_progress) {
        m_progress = progress;
        emit currentLoadingProgressChanged(m_progress);
    }
}

} // namespace orvo
