#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace orvo {

class AppButton;

// What a server's list page shows in place of its list after a failed load, centred: an error
// icon, the title ("加载…失败"), the failure's text and "重试".
class ListErrorView : public QWidget {
    Q_OBJECT
public:
    ListErrorView(const QString& title, std::function<void()> onRetry, QWidget* parent = nullptr);

    void setErrorText(const QString& text);
    QString errorText() const;
    AppButton* retryButton() const { return m_retry; }

private:
    QLabel* m_text;
    AppButton* m_retry;
};

} // namespace orvo
