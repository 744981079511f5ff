#pragma once

#include "api/game/game_class_api.h"
#include "foundation/list_load.h"
#include "models/game/carousel_game_item.h"
#include "models/game/game_notice.h"
#include "widgets/game/game_carousel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <optional>

class QStackedWidget;
class QVBoxLayout;

namespace orvo {

class AppButton;

// The top of the hot games page: the carousel of the hot games (7 parts of the width) beside the
// panel of the latest notices (3 parts), 300 high. The section loads the notices itself when it
// is built. A "textarea" notice opens its HTML in the HTML dialog, a "link" notice opens its
// address in the browser when it is a web address, any other does nothing.
class CarouselAnnouncementSection : public QWidget {
    Q_OBJECT
public:
    enum class NoticeState { Loading, Failed, Empty, List };

    CarouselAnnouncementSection(QList<CarouselGameItem> slides, GameCarousel::OpenRooms openRooms,
                                QWidget* parent = nullptr);
    ~CarouselAnnouncementSection() override;

    GameCarousel* carousel() const { return m_carousel; }
    NoticeState noticeState() const;
    const QList<GameNotice>& notices() const { return m_notices.items(); }
    // The notice rows in order, and how many draw a divider under them.
    QList<QWidget*> noticeRows() const;
    int noticeDividerCount() const;
    AppButton* noticeRetryButton() const { return m_retry; }

    // Loads the notices (also the panel's "重试").
    void loadNotices();
    // What a click on a notice row does.
    QCoro::Task<> handleNoticeClick(GameNotice notice);

    QSize sizeHint() const override { return QSize(1000, 300); }

private:
    void refreshNotices();

    GameCarousel* m_carousel;
    GameClassApi m_api;
    ListLoad<GameNotice> m_notices;

    QStackedWidget* m_body = nullptr;
    QWidget* m_spinnerPage = nullptr;
    QWidget* m_failedPage = nullptr;
    QWidget* m_emptyPage = nullptr;
    QWidget* m_listPage = nullptr;
    QVBoxLayout* m_list = nullptr;
    AppButton* m_retry = nullptr;
};

} // namespace orvo
