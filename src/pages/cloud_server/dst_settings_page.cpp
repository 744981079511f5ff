#include "pages/cloud_server/dst_settings_page.h"

#include "foundation/async.h"
#include "foundation/guard.h"
#include "pages/cloud_server/dst_settings/dst_dynamic_settings_page.h"
#include "pages/cloud_server/dst_settings/dst_general_settings_page.h"
#include "pages/cloud_server/dst_settings/texts.h"
#include "services/api_service.h"
#include "utils/box_blur.h"
#include "utils/error_text.h"
#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_palette.h"
#include "widgets/cloud_server/dst/dst_save_button.h"
#include "widgets/cloud_server/dst/dst_tab.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/kit_drawing/cached_paint.h"
#include "widgets/kit_drawing/nine_patch.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kPanelSide = 32;
const QString kExceptionPrefix = QStringLiteral("Exception: ");
constexpr int kShadowBlur = 20;
constexpr int kShadowSpread = 3;
constexpr int kShadowDrop = 8;
// The nine-patch corners of the panel's frame and of its shadow: the rounding, the glow's rings and
// the blur's spread.
constexpr int kFrameCorner = 24;
constexpr int kShadowCorner = 64;

// The panel's shadow (black at 80 %, 8 px down, spread 3, blur 20) around the rect `panel`.
void paintPanelShadow(QPainter& p, const QRect& panel, qreal ratio) {
    const int reach = kShadowSpread + kShadowBlur;
    const QRect area = panel.adjusted(-reach, -reach, reach, reach).translated(0, kShadowDrop);
    QImage tile = ninePatchTile(area.size(), kShadowCorner, ratio);
    {
        QPainter s(&tile);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(Qt::NoPen);
        s.setBrush(QColor(0, 0, 0, 204));
        const qreal inset = kShadowBlur + 1.5; // the panel's box lies 1.5 px inside its rect
        s.drawRoundedRect(ninePatchBox(tile).adjusted(inset, inset, -inset, -inset), 6, 6);
    }
    drawNinePatch(p, area, boxBlurred(tile, kShadowBlur / 2.0 * ratio));
}

// The panel's half-transparent fill, its inner glow (rings of bark fading inwards) and its frame.
void drawPanelFrame(QPainter& q, const QRectF& box, bool glow) {
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(Qt::NoPen);
    q.setBrush(dst::dstAlpha(dst::kPanelFill, 0.5));
    q.drawRoundedRect(box, 6, 6);
    q.setBrush(Qt::NoBrush);
    if (glow)
        for (int i = 0; i < 6; ++i) {
            q.setPen(QPen(dst::dstAlpha(dst::kBark, 0.3 * (6 - i) / 6.0 / 2), 2));
            q.drawRoundedRect(box.adjusted(2 + 2 * i, 2 + 2 * i, -2 - 2 * i, -2 - 2 * i), 6, 6);
        }
    q.setPen(QPen(dst::kBark, 3));
    q.drawRoundedRect(box, 6, 6);
}

void paintPanelFrame(QPainter& p, const QRect& panel, bool glow, qreal ratio) {
    QImage tile = ninePatchTile(panel.size(), kFrameCorner, ratio);
    {
        QPainter q(&tile);
        drawPanelFrame(q, ninePatchBox(tile).adjusted(1.5, 1.5, -1.5, -1.5), glow);
    }
    drawNinePatch(p, panel, tile);
}

QLabel* creamLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(dst::dstFont(14, QFont::Normal, 0));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, dst::kCream);
    label->setPalette(palette);
    return label;
}

// "重新加载": 14 px bold on the highlight gradient.
class ReloadButton : public QWidget {
public:
    ReloadButton(std::function<void()> onTap, QWidget* parent) : QWidget(parent), m_onTap(std::move(onTap)) {
        const QFontMetrics metrics(font());
        setFixedSize(metrics.horizontalAdvance(texts::kDstReload) + 48, 40);
        setCursor(Qt::PointingHandCursor);
    }
    static QFont font() { return dst::dstFont(14, QFont::Bold, 0); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        QLinearGradient fill(0, box.top(), 0, box.bottom());
        fill.setColorAt(0, dst::kHighlightTop);
        fill.setColorAt(0.5, dst::kHighlightMiddle);
        fill.setColorAt(1, dst::kHighlightBottom);
        p.setBrush(fill);
        p.setPen(QPen(dst::kHighlightBorder, 2));
        p.drawRoundedRect(box, 6, 6);
        p.setFont(font());
        p.setPen(dst::kOnHighlight);
        p.drawText(box, Qt::AlignCenter, texts::kDstReload);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

QWidget* loadingView(QWidget* parent) {
    auto* view = new QWidget(parent);
    auto* column = new QVBoxLayout(view);
    column->addStretch();
    auto* spinner = new Spinner(32, 3, view);
    spinner->setColor([] { return dst::kGold; });
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(creamLabel(texts::kDstLoading, view), 0, Qt::AlignHCenter);
    column->addStretch();
    return view;
}

ConfirmDialogOptions warningOptions() {
    ConfirmDialogOptions options;
    options.barrierDismissible = false;
    options.icon = shellIcon(QStringLiteral("warning"));
    options.iconColor = dst::kWarning;
    return options;
}

} // namespace

DSTSettingsPage::DSTSettingsPage(const QString& serverId, QWidget* parent)
    : QWidget(parent), m_serverId(serverId), m_api(ApiService::instance()) {
    setObjectName(QStringLiteral("DSTSettingsPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 8, 0, 0);
    root->setSpacing(0);

    auto* tabBar = new QHBoxLayout;
    tabBar->setSpacing(4);
    tabBar->addStretch();
    const QString labels[] = {texts::kDstTabCluster, texts::kDstTabForest, texts::kDstTabCaves};
    for (int i = 0; i < 3; ++i) {
        m_tabs[size_t(i)] = new DSTTab(
            labels[i], i == 0, [this, i] { handleTabTap(i); }, 120, this);
        m_tabs[size_t(i)]->setFixedHeight(40);
        tabBar->addWidget(m_tabs[size_t(i)]);
    }
    tabBar->addStretch();
    root->addLayout(tabBar);
    root->addSpacing(12);

    auto* panelRow = new QHBoxLayout;
    panelRow->setContentsMargins(kPanelSide, 0, kPanelSide, 0);
    m_panel = new QStackedWidget(this);
    m_panel->setContentsMargins(16, 16, 16, 16);
    m_panel->addWidget(loadingView(m_panel));
    auto* errorView = new QWidget(m_panel);
    auto* errorColumn = new QVBoxLayout(errorView);
    errorColumn->addStretch();
    errorColumn->addWidget(new DialogIcon(
                               DialogIcon::errorIcon(), 64, [] { return dst::kGold; }, errorView),
                           0, Qt::AlignHCenter);
    errorColumn->addSpacing(16);
    m_errorLabel = creamLabel(QString(), errorView);
    m_errorLabel->setMaximumWidth(400);
    errorColumn->addWidget(m_errorLabel, 0, Qt::AlignHCenter);
    errorColumn->addSpacing(24);
    errorColumn->addWidget(new ReloadButton([this] { reload(); }, errorView), 0, Qt::AlignHCenter);
    errorColumn->addStretch();
    m_panel->addWidget(errorView);
    m_content = new QStackedWidget(m_panel);
    m_panel->addWidget(m_content);
    panelRow->addWidget(m_panel);
    root->addLayout(panelRow, 1);

    m_saveRow = new QWidget(this);
    auto* saveLayout = new QHBoxLayout(m_saveRow);
    saveLayout->setContentsMargins(0, 8, 0, 8);
    m_saveButton = new DSTSaveButton(
        texts::kDstSave, [this] { save(); }, m_saveRow);
    saveLayout->addWidget(m_saveButton, 0, Qt::AlignCenter);
    root->addWidget(m_saveRow);

    refresh();
    fireAndForget(loadGameConfig(), QStringLiteral("DoNotStarveTogether settings"));
}

DSTSettingsPage::~DSTSettingsPage() = default;

DSTGeneralSettingsPage* DSTSettingsPage::clusterPage() const {
    return m_cluster;
}

DSTDynamicSettingsPage* DSTSettingsPage::forestPage() const {
    return m_forest;
}

DSTDynamicSettingsPage* DSTSettingsPage::cavesPage() const {
    return m_caves;
}

DSTSettingsPage::View DSTSettingsPage::view() const {
    if (m_loading)
        return View::Loading;
    return m_failed ? View::Error : View::Content;
}

void DSTSettingsPage::reload() {
    if (m_loading)
        return;
    fireAndForget(loadGameConfig(), QStringLiteral("DoNotStarveTogether settings"));
}

QCoro::Task<> DSTSettingsPage::loadGameConfig() {
    Guard<DSTSettingsPage> guard(this);
    m_loading = true;
    m_failed = false;
    m_errorText.clear();
    dropTabPage();
    refresh();
    QList<GameConfig> configs;
    try {
        QCoro::Task<QList<GameConfig>> request = m_api.getGameConfig(m_serverId);
        configs = co_await std::move(request);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!guard)
            co_return;
        QString text = orvo::errorText(failure);
        const qsizetype at = text.indexOf(kExceptionPrefix); // the first one, wherever it stands
        if (at >= 0)
            text.remove(at, kExceptionPrefix.size());
        m_loading = false;
        m_failed = true;
        m_errorText = text;
        refresh();
        co_return;
    }
    if (!guard)
        co_return;
    m_configs = std::move(configs);
    m_loading = false;
    showTabPage();
    refresh();
}

DstTabPage* DSTSettingsPage::tabPage(int index) const {
    if (index == 0)
        return m_cluster.data();
    return index == 1 ? m_forest.data() : m_caves.data();
}

void DSTSettingsPage::dropTabPage() {
    for (QWidget* page : {static_cast<QWidget*>(m_cluster.data()), static_cast<QWidget*>(m_forest.data()),
                          static_cast<QWidget*>(m_caves.data())})
        if (page) {
            m_content->removeWidget(page);
            page->deleteLater();
        }
    m_cluster.clear();
    m_forest.clear();
    m_caves.clear();
}

void DSTSettingsPage::showTabPage() {
    dropTabPage();
    QWidget* page = nullptr;
    if (m_currentTab == 0) {
        m_cluster = new DSTGeneralSettingsPage(m_configs, m_content);
        page = m_cluster;
    } else {
        const bool forest = m_currentTab == 1;
        auto* world = new DSTDynamicSettingsPage(
            m_configs, forest ? QStringLiteral("master_rule") : QStringLiteral("caves_rule"),
            forest ? QStringLiteral("master_generate") : QStringLiteral("caves_generate"),
            texts::kDstWorldRules, texts::kDstWorldGeneration, m_content);
        (forest ? m_forest : m_caves) = world;
        page = world;
    }
    m_content->addWidget(page);
    m_content->setCurrentWidget(page);
}

void DSTSettingsPage::handleTabTap(int index) {
    if (index == m_currentTab || index < 0 || index > 2 || m_asking)
        return;
    fireAndForget(checkAndSwitch(index), QStringLiteral("DoNotStarveTogether tab"));
}

QCoro::Task<> DSTSettingsPage::checkAndSwitch(int index) {
    Guard<DSTSettingsPage> guard(this);
    DstTabPage* page = tabPage(m_currentTab);
    if (page && page->hasUnsavedChanges()) {
        QPointer<QWidget> shown(dynamic_cast<QWidget*>(page));
        ConfirmDialogOptions options = warningOptions();
        options.onConfirm = [shown, page] {
            if (shown)
                page->resetToInitialValues();
        };
        m_asking = true;
        QCoro::Task<bool> question = ConfirmDialog::show(this, texts::kDstUnsavedTitle,
                                                         texts::kDstUnsavedQuestion, std::move(options));
        const bool leave = co_await std::move(question);
        if (!guard)
            co_return;
        m_asking = false;
        if (!leave)
            co_return; // the tab keeps its edits
    }
    m_currentTab = index;
    if (view() == View::Content)
        showTabPage();
    refresh();
}

void DSTSettingsPage::save() {
    if (m_saving || m_asking || view() != View::Content)
        return;
    fireAndForget(saveGameConfig(), QStringLiteral("DoNotStarveTogether save"));
}

QCoro::Task<> DSTSettingsPage::saveGameConfig() {
    Guard<DSTSettingsPage> guard(this);
    ConfirmDialogOptions options = warningOptions();
    // The dialog stays busy until the save has ended, and closes whatever its outcome:
    // performSave handles its own failures.
    options.onConfirm = [guard]() -> QCoro::Task<> {
        if (!guard)
            co_return;
        QCoro::Task<> work = guard.get()->performSave();
        co_await std::move(work);
    };
    m_asking = true;
    QCoro::Task<bool> question =
        ConfirmDialog::show(this, texts::kDstSaveTitle, texts::kDstSaveQuestion, std::move(options));
    co_await std::move(question);
    if (guard)
        m_asking = false;
}

QCoro::Task<> DSTSettingsPage::performSave() {
    Guard<DSTSettingsPage> guard(this);
    m_saving = true;
    refresh();
    std::vector<DstTabPage*> taken;
    Json form = Json::array();
    try {
        if (m_cluster) {
            taken.push_back(m_cluster);
            Json cluster = m_cluster->getFormData();
            // A cluster.ini the client never received is not written over with nothing.
            if (!cluster.value("config", Json::array()).empty())
                form.push_back(std::move(cluster));
        }
        for (DSTDynamicSettingsPage* world : {m_forest.data(), m_caves.data()})
            if (world) {
                taken.push_back(world);
                for (Json& config : world->getFormData())
                    form.push_back(std::move(config));
            }
        if (form.empty()) {
            ToastManager::showInfo(texts::kDstNothingToSave);
        } else {
            const Json sent = form;
            QCoro::Task<> request = m_api.saveGameConfig(m_serverId, std::move(form));
            co_await std::move(request);
            if (!guard)
                co_return;
            // The pages may have gone while the request ran (a tab shown meanwhile).
            for (QWidget* page :
                 {static_cast<QWidget*>(m_cluster.data()), static_cast<QWidget*>(m_forest.data()),
                  static_cast<QWidget*>(m_caves.data())})
                if (DstTabPage* tab = dynamic_cast<DstTabPage*>(page);
                    tab && std::find(taken.begin(), taken.end(), tab) != taken.end())
                    tab->markAsSaved();
            takeOverSaved(sent);
            ToastManager::showSuccess(texts::kDstSaved);
        }
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!guard)
            co_return;
        try {
            ToastManager::showError(texts::kDstSaveFailed + orvo::errorText(failure));
        } catch (...) {
            // An ended session: nothing to show.
        }
    }
    if (!guard)
        co_return;
    m_saving = false;
    refresh();
}

void DSTSettingsPage::takeOverSaved(const Json& saved) {
    for (const Json& object : saved) {
        const GameConfig config = GameConfig::fromJson(object);
        bool replaced = false;
        for (GameConfig& held : m_configs)
            if (held.configId == config.configId && !replaced) {
                // The tab's fixed name stays the tab's: the list keeps the loaded one.
                GameConfig next = config;
                next.configName = held.configName;
                held = std::move(next);
                replaced = true;
            }
    }
}

void DSTSettingsPage::refresh() {
    const View v = view();
    m_panel->setCurrentIndex(v == View::Loading ? 0 : v == View::Error ? 1 : 2);
    m_errorLabel->setText(m_errorText);
    m_saveRow->setVisible(v == View::Content);
    m_saveButton->setBusy(m_saving);
    for (int i = 0; i < 3; ++i)
        m_tabs[size_t(i)]->setSelected(i == m_currentTab);
    update();
}

void DSTSettingsPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // One cached picture of the board and the panel's frame: a repaint draws one pixmap.
    const QRect panel = m_panel->geometry();
    const bool content = view() == View::Content;
    const QString key = QStringLiteral("dst-board:%1,%2,%3x%4:%5")
                            .arg(panel.x())
                            .arg(panel.y())
                            .arg(panel.width())
                            .arg(panel.height())
                            .arg(content);
    paintCached(p, rect(), key, [panel, content](QPainter& q, const QRect& r) {
        QLinearGradient board(r.topLeft(), r.bottomRight());
        board.setColorAt(0, dst::kBoardEdge);
        board.setColorAt(0.5, dst::kBoardMiddle);
        board.setColorAt(1, dst::kBoardEdge);
        q.fillRect(r, board);
        dst::drawWoodGrain(q, QSizeF(r.size()));
        if (panel.isEmpty())
            return;
        const qreal ratio = q.device()->devicePixelRatioF();
        if (content)
            paintPanelShadow(q, panel, ratio);
        paintPanelFrame(q, panel, content, ratio);
    });
}

} // namespace orvo
