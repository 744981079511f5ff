// The friend grid as users scroll it: a 1280 × 720 card grid holding 3,000 friend cards (their
// avatars served by the development backend's program on 127.0.0.1, so what the server keeps is
// not counted as the grid's, loaded as the cards come into view).
// Measured: one full scroll pass from the top to the end, a frame every 60 px, each frame the
// scroll step and the repaint of the viewport (pictures arriving between frames are handled
// untimed, as the event loop does between frames); counters give the worst, the 99th percentile
// and the mean frame, and the worst frame's GUI-thread CPU time (what the painting itself costs).
// Then the resident memory the 3,000 cards and their pictures add beside the empty grid, read
// after the allocator's free memory has gone back to the system (malloc_trim).
//
//   bench_card_grid          offscreen; every frame (`worstFrameMs`) should stay under 16 ms,
//                            `added_MiB` under 20 MB (19.1 MiB)
#include "app/app_context.h"
#include "benchmark_main.h"
#include "dev_backend_process.h"
#include "frame_figures.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "utils/image_loader.h"
#include "widgets/card_grid_view.h"
#include "widgets/friend/friend_card.h"
#include "widgets/responsive_grid_layout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

using namespace orvo;
using orvo::bench::residentBytes;

namespace {

constexpr int kFriends = 3000;
constexpr int kStep = 60;
const QSize kWindow(1280, 720);

// The friend cards of the all-friends tab, painted as the page paints them.
class Cards : public CardPainter {
public:
    explicit Cards(QString media) : m_media(std::move(media)) {}

    void fill(int count) {
        m_cards.clear();
        m_cards.reserve(count);
        for (int i = 0; i < count; ++i) {
            FriendCardData d;
            d.name = QStringLiteral("好友%1号").arg(i);
            const bool online = i % 3 == 0;
            d.subtitle = online ? QStringLiteral("在线") : QStringLiteral("离线");
            d.online = online;
            if (i % 7 != 6) // some friends have no avatar
                d.avatar = QStringLiteral("%1/dev/media/avatar/f%2.png").arg(m_media).arg(i);
            d.actions = {FriendCardActions::messageButton(), FriendCardActions::deleteButton()};
            m_cards.append(d);
        }
    }

    int cardCount() const override { return int(m_cards.size()); }
    int cardHeight(int, int width) const override { return width / 4; }
    void paintCard(QPainter& p, int index, const QRect& rect, const CardState& state) const override {
        FriendCardData d = m_cards[index];
        d.hoverColor = ThemeHelper::withOpacity(ThemeHelper::selectedColor(), 0.15);
        FriendCard::paint(p, rect, d, state);
    }
    QList<CardButton> cardButtons(int index, const QRect& rect) const override {
        return FriendCard::buttons(rect, m_cards[index]);
    }

private:
    QString m_media;
    QList<FriendCardData> m_cards;
};

CardGridLayout friendLayout() {
    CardGridLayout layout;
    layout.margins = QMargins(12, 6, 12, 6);
    layout.columns = [](int width) { return ResponsiveGridLayout::columnsForLargestTile(width, 360, 12); };
    return layout;
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<AppContext> context;
    bench::DevBackendProcess media;
    std::unique_ptr<Cards> cards;
    std::unique_ptr<CardGridView> grid;

    Fixture() {
        AppConfig config = AppConfig::defaults();
        config.dataDir = dir.path();
        context = std::make_unique<AppContext>(config);
        auto& theme =
            context->provide<ThemeProvider>(std::make_unique<ThemeProvider>(context->preferences()));
        theme.setThemeType(ThemeType::Dark);
        if (!media.start())
            qFatal("bench_card_grid: %s", qPrintable(media.error()));
        cards = std::make_unique<Cards>(media.webHost());
        grid = std::make_unique<CardGridView>(*cards, friendLayout());
        grid->resize(kWindow);
        grid->show();
        QCoreApplication::processEvents();
    }
    void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

Fixture* g_fixture = nullptr;

// One pass from the top to the end.
void BM_FullScrollPass(benchmark::State& state) {
    Fixture& f = *g_fixture;
    f.cards->fill(kFriends);
    f.grid->reload();
    state.counters["cards"] = kFriends;
    bench::timeScrollPass(state, f.grid->verticalScrollBar(), f.grid->viewport(), kStep);
}

// What the cards and their pictures add beside the empty grid, after a full pass has loaded
// every picture (the image cache keeps them within its bounds).
void BM_ResidentMemory(benchmark::State& state) {
    Fixture& f = *g_fixture;
    qint64 added = 0;
    for (auto _ : state) {
        f.cards->fill(0);
        f.grid->reload();
        ImageLoader::instance().clear();
        f.settle();
        const qint64 empty = residentBytes();
        f.cards->fill(kFriends);
        f.grid->reload();
        QScrollBar* bar = f.grid->verticalScrollBar();
        for (int y = 0; y <= bar->maximum(); y += kStep) {
            bar->setValue(y);
            f.grid->viewport()->repaint();
            f.settle();
        }
        added = residentBytes() - empty;
    }
    state.counters["added_MiB"] = added / (1024.0 * 1024.0);
    state.counters["imageCache_MiB"] = ImageLoader::instance().cachedImageBytes() / (1024.0 * 1024.0);
    state.counters["encodedCache_MiB"] = ImageLoader::instance().cachedEncodedBytes() / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_FullScrollPass)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
