#include "widgets/game/carousel_announcement_section.h"

#include "api/game/game_class_api.h"
#include "foundation/async.h"
#include "foundation/scaled_font.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/link_opener.h"
#include "widgets/dialogs/html_content_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/centred_column.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/hover_card.h"
#include "widgets/game/texts.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/scroll_column.h"
#include "widgets/text_lines.h"
#include "widgets/toast_manager.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

namespace t = game_texts;

namespace {

constexpr int kHeight = 300;
constexpr int kGap = 16;
constexpr int kCarouselParts = 7;
constexpr int kNoticeParts = 3;
constexpr qreal kRadius = 8;
constexpr int kPanelPadding = 16;
constexpr int kIconSize = 20;
constexpr int kRowPadX = 16;
constexpr int kRowPadY = 12;
constexpr int kRowTextSize = 13;
constexpr int kRowLines = 2;

QFont rowFont() {
    return pixelFont(kRowTextSize);
}

// The notice panel's ground: the card colour at 90 %, rounded.
class NoticePanel : public QWidget {
public:
    explicit NoticePanel(QWidget* parent) : QWidget(parent) { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        p.fillPath(shape, ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.9));
    }
};

// The megaphone before the panel's title.
class PanelIcon : public QWidget {
public:
    explicit PanelIcon(QWidget* parent) : QWidget(parent), m_icon(gameIcon(QStringLiteral("campaign"))) {
        setFixedSize(kIconSize, kIconSize);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_icon.paint(p, QRectF(rect()), ThemeHelper::primaryColor());
    }

private:
    TintedIcon m_icon;
};

// One notice of the list: its title in at most two lines, the hover colour under the pointer, a
// thin divider below unless it is the last.
class NoticeRow : public HoverCard {
public:
    NoticeRow(QString title, bool divider, std::function<void()> onTap, QWidget* parent = nullptr)
        : HoverCard(parent), m_title(std::move(title)), m_divider(divider), m_onTap(std::move(onTap)) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setProperty("divider", divider);
        followTheme(this);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const int lines = int(wrappedLines(m_title, rowFont(), width - 2 * kRowPadX, kRowLines).size());
        return 2 * kRowPadY + qMax(1, lines) * QFontMetrics(rowFont()).lineSpacing();
    }
    QSize sizeHint() const override { return QSize(240, heightForWidth(240)); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (isHovered())
            p.fillRect(rect(), ThemeHelper::hoverColor());
        const QFont font = rowFont();
        const QFontMetricsF metrics(font);
        p.setFont(font);
        p.setPen(ThemeHelper::textColor());
        qreal y = kRowPadY;
        const int textWidth = width() - 2 * kRowPadX;
        for (const QString& line : wrappedLines(m_title, font, textWidth, kRowLines)) {
            p.drawText(QRectF(kRowPadX, y, textWidth, metrics.lineSpacing()),
                       Qt::AlignLeft | Qt::AlignVCenter, line);
            y += metrics.lineSpacing();
        }
        if (m_divider) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(ThemeHelper::dividerColor(), 0.5));
            p.drawLine(QPointF(0, height() - 0.25), QPointF(width(), height() - 0.25));
        }
    }
    void activate() override {
        if (m_onTap)
            m_onTap();
    }

private:
    QString m_title;
    bool m_divider;
    std::function<void()> m_onTap;
};

QWidget* centred(std::initializer_list<std::pair<QWidget*, int>> items) {
    return centredColumn(items, QMargins(kPanelPadding, 0, kPanelPadding, kPanelPadding));
}

} // namespace

CarouselAnnouncementSection::CarouselAnnouncementSection(QList<CarouselGameItem> slides,
                                                         GameCarousel::OpenRooms openRooms, QWidget* parent)
    : QWidget(parent), m_carousel(new GameCarousel(std::move(slides), std::move(openRooms), this)),
      m_api(ApiService::instance()) {
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    row->addWidget(m_carousel, kCarouselParts);

    auto* panel = new NoticePanel(this);
    row->addWidget(panel, kNoticeParts);
    auto* panelColumn = new QVBoxLayout(panel);
    panelColumn->setContentsMargins(0, 0, 0, 0);
    panelColumn->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(kPanelPadding, kPanelPadding, kPanelPadding, 8);
    header->setSpacing(8);
    header->addWidget(new PanelIcon(panel));
    header->addWidget(new ThemedLabel(t::kLatestNotices, &ThemeHelper::textColor, 16, panel, QFont::Bold), 1);
    panelColumn->addLayout(header);

    m_body = new QStackedWidget(panel);
    m_spinnerPage = centred({{new Spinner(24, 2.5), 0}});
    m_retry = new AppButton(t::kRetry);
    m_retry->setButtonHeight(32);
    m_retry->setOnPressed([this] { loadNotices(); });
    m_failedPage = centred(
        {{new ThemedLabel(t::kNoticesFailed, &ThemeHelper::secondaryTextColor, 14), 0}, {m_retry, 8}});
    m_emptyPage = centred({{new ThemedLabel(t::kNoNotices, &ThemeHelper::secondaryTextColor, 14), 0}});
    const ScrollColumn list = makeScrollColumn();
    m_list = list.column;
    m_listPage = list.area;
    for (QWidget* page : {m_spinnerPage, m_failedPage, m_emptyPage, m_listPage})
        m_body->addWidget(page);
    panelColumn->addWidget(m_body, 1);
    // Keep the panel's bottom corners clear of the list.
    panelColumn->addSpacing(int(kRadius));

    loadNotices();
}

CarouselAnnouncementSection::~CarouselAnnouncementSection() = default;

CarouselAnnouncementSection::NoticeState CarouselAnnouncementSection::noticeState() const {
    if (m_notices.isLoading())
        return NoticeState::Loading;
    if (m_notices.hasFailed())
        return NoticeState::Failed;
    return m_notices.items().isEmpty() ? NoticeState::Empty : NoticeState::List;
}

QList<QWidget*> CarouselAnnouncementSection::noticeRows() const {
    QList<QWidget*> rows;
    for (int i = 0; i < m_list->count(); ++i)
        if (QWidget* w = m_list->itemAt(i)->widget())
            rows.append(w);
    return rows;
}

int CarouselAnnouncementSection::noticeDividerCount() const {
    int count = 0;
    for (QWidget* row : noticeRows())
        count += row->property("divider").toBool() ? 1 : 0;
    return count;
}

void CarouselAnnouncementSection::loadNotices() {
    fireAndForget(m_notices.run(this, m_api.getGameNotices(), t::kNoticesFailed,
                                &CarouselAnnouncementSection::refreshNotices),
                  QStringLiteral("公告"));
}

void CarouselAnnouncementSection::refreshNotices() {
    while (QLayoutItem* item = m_list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    switch (noticeState()) {
    case NoticeState::Loading:
        m_body->setCurrentWidget(m_spinnerPage);
        return;
    case NoticeState::Failed:
        m_body->setCurrentWidget(m_failedPage);
        return;
    case NoticeState::Empty:
        m_body->setCurrentWidget(m_emptyPage);
        return;
    case NoticeState::List:
        break;
    }
    const QList<GameNotice>& notices = m_notices.items();
    for (qsizetype i = 0; i < notices.size(); ++i) {
        const GameNotice notice = notices[i];
        const bool divider = i + 1 < notices.size();
        m_list->addWidget(new NoticeRow(notice.title, divider, [this, notice] {
            fireAndForget(handleNoticeClick(notice), QStringLiteral("公告"));
        }));
    }
    m_list->addStretch(1);
    m_body->setCurrentWidget(m_listPage);
}

QCoro::Task<> CarouselAnnouncementSection::handleNoticeClick(GameNotice notice) {
    QPointer<CarouselAnnouncementSection> self(this);
    if (notice.type == u"textarea") {
        QCoro::Task<> dialog = HtmlContentDialog::showContent(this, notice.title, notice.content);
        co_await std::move(dialog);
        co_return;
    }
    if (notice.type != u"link")
        co_return;
    // Only a web address opens, and only from this click; anything else is named in a toast.
    try {
        const bool opened = LinkOpener::instance().open(notice.content);
        if (!opened && self)
            ToastManager::showError(t::kCannotOpenLink + notice.content);
    } catch (const std::exception& e) {
        if (self)
            ToastManager::showError(t::kOpenLinkError + QString::fromUtf8(e.what()));
    }
}

} // namespace orvo
