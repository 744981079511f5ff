#pragma once

#include "foundation/async.h"
#include "foundation/guard.h"
#include "foundation/session.h"
#include "models/pagination_result.h"
#include "utils/load_more_arming.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

class QScrollBar;

namespace orvo {

// The client's one paged-list controller: the items of a list that loads page by page, the page
// number, and the first-load, loading-more and has-more flags.
//  - A first load (also a refresh) asks for page 1 and replaces the items when it is answered;
//    the items shown meanwhile stay. It starts a new generation: answers of older loads,
//    further pages included, are dropped. One asked while a first load runs is skipped.
//  - A further page is asked for only while neither load runs and more pages exist; its items
//    are appended.
//  - A failed page steps the page number back and clears its flag, so the next try asks for the
//    same page; a failed first load keeps the items and records its error text.
// The variations the lists need are options: whether a refresh waits for a running further page
// (otherwise that page's answer is dropped), a keyword searched after a pause (a search asked
// while a first load runs starts as soon as it ends), and how near the end a scroll asks for
// the next page.
// Every answer is dropped once the owner is gone or the user has signed out or in meanwhile.
class PagedLoaderBase : public QObject {
    Q_OBJECT
public:
    struct Options {
        qint64 pageSize = 50;
        bool refreshWaitsForLoadMore = false;
        std::chrono::milliseconds searchDelay{300};
        int loadMoreMargin = 100; // pixels before the end of the scrollable extent
        QString name;             // of the list, for the diagnostic line of a failed page
    };

    explicit PagedLoaderBase(Options options, QObject* parent = nullptr);
    ~PagedLoaderBase() override;

    bool isFirstLoading() const { return m_firstLoading; }
    bool isLoadingMore() const { return m_loadingMore; }
    bool hasMore() const { return m_hasMore; }
    // The number of the last page asked for.
    qint64 page() const { return m_page; }
    qint64 pageSize() const { return m_options.pageSize; }
    // A first load has been answered.
    bool hasLoaded() const { return m_loaded; }
    // The text of the last failed first load; every first load clears it.
    const std::optional<QString>& errorText() const { return m_errorText; }
    const QString& keyword() const { return m_keyword; }
    const Options& options() const { return m_options; }

    // Loads page 1 again (skipped while a first load runs).
    void refresh();
    // Loads page 1 again at once, also while a first load runs, whose answer is then dropped: for a
    // list whose request changed (another filter), where only the newest answer may be shown.
    void reload();
    // Asks for the next page when neither load runs and more pages exist.
    void loadMore();
    // The pause before a search (tests shorten it).
    void setSearchDelay(std::chrono::milliseconds delay);
    // Searches `keyword` (trimmed) after the pause; each change restarts it.
    void setKeyword(const QString& keyword);
    // Loads further pages as the bar nears its end: on every change of its position or range.
    void watch(QScrollBar* bar);
    void onScroll(int position, int maximum);

signals:
    // The items or a flag changed.
    void changed();
    // A page of the current list failed (a first page when `first`); sent before changed().
    void failed(bool first, const QString& error);
    // An item was put before the first one (insertFirst); changed() is not sent, so a list that
    // takes pushes shows each in time independent of its length.
    void insertedFirst();
    // The item at `index` was replaced (replaceFirst); changed() is not sent.
    void replaced(qsizetype index);

protected:
    // Starts the request of `page` under `ticket`; the answer comes back through finishPage or
    // failPage.
    virtual void startFetch(qint64 page, bool first, std::uint64_t ticket) = 0;
    // True when the answer of `ticket` still belongs to this list.
    bool isCurrent(std::uint64_t ticket) const;
    void finishPage(bool first, bool hasMore);
    void failPage(bool first, const QString& error);

private:
    void runSearch();
    void afterLoad();
    void startFirstLoad();

    Options m_options;
    Generation m_generation;
    const SessionIdentity* m_session = nullptr;
    SessionIdentity::Ticket m_sessionTicket = 0;
    LoadMoreArming m_arming;
    QTimer m_searchTimer;
    QString m_keyword;
    std::optional<QString> m_errorText;
    qint64 m_page = 1;
    bool m_firstLoading = false;
    bool m_loadingMore = false;
    bool m_hasMore = true;
    bool m_loaded = false;
    bool m_refreshPending = false;
};

template <class T> class PagedLoader : public PagedLoaderBase {
public:
    // Asks for one page (numbered from 1) of the options' size; the keyword, when the list has
    // one, is read from the loader.
    using Fetch = std::function<QCoro::Task<PaginationResult<T>>(qint64 page, qint64 pageSize)>;
    // Whether more pages follow the answer of `page`.
    using HasMore = std::function<bool(const PaginationResult<T>& answer, qint64 page)>;

    // The answer's "isNested".
    static HasMore byIsNested() {
        return [](const PaginationResult<T>& answer, qint64) { return answer.isNested; };
    }
    // Page 1 by its "isNested"; a later page only by coming back full.
    static HasMore byIsNestedThenFullPages(qint64 pageSize) {
        return [pageSize](const PaginationResult<T>& answer, qint64 page) {
            return page == 1 ? answer.isNested : answer.list.size() >= pageSize;
        };
    }

    PagedLoader(Fetch fetch, Options options = {}, HasMore hasMore = {}, QObject* parent = nullptr)
        : PagedLoaderBase(std::move(options), parent), m_fetch(std::move(fetch)),
          m_hasMoreRule(hasMore ? std::move(hasMore) : byIsNested()) {}

    const QList<T>& items() const { return m_items; }

    // Changes the items in place (a pushed entry added, replaced or removed) and reports it.
    template <class Edit> void editItems(Edit edit) {
        edit(m_items);
        emit changed();
    }

    // Puts an item before the first one (a message that arrived since page 1 was loaded), in
    // amortised constant time, and reports it with insertedFirst(). Pages asked for later still
    // count from the server's page 1.
    void insertFirst(T item) {
        m_items.prepend(std::move(item));
        emit insertedFirst();
    }
    // Replaces the first item that matches and reports it with replaced(); false when none does.
    template <class Pred> bool replaceFirst(Pred pred, T item) {
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            if (pred(std::as_const(m_items)[i])) {
                m_items[i] = std::move(item);
                emit replaced(i);
                return true;
            }
        }
        return false;
    }
    // Removes the items that match; true when any did.
    template <class Pred> bool removeIf(Pred pred) {
        const qsizetype removed = m_items.removeIf(pred);
        if (removed > 0)
            emit changed();
        return removed > 0;
    }

protected:
    void startFetch(qint64 page, bool first, std::uint64_t ticket) override {
        fireAndForget(run(page, first, ticket), options().name);
    }

private:
    QCoro::Task<> run(qint64 page, bool first, std::uint64_t ticket) {
        QPointer<PagedLoaderBase> self(this);
        PaginationResult<T> answer;
        try {
            QCoro::Task<PaginationResult<T>> request = m_fetch(page, pageSize());
            answer = co_await std::move(request);
        } catch (...) {
            const QString error = exceptionText(std::current_exception());
            if (self && isCurrent(ticket))
                failPage(first, error);
            co_return;
        }
        if (!self || !isCurrent(ticket))
            co_return;
        const bool more = m_hasMoreRule(answer, page);
        if (first)
            m_items = std::move(answer.list);
        else
            m_items.append(std::move(answer.list));
        finishPage(first, more);
    }

    Fetch m_fetch;
    HasMore m_hasMoreRule;
    QList<T> m_items;
};

} // namespace orvo
