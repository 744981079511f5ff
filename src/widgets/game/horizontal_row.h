#pragma once

#include <QScrollArea>

class QHBoxLayout;

namespace orvo {

// A row of widgets that scrolls sideways when it is wider than its place: no frame, the page's
// background, a thin bar only while there is more to see. The vertical wheel goes on to the page
// around it; a horizontal wheel or the bar scrolls the row.
class HorizontalRow : public QScrollArea {
    Q_OBJECT
public:
    // The bar's height, below the row when it shows.
    static constexpr int kBarHeight = 4;

    explicit HorizontalRow(QWidget* parent = nullptr);

    // The row's layout: add the widgets here (no spacing, no margins until set).
    QHBoxLayout* row() const { return m_row; }

private:
    void restyle();

    QHBoxLayout* m_row;
};

} // namespace orvo
