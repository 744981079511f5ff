#include "utils/paged_loader.h"

#include "app/app_context.h"
#include "foundation/diag.h"

#include <QScrollBar>

namespace orvo {

PagedLoaderBase::PagedLoaderBase(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_arming(m_options.loadMoreMargin) {
    if (AppContext::hasCurrent())
        m_session = &AppContext::current().session();
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(m_options.searchDelay);
    connect(&m_searchTimer, &QTimer::timeout, this, &PagedLoaderBase::runSearch);
}

PagedLoaderBase::~PagedLoaderBase() = default;

bool PagedLoaderBase::isCurrent(std::uint64_t ticket) const {
    return m_generation.isCurrent(ticket) && (!m_session || m_session->isCurrent(m_sessionTicket));
}

void PagedLoaderBase::refresh() {
    if (m_firstLoading)
        return;
    if (m_loadingMore && m_options.refreshWaitsForLoadMore) {
        m_refreshPending = true;
        return;
    }
    startFirstLoad();
}

void PagedLoaderBase::reload() {
    startFirstLoad();
}

void PagedLoaderBase::startFirstLoad() {
    m_refreshPending = false;
    m_searchTimer.stop();
    const std::uint64_t ticket = m_generation.next();
    if (m_session)
        m_sessionTicket = m_session->ticket();
    m_firstLoading = true;
    m_loadingMore = false; // a further page still on its way belongs to the list being replaced
    m_errorText.reset();
    m_page = 1;
    m_hasMore = true;
    emit changed();
    startFetch(1, true, ticket);
}

void PagedLoaderBase::loadMore() {
    if (m_firstLoading || m_loadingMore || !m_hasMore)
        return;
    m_loadingMore = true;
    ++m_page;
    emit changed();
    startFetch(m_page, false, m_generation.current());
}

void PagedLoaderBase::setSearchDelay(std::chrono::milliseconds delay) {
    m_options.searchDelay = delay;
    m_searchTimer.setInterval(delay);
}

void PagedLoaderBase::setKeyword(const QString& keyword) {
    m_keyword = keyword.trimmed();
    m_searchTimer.start();
}

void PagedLoaderBase::runSearch() {
    if (m_firstLoading) {
        m_refreshPending = true;
        return;
    }
    refresh();
}

void PagedLoaderBase::watch(QScrollBar* bar) {
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { onScroll(value, bar->maximum()); });
    connect(bar, &QScrollBar::rangeChanged, this,
            [this, bar](int, int maximum) { onScroll(bar->value(), maximum); });
}

void PagedLoaderBase::onScroll(int position, int maximum) {
    if (m_arming.onScroll(position, maximum))
        loadMore();
}

void PagedLoaderBase::finishPage(bool first, bool hasMore) {
    if (first) {
        m_firstLoading = false;
        m_loaded = true;
    } else {
        m_loadingMore = false;
    }
    m_hasMore = hasMore;
    afterLoad();
}

void PagedLoaderBase::failPage(bool first, const QString& error) {
    diag(m_options.name + QStringLiteral(": ") + error);
    if (first) {
        m_firstLoading = false;
        m_errorText = error;
    } else {
        m_loadingMore = false;
        --m_page;
    }
    emit failed(first, error);
    afterLoad();
}

void PagedLoaderBase::afterLoad() {
    // The next scroll near the end asks again, also for a page that failed.
    m_arming.rearm();
    emit changed();
    if (m_refreshPending)
        refresh();
}

} // namespace orvo
