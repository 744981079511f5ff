#pragma once

#include <QString>
#include <stdexcept>

namespace orvo {

// A failure the client raises itself (not an answer of the backend). Its text in "prefix + error"
// toasts and dialogs is "Exception: " + the message, or the message alone when marked plain.
class ClientError : public std::runtime_error {
public:
    explicit ClientError(QString message, bool plain = false)
        : std::runtime_error(message.toStdString()), m_message(std::move(message)), m_plain(plain) {}

    const QString& message() const { return m_message; }
    bool isPlain() const { return m_plain; }

private:
    QString m_message;
    bool m_plain;
};

} // namespace orvo
