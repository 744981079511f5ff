#pragma once

#include "widgets/card_box.h"

#include <QString>
#include <memory>

class QBoxLayout;

namespace orvo {

class CloudServer;
class MonotonicClock;
class UpdateCoalescer;

// The frame of a resource chart card: a title row over the chart. It follows the store: each
// change marks it, and once per event-loop turn (after the frame in which the store changed, never
// inside its signal) it looks its server up and offers the sampler the server's figures, while the
// card is shown. The time gates read `clock`, else the context's MonotonicClock, else the steady
// clock.
class ResourceChartCard : public CardBox {
    Q_OBJECT
public:
    ResourceChartCard(const QString& serverId, const QString& title, const MonotonicClock* clock,
                      QWidget* parent = nullptr);
    ~ResourceChartCard() override;

    QString serverId() const { return m_serverId; }
    UpdateCoalescer* updates() const { return m_updates; }
    // Takes a sample now, as the coalesced rebuild does.
    void rebuild();

protected:
    const MonotonicClock& clock() const { return *m_clock; }
    // The right-hand end of the title row.
    QBoxLayout* titleRow() const { return m_titleRow; }
    void setChart(QWidget* chart);
    // Offers the server's figures to the sampler and redraws when one was accepted.
    virtual void sample(const CloudServer& server) = 0;

private:
    QString m_serverId;
    std::unique_ptr<MonotonicClock> m_ownClock;
    const MonotonicClock* m_clock;
    QBoxLayout* m_column;
    QBoxLayout* m_titleRow;
    UpdateCoalescer* m_updates;
};

} // namespace orvo
