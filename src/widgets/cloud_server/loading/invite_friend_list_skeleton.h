#pragma once

#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The friend picker's placeholder while its first page loads: 8 rows shaped like picker rows (an
// avatar, two text bars and an invite button) that do not scroll, their blocks pulsing in the
// divider colour at an opacity from 0.08 to 0.15 and back, ease-in-out, 1500 ms each way.
class InviteFriendListSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 8;
    static constexpr int kRowHeight = 60;

    explicit InviteFriendListSkeleton(QWidget* parent = nullptr);
    PlaceholderAnimation* pulse() const { return m_pulse; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlaceholderAnimation* m_pulse;
};

} // namespace orvo
