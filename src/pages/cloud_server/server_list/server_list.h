#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <memory>

class QStackedLayout;

namespace orvo {

class AppButton;
class CardGridView;
class CloudServer;
class CloudServerProvider;
class NoServerPlaceholder;
class PopupOverlay;
class PullToRefresh;
class ServerCard;
class ServerListSkeleton;
class UpdateCoalescer;

// The right-hand side of the hosted-server home page: one painted card per server of the store,
// live as the daemons report, or the skeleton while the list loads, the error view after a
// failed fetch, the empty panel when the user has no server. It fetches the list once after its
// first frame, on "重试" and on a pull past the top.
class ServerList : public QWidget {
    Q_OBJECT
public:
    enum class View { Skeleton, Error, Empty, Cards };

    explicit ServerList(QWidget* parent = nullptr);
    ~ServerList() override;

    // Fetches the user's servers into the store, whether or not a list is shown: loading on and
    // the error cleared, then the new list or the error, then loading off. Only the newest fetch
    // applies its answer; one answered after the store was reset or the session changed does
    // nothing. Never fails. The pages that changed a server call it with themselves as `context`;
    // the store is the current context's, whatever widget asks.
    static QCoro::Task<> refreshServerList(QWidget* context = nullptr);

    View view() const { return m_view; }
    // The servers the cards show, in the store's order.
    const QList<std::shared_ptr<CloudServer>>& shownServers() const { return m_servers; }
    CardGridView* grid() const { return m_grid; }
    AppButton* retryButton() const { return m_retry; }
    NoServerPlaceholder* placeholder() const { return m_placeholder; }
    // The anchor of the status explanation, kept over the hovered badge.
    PopupOverlay* statusAnchor() const { return m_statusAnchor; }
    UpdateCoalescer& coalescer() const { return *m_coalescer; }

    // A click on the card of `serverId` (outside its controls).
    void enterServer(const QString& serverId);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Cards;
    void rebuild();
    void repaintServer(const QString& id);
    void buttonClicked(int index, int button);
    void copyAddress(const CloudServer& server);
    void confirmForceStop(const QString& serverId);
    void placeStatusAnchor(const QPoint& viewportPoint);
    void fetch();

    CloudServerProvider& m_store;
    QList<std::shared_ptr<CloudServer>> m_servers;
    QList<const CloudServer*> m_shown; // the records the cards were laid out for
    std::unique_ptr<ServerCard> m_card;
    std::unique_ptr<Cards> m_cards;
    UpdateCoalescer* m_coalescer;
    QStackedLayout* m_stack;
    ServerListSkeleton* m_skeleton;
    QWidget* m_error;
    AppButton* m_retry;
    NoServerPlaceholder* m_placeholder;
    CardGridView* m_grid;
    PullToRefresh* m_pull;
    PopupOverlay* m_statusAnchor;
    View m_view = View::Skeleton;
    bool m_fetchedOnce = false; // the first fetch has been started
};

} // namespace orvo
