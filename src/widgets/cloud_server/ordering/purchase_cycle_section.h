#pragma once

#include "foundation/list_load.h"
#include "models/cloud_server/server_cycle.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

class QHBoxLayout;
class QVBoxLayout;

namespace orvo {

class CloudServerCycleApi;
class CycleCard;

// The section "购买周期：" of the order pages: the billing cycles as a row of cards that scrolls
// sideways, the placeholder row while they load, the error view with "重试" after a failure and
// "暂无周期数据" for none. The host pushes the chosen id in and reads the loaded cycles through
// cycleList(); after a failed reload the former cycles stay there. A load that brings cycles
// while the host holds no cycle id reports the first one at once, inside the same update.
class PurchaseCycleSection : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseCycleSection(QWidget* parent = nullptr);
    ~PurchaseCycleSection() override;

    void setSelectedCycleId(const QString& cycleId);
    QString selectedCycleId() const { return m_selected; }

    // The cycles of the last successful load (none before it).
    const QList<ServerCycle>& cycleList() const { return m_cycles.items(); }
    const ListLoad<ServerCycle>& cycles() const { return m_cycles; }
    // The view shown now: the placeholder row, the error view, the empty text or the card row.
    QWidget* contentView() const { return m_content; }
    const QList<CycleCard*>& cards() const { return m_cards; }

    void _fetchCycles();

signals:
    void cycleSelected(const QString& cycleId);
    // A load brought its list (after the first cycle was reported).
    void cyclesLoaded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<QList<ServerCycle>> requestCycles();
    void _buildContent();
    QWidget* buildCards();

    std::unique_ptr<CloudServerCycleApi> m_api;
    ListLoad<ServerCycle> m_cycles;
    bool m_fetchStarted = false;
    QString m_selected;
    QVBoxLayout* m_column;
    QWidget* m_content = nullptr;
    QList<CycleCard*> m_cards;
};

} // namespace orvo
