#pragma once

#include <QWidget>

namespace orvo {

// The still placeholder of the channel sidebar while a server loads: the sidebar's shape, 260
// wide with its divider-coloured right border, a banner band, a header bar with a name block and a
// button block, then four groups of three sub-channel rows (an icon block, a title bar and a
// subtitle bar each).
class ChannelSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 260;
    static constexpr int kGroups = 4;
    static constexpr int kRowsPerGroup = 3;

    explicit ChannelSkeleton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo
