#pragma once

#include <QWidget>

namespace orvo {

// A game card while the games load: a faint picture box with a small turning ring and a short
// bar under it. Only the ring moves.
class GameCardSkeleton : public QWidget {
    Q_OBJECT
public:
    explicit GameCardSkeleton(QSize size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize m_size;
    QWidget* m_ring;
};

} // namespace orvo
