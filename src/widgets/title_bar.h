#pragma once

#include <QWidget>

namespace orvo {

// The strip at the top of the shell, above the routed page.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    explicit TitleBar(QWidget* parent = nullptr);
};

} // namespace orvo
