#pragma once

#include <QWidget>

namespace orvo {

// The member panel's still placeholder, in the divider colour: a section header bar and five
// member rows (a round avatar and a name bar), then a second header and three more rows.
class MemberListSkeleton : public QWidget {
    Q_OBJECT
public:
    explicit MemberListSkeleton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo
