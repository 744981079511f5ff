#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/paged_loader.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

using namespace orvo;

namespace {

// Pages answered by the test, one request at a time.
class PageSource {
public:
    struct Request {
        qint64 page = 0;
        QString keyword;
        std::unique_ptr<QTimer> gate = std::make_unique<QTimer>();
        std::optional<PaginationResult<int>> answer;
    };

    QCoro::Task<PaginationResult<int>> fetch(qint64 page, QString keyword) {
        Request& r = m_requests.emplace_back();
        r.page = page;
        r.keyword = keyword;
        r.gate->setSingleShot(true);
        QTimer* gate = r.gate.get();
        co_await qCoro(gate, &QTimer::timeout);
        if (!r.answer)
            throw std::runtime_error("the page failed");
        co_return *r.answer;
    }

    int count() const { return int(m_requests.size()); }
    const Request& at(int i) const { return m_requests[size_t(i)]; }
    // Answers request `i` with `size` items numbered from `first` (none: a failure).
    void answer(int i, std::optional<int> size, bool more = false, int first = 0) {
        Request& r = m_requests[size_t(i)];
        if (size) {
            PaginationResult<int> page;
            for (int k = 0; k < *size; ++k)
                page.list.append(first + k);
            page.isNested = more;
            r.answer = page;
        }
        r.gate->start(0);
        test::waitUntil([&] { return !r.gate->isActive(); });
        QCoreApplication::processEvents();
    }

private:
    std::deque<Request> m_requests;
};

struct Harness {
    explicit Harness(PagedLoaderBase::Options options = {}, bool fullPages = false) {
        options.pageSize = 50;
        options.searchDelay = std::chrono::milliseconds(0);
        loader = std::make_unique<PagedLoader<int>>(
            [this](qint64 page, qint64) { return source.fetch(page, loader->keyword()); }, options,
            fullPages ? PagedLoader<int>::byIsNestedThenFullPages(50) : PagedLoader<int>::byIsNested());
    }
    test::TestContext ctx;
    PageSource source;
    std::unique_ptr<PagedLoader<int>> loader;
};

struct LoaderCase {
    const char* name;
    PagedLoaderBase::Options options;
    bool fullPages;
    std::function<void(Harness&)> run;
};

PagedLoaderBase::Options waiting() {
    PagedLoaderBase::Options o;
    o.refreshWaitsForLoadMore = true;
    return o;
}

std::vector<LoaderCase> loaderCases() {
    return {
        {"isNested false on page 1 ends paging, whatever the page's size", {}, true,
         [](Harness& h) {
             h.loader->refresh();
             h.source.answer(0, 50, false);
             EXPECT_FALSE(h.loader->hasMore());
             h.loader->loadMore();
             EXPECT_EQ(h.source.count(), 1);
             EXPECT_EQ(h.loader->items().size(), 50);
         }},
        {"a later page of exactly 50 keeps paging on, a short one ends it", {}, true,
         [](Harness& h) {
             h.loader->refresh();
             h.source.answer(0, 50, true);
             h.loader->loadMore();
             EXPECT_EQ(h.source.at(1).page, 2);
             h.source.answer(1, 50, false, 50);
             EXPECT_TRUE(h.loader->hasMore());
             h.loader->loadMore();
             h.source.answer(2, 3, true, 100);
             EXPECT_FALSE(h.loader->hasMore());
             EXPECT_EQ(h.loader->items().size(), 103);
             EXPECT_EQ(h.loader->items().back(), 102);
         }},
        {"a failed further page is asked for again", {}, false,
         [](Harness& h) {
             h.loader->refresh();
             h.source.answer(0, 50, true);
             h.loader->loadMore();
             EXPECT_TRUE(h.loader->isLoadingMore());
             h.source.answer(1, std::nullopt);
             EXPECT_FALSE(h.loader->isLoadingMore());
             EXPECT_EQ(h.loader->page(), 1);
             EXPECT_FALSE(h.loader->errorText()); // only a first load shows its failure
             h.loader->loadMore();
             EXPECT_EQ(h.source.at(2).page, 2);
         }},
        {"a failed first load keeps the items and clears its flag", {}, false,
         [](Harness& h) {
             h.loader->refresh();
             h.source.answer(0, 5, false);
             h.loader->refresh();
             h.source.answer(1, std::nullopt);
             EXPECT_FALSE(h.loader->isFirstLoading());
             EXPECT_EQ(h.loader->errorText(), "the page failed");
             EXPECT_EQ(h.loader->items().size(), 5);
             h.loader->refresh();
             EXPECT_FALSE(h.loader->errorText());
         }},
        {"no further page while the first load runs, nor a second first load", {}, false,
         [](Harness& h) {
             h.loader->refresh();
             h.loader->loadMore();
             h.loader->refresh();
             h.loader->onScroll(0, 0);
             EXPECT_EQ(h.source.count(), 1);
         }},
        {"a further page answered after a refresh started is dropped", {}, false,
         [](Harness& h) {
             h.loader->refresh();
             h.source.answer(0, 50, true);
             h.loader->loadMore();
             h.loader->refresh();
             EXPECT_FALSE(h.loader->isLoadingMore());
             EXPECT_EQ(h.source.count(), 3);
             h.source.answer(1, 50, true, 50);
             EXPECT_EQ(h.loader->items().size(), 50);
             h.source.answer(2, 2, false, 900);
             EXPECT_EQ(h.loader->items(), (QList<int>{900, 901}));
             EXPECT_EQ(h.loader->page(), 1);
         }},
        {"a refresh may wait for the further page instead", waiting(), false,
         [](Harness& h) {
             h.loader->refresh();
             h.source.answer(0, 50, true);
             h.loader->loadMore();
             h.loader->refresh();
             EXPECT_EQ(h.source.count(), 2);
             h.source.answer(1, 10, false, 50);
             ASSERT_EQ(h.source.count(), 3);
             EXPECT_EQ(h.source.at(2).page, 1);
         }},
        {"a search asked during a first load runs as soon as it ends", {}, false,
         [](Harness& h) {
             h.loader->refresh();
             h.loader->setKeyword(QStringLiteral("  星辰 "));
             test::waitUntil([] { return false; }, std::chrono::milliseconds(20));
             EXPECT_EQ(h.source.count(), 1);
             h.source.answer(0, 50, true);
             ASSERT_EQ(h.source.count(), 2);
             EXPECT_EQ(h.source.at(1).page, 1);
             EXPECT_EQ(h.source.at(1).keyword, "星辰");
         }},
        {"scrolling asks once per arrival near the end, again after an answer", {}, false,
         [](Harness& h) {
             h.loader->refresh();
             h.source.answer(0, 50, true);
             h.loader->onScroll(850, 1000);
             EXPECT_EQ(h.source.count(), 1); // more than 100 px before the end
             h.loader->onScroll(900, 1000);
             h.loader->onScroll(950, 1000);
             EXPECT_EQ(h.source.count(), 2);
             h.source.answer(1, std::nullopt);
             h.loader->onScroll(960, 1000);
             EXPECT_EQ(h.source.count(), 3);
             EXPECT_EQ(h.source.at(2).page, 2);
         }},
    };
}

} // namespace

TEST(PagedLoader, Cases) {
    for (const LoaderCase& c : loaderCases()) {
        SCOPED_TRACE(c.name);
        Harness h(c.options, c.fullPages);
        c.run(h);
    }
}

TEST(PagedLoader, AnswersOfAnotherSignInAreDropped) {
    Harness h;
    QSignalSpy changed(h.loader.get(), &PagedLoaderBase::changed);
    h.loader->refresh();
    h.ctx->session().advance();
    h.source.answer(0, 5, false);
    EXPECT_TRUE(h.loader->items().isEmpty());
    EXPECT_EQ(changed.count(), 1); // the start only
}
