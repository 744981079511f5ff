#pragma once

#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The game centre's navigation while its classes load: five shimmering entries in a row.
class GameNavSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEntries = 5;

    explicit GameNavSkeleton(QWidget* parent = nullptr);

    bool isShimmering() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlaceholderAnimation* m_shimmer;
};

} // namespace orvo
