#pragma once

#include <QWidget>

namespace orvo {

// The router's error screen: the reason and the location that could not be shown.
class RouterErrorPage : public QWidget {
    Q_OBJECT
public:
    RouterErrorPage(const QString& reason, const QString& location, QWidget* parent = nullptr);

    QString reason() const { return m_reason; }
    QString location() const { return m_location; }

private:
    QString m_reason;
    QString m_location;
};

} // namespace orvo
