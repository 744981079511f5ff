#pragma once

#include "foundation/list_load.h"
#include "models/cloud_server/egg.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

class QVBoxLayout;

namespace orvo {

class EggCard;
class EggsApi;

// The official packages of one game family as picture cards: the placeholder grid while they
// load, the error view with "重试" after a failure, "暂无可用部署包" for none (an empty game id
// asks nothing and shows that too). The page pushes the chosen id and the game id in; a changed
// game id loads again, a changed egg id only moves the frame. When a load brings packages while
// the page holds no egg id, the first one is reported once, on the next turn of the event loop.
class EggSelector : public QWidget {
    Q_OBJECT
public:
    explicit EggSelector(const QString& gameId, const QString& eggId = {}, QWidget* parent = nullptr);
    ~EggSelector() override;

    void setGameId(const QString& gameId);
    void setEggId(const QString& eggId);
    QString gameId() const { return m_gameId; }
    QString eggId() const { return m_eggId; }

    const ListLoad<Egg>& eggs() const { return m_eggs; }
    // The view shown now: the placeholder, the error view, the empty text or the card grid.
    QWidget* contentView() const { return m_content; }
    const QList<EggCard*>& cards() const { return m_cards; }

    void _fetchEggs();

signals:
    void eggSelected(const QString& eggId);

private:
    QCoro::Task<QList<Egg>> requestEggs(QString gameId);
    void _buildContent();
    QWidget* buildCards();
    void pickFirst();

    std::unique_ptr<EggsApi> m_api;
    ListLoad<Egg> m_eggs;
    QString m_gameId;
    QString m_eggId;
    quint64 m_loads = 0;
    QVBoxLayout* m_column;
    QWidget* m_content = nullptr;
    QList<EggCard*> m_cards;
};

} // namespace orvo
