#pragma once

#include <QWidget>

namespace orvo {

class HotGamesSkeleton;
class RecentGamesSkeleton;

// The whole hot games page while its hot games load: the carousel and notice blocks, then the
// placeholders of the recent row and of the game grid.
class HotGamePageSkeleton : public QWidget {
    Q_OBJECT
public:
    explicit HotGamePageSkeleton(QWidget* parent = nullptr);

    RecentGamesSkeleton* recentSkeleton() const { return m_recent; }
    HotGamesSkeleton* gamesSkeleton() const { return m_games; }

private:
    RecentGamesSkeleton* m_recent;
    HotGamesSkeleton* m_games;
};

} // namespace orvo
