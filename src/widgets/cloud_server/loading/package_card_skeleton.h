#pragma once

#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// One hardware package card while the packages load: the card's outline with a title bar, a
// subtitle bar and seven full-width lines, all in the secondary text colour at p − 0.3.
class PackageCardSkeleton : public QWidget {
    Q_OBJECT
public:
    PackageCardSkeleton(int width, int height, QWidget* parent = nullptr);

    PlaceholderAnimation& pulse() const { return *m_pulse; }
    qreal barOpacity() const;

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_size;
    PlaceholderAnimation* m_pulse;
};

} // namespace orvo
