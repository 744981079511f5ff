#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>

namespace orvo::friends {

// The still placeholder of the friend multi-select list: ten rows shaped like its rows (a round
// avatar, a name bar whose width cycles over three lengths, a shorter second bar and a check
// box block), drawn in the divider colour. It does not scroll.
class FriendListSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 10;
    static constexpr int kRowHeight = 56;

    explicit FriendListSkeleton(QWidget* parent = nullptr);

    struct Row {
        QRectF avatar, name, code, check;
    };
    // The blocks of row `index` for the current width.
    Row row(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo::friends
