#pragma once

#include <QWidget>

class QLabel;

namespace orvo {

// The navigation menu at the shell's left edge, in its narrow column; it marks its active entry
// from the current location, which the shell passes on every navigation.
class Menu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 72;

    explicit Menu(const QString& location, QWidget* parent = nullptr);

    QString location() const { return m_location; }
    void setLocation(const QString& location);

private:
    QString m_location;
    QLabel* m_locationLabel = nullptr;
};

} // namespace orvo
