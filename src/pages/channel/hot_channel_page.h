#pragma once

#include "foundation/guard.h"
#include "models/channel/channel_hot_channel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <chrono>

class QLabel;

namespace orvo {

class AppTextField;
class ChannelPreviewCard;
class FlowLayout;

// The recommended servers ("/hot-channel"): a keyword search, debounced, over the preview cards of
// the servers the service recommends. A click on a card opens that server at its default
// sub-channel, in preview while the user is no member.
class HotChannelPage : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSearchDelay{500};
    static constexpr int kCardWidth = 268;
    static constexpr int kCardHeight = 338;

    explicit HotChannelPage(QWidget* parent = nullptr);
    ~HotChannelPage() override;

    void setSearchDelay(std::chrono::milliseconds delay) { m_searchTimer.setInterval(delay); }

    AppTextField* searchField() const { return m_search; }
    bool isLoading() const { return m_loading; }
    const QList<ChannelHotChannel>& servers() const { return m_servers; }
    QList<ChannelPreviewCard*> cards() const;
    QWidget* skeleton() const { return m_skeleton; }
    QLabel* emptyLabel() const { return m_empty; }

private:
    void onSearchChanged();
    void loadServers();
    QCoro::Task<> fetch(std::optional<QString> keyword);
    void setLoading(bool loading);
    void showServers();
    void goToServer(const ChannelHotChannel& server);

    AppTextField* m_search = nullptr;
    QWidget* m_skeleton = nullptr;
    QLabel* m_empty = nullptr;
    QWidget* m_cardHost = nullptr;
    FlowLayout* m_flow = nullptr;
    QTimer m_searchTimer;
    QList<ChannelHotChannel> m_servers;
    bool m_loading = false;
    // Only the latest search applies, whatever order the answers come in.
    Generation m_generation;
};

} // namespace orvo
