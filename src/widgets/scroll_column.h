#pragma once

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace orvo {

// A page whose content scrolls up and down, never sideways: no frame, the ground beneath shows
// through, thin bars. The content is a transparent widget with a column layout without margins
// or spacing.
struct ScrollColumn {
    QScrollArea* area;
    QWidget* content;
    QVBoxLayout* column;
};

ScrollColumn makeScrollColumn(QWidget* parent = nullptr);

} // namespace orvo
