#pragma once

#include <QWidget>

namespace orvo {

// The recommended servers page while it loads: three still cards shaped like the preview card.
class HotChannelCardSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCards = 3;

    explicit HotChannelCardSkeleton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo
