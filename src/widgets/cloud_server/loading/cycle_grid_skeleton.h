#pragma once

#include <QList>
#include <QWidget>

namespace orvo {

class CycleCardSkeleton;

// The billing cycles while they load: five cycle card placeholders of 120 × 80 in a row that
// scrolls sideways, 12 apart (none after the last). Each card pulses on its own animation,
// released with the card.
class CycleGridSkeleton : public QWidget {
    Q_OBJECT
public:
    explicit CycleGridSkeleton(QWidget* parent = nullptr);

    const QList<CycleCardSkeleton*>& cards() const { return m_cards; }

private:
    QList<CycleCardSkeleton*> m_cards;
};

} // namespace orvo
