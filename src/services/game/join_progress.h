#pragma once

#include <QObject>
#include <QString>

namespace orvo {

// What a join into a game room is doing: a step text and a progress from 0 to 1, set by the
// online-play session and the network node control and shown by the progress overlay. One per
// process (registered in AppContext), so one join at a time is shown.
class JoinProgress : public QObject {
    Q_OBJECT
public:
    explicit JoinProgress(QObject* parent = nullptr);

    const QString& currentOperationMessage() const { return m_message; }
    double currentLoadingProgress() const { return m_progress; }

    // Sets both values, whether or not an overlay is open. Each signal fires only when its own
    // value changes.
    void updateGameLoadingMessage(const QString& text, double progress);

signals:
    void currentOperationMessageChanged(const QString& text);
    void currentLoadingProgressChanged(double progress);

private:
    QString m_message;
    double m_progress = 0.0;
};

} // namespace orvo
