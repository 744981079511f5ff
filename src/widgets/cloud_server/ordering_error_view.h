#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace orvo {

class AppButton;

// What an ordering list shows after a failed load: the error text in the error colour over
// "重试", both centred, with the given gap between them and room above and below.
class OrderingErrorView : public QWidget {
    Q_OBJECT
public:
    OrderingErrorView(const QString& text, std::function<void()> onRetry, int gap = 10, int margin = 20,
                      QWidget* parent = nullptr);

    QString text() const;
    AppButton* retryButton() const { return m_retry; }

private:
    QLabel* m_text;
    AppButton* m_retry;
};

// A list's empty text, centred with the given room above and below.
QWidget* makeOrderingEmptyView(const QString& text, int margin = 20, QWidget* parent = nullptr);

} // namespace orvo
