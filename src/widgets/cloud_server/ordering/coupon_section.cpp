#include "widgets/cloud_server/ordering/coupon_section.h"

#include "api/cloud_server/user_coupon_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/monotonic_clock.h"
#include "services/api_service.h"
#include "widgets/cloud_server/coupon_grid_skeleton.h"
#include "widgets/cloud_server/ordering/coupon_card.h"
#include "widgets/cloud_server/ordering/input_section.h"
#include "widgets/cloud_server/ordering/texts.h"
#include "widgets/cloud_server/ordering_error_view.h"
#include "widgets/dialogs/html_content_dialog.h"
#include "widgets/flow_layout.h"

#include <QBoxLayout>

namespace orvo {

namespace t = ordering_texts;

namespace {

constexpr int kGap = 12;
constexpr std::chrono::seconds kReloadAfter{60};
const QString kLoadAction = QStringLiteral("获取优惠券失败");

} // namespace

CouponSection::CouponSection(const MonotonicClock* clock, QWidget* parent)
    : QWidget(parent), m_ownClock(clock ? nullptr : std::make_unique<SteadyClock>()),
      m_clock(clock ? clock : m_ownClock.get()),
      m_api(std::make_unique<UserCouponApi>(AppContext::current().get<ApiService>())) {
    setObjectName(QStringLiteral("CouponSection"));
    m_column = makeInputSection(this, t::kCouponLabel);
    _buildContent();
}

CouponSection::~CouponSection() = default;

void CouponSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_fetchStarted)
        _fetchCoupons();
}

void CouponSection::setSelectedCouponId(const QString& couponId) {
    m_selected = couponId;
    for (CouponCard* card : std::as_const(m_cards))
        card->setChosen(card->coupon().id == m_selected);
    if (m_lastLoaded && !m_coupons.isLoading() &&
        std::chrono::duration_cast<std::chrono::seconds>(m_clock->elapsed() - *m_lastLoaded) > kReloadAfter)
        _fetchCoupons();
}

QCoro::Task<QList<UserCoupon>> CouponSection::requestCoupons() {
    QCoro::Task<QList<UserCoupon>> call = m_api->getCoupons();
    co_return co_await std::move(call);
}

void CouponSection::_fetchCoupons() {
    m_fetchStarted = true;
    fireAndForget(m_coupons.run(this, requestCoupons(), kLoadAction, &CouponSection::_buildContent),
                  kLoadAction);
}

void CouponSection::_buildContent() {
    QWidget* view = nullptr;
    m_cards.clear();
    if (m_coupons.isLoading()) {
        view = new CouponGridSkeleton(3, CouponCard::kSize.width(), CouponCard::kSize.height(), kGap, this);
    } else if (m_coupons.hasFailed()) {
        view = new OrderingErrorView(
            t::kCouponsLoadFailed + m_coupons.errorText(), [this] { _fetchCoupons(); }, 10, 20, this);
    } else {
        if (m_fetchStarted)
            m_lastLoaded = m_clock->elapsed();
        view = m_coupons.items().isEmpty() ? makeOrderingEmptyView(t::kNoCoupons, 20, this) : buildCards();
    }
    if (m_content) {
        // Its "重试" may be the button being pressed right now.
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = view;
    m_column->addWidget(view);
}

QWidget* CouponSection::buildCards() {
    auto* grid = new QWidget(this);
    auto* flow = new FlowLayout(grid, kGap, kGap);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const UserCoupon& coupon : m_coupons.items()) {
        auto* card = new CouponCard(coupon, grid);
        card->setChosen(coupon.id == m_selected);
        connect(card, &CouponCard::clicked, this, [this, card] {
            emit couponSelected(card->coupon().id == m_selected ? QString() : card->coupon().id);
        });
        connect(card, &CouponCard::rulesRequested, this, [this, card] { _showRulesDialog(card->coupon()); });
        flow->addWidget(card);
        m_cards.append(card);
    }
    return grid;
}

QString CouponSection::rulesHtml(const UserCoupon& coupon) {
    return coupon.useRules && !coupon.useRules->isEmpty() ? *coupon.useRules : t::kDefaultRules;
}

void CouponSection::_showRulesDialog(const UserCoupon& coupon) {
    fireAndForget(HtmlContentDialog::showContent(this, t::kRulesTitle, rulesHtml(coupon)), t::kRulesTitle);
}

} // namespace orvo
