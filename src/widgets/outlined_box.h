#pragma once

#include <QWidget>

namespace orvo {

// A box outlined 1 px in the theme's divider colour with corner radius 8, around fields and
// their buttons.
class OutlinedBox : public QWidget {
    Q_OBJECT
public:
    explicit OutlinedBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo
