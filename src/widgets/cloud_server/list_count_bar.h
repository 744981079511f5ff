#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace orvo {

class AppButton;

// The bar over the bottom edge of a server's list page: "count / limit" and what they count
// ("个备份已为此服务器创建"), then a primary button that creates one more. The button stays
// usable at the limit: the backend decides.
class ListCountBar : public QWidget {
    Q_OBJECT
public:
    ListCountBar(QString suffix, const QString& buttonText, const QIcon& buttonIcon,
                 std::function<void()> onCreate, QWidget* parent = nullptr);

    void setCount(qint64 count, qint64 limit);
    QString countText() const;
    AppButton* createButton() const { return m_create; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_suffix;
    QLabel* m_count;
    AppButton* m_create;
};

} // namespace orvo
