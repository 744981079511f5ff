#include "pages/games/game_page.h"

#include "api/game/game_class_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "foundation/router/route_match.h"
#include "foundation/scaled_font.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/line_edit_colors.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/game_nav_skeleton.h"
#include "widgets/game/horizontal_row.h"
#include "widgets/game/hover_card.h"
#include "widgets/game/texts.h"
#include "widgets/user/account_icons.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace orvo {

namespace t = game_texts;

namespace {

constexpr int kMaxContentWidth = 1200;
constexpr int kHeaderHeight = 58;
constexpr int kSide = 16;
constexpr int kTitleGap = 20;
constexpr int kBelowHeader = 12;
constexpr int kSearchWidth = 220;
constexpr int kSearchHeight = 36;
constexpr int kSearchIcon = 20;
constexpr int kItemHeight = 32;
constexpr int kItemPadding = 16;
constexpr int kItemMargin = 2;
constexpr qreal kItemRadius = 5;
constexpr int kItemTextSize = 14;

void navigate(const QString& location, const QVariantMap& extra) {
    if (Navigator* navigator = AppContext::current().find<Navigator>())
        navigator->go(location, extra);
}

QFont itemFont(bool bold) {
    return pixelFont(kItemTextSize, bold ? QFont::Bold : QFont::Normal);
}

// One entry of the navigation: the primary colour at 15 % under a selected entry, the hover
// colour under the pointer otherwise; a selected label is bold in the primary colour.
class HoverNavItem : public HoverCard {
public:
    HoverNavItem(QString id, QString label, bool selected, std::function<void()> onTap, QWidget* parent)
        : HoverCard(parent), m_label(std::move(label)), m_onTap(std::move(onTap)) {
        setObjectName(QStringLiteral("navItem"));
        setProperty("navId", id);
        setProperty("label", m_label);
        setSelected(selected);
        followTheme(this);
    }

    void setSelected(bool selected) {
        setProperty("selected", selected);
        // The bold label is wider: the entry takes its width from the label it shows.
        const int text = QFontMetrics(itemFont(selected)).horizontalAdvance(m_label);
        setFixedSize(text + 2 * kItemPadding + 2 * kItemMargin, kItemHeight + 2 * kItemMargin);
        update();
    }
    bool isSelected() const { return property("selected").toBool(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(kItemMargin, kItemMargin, -kItemMargin, -kItemMargin);
        const bool selected = isSelected();
        QColor fill = Qt::transparent;
        if (selected)
            fill = ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.15);
        else if (isHovered())
            fill = ThemeHelper::hoverColor();
        if (fill.alpha() > 0) {
            QPainterPath shape;
            shape.addRoundedRect(box, kItemRadius, kItemRadius);
            p.fillPath(shape, fill);
        }
        p.setFont(itemFont(selected));
        p.setPen(selected ? ThemeHelper::primaryColor() : ThemeHelper::textColor());
        p.drawText(box, Qt::AlignCenter, m_label);
    }
    void activate() override {
        if (m_onTap)
            m_onTap();
    }

private:
    QString m_label;
    std::function<void()> m_onTap;
};

// The search box: a rounded field in the card colour with a magnifier at its end that searches.
class SearchBox : public QWidget {
public:
    SearchBox(std::function<void()> onSearch, QWidget* parent)
        : QWidget(parent), m_onSearch(std::move(onSearch)), m_icon(gameIcon(QStringLiteral("search"))) {
        setFixedSize(kSearchWidth, kSearchHeight);
        m_field = new QLineEdit(this);
        m_field->setObjectName(QStringLiteral("gameSearch"));
        m_field->setFrame(false);
        m_field->setPlaceholderText(t::kSearchHint);
        QFont font = m_field->font();
        font.setPixelSize(14);
        m_field->setFont(font);
        m_field->setGeometry(16, 0, width() - 16 - iconRect().width() - 16, height());
        connect(m_field, &QLineEdit::returnPressed, this, [this] { m_onSearch(); });
        setMouseTracking(true);
        applyLineEditColors(m_field);
        followTheme(this, [this] { applyLineEditColors(m_field); });
    }

    QLineEdit* field() const { return m_field; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(ThemeHelper::cardColor());
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        const QRectF icon = iconRect();
        m_icon.paint(p, icon.adjusted(2, 2, -2, -2).translated(0, 0), ThemeHelper::iconColor());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        iconRect().contains(event->position()) ? setCursor(Qt::PointingHandCursor) : unsetCursor();
    }
    void mousePressEvent(QMouseEvent* event) override {
        m_pressed = event->button() == Qt::LeftButton && iconRect().contains(event->position());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool clicked = m_pressed && iconRect().contains(event->position());
        m_pressed = false;
        if (clicked)
            m_onSearch();
    }

private:
    QRectF iconRect() const {
        const qreal side = kSearchIcon + 4;
        return QRectF(width() - 12 - side, (height() - side) / 2, side, side);
    }

    std::function<void()> m_onSearch;
    QLineEdit* m_field = nullptr;
    TintedIcon m_icon;
    bool m_pressed = false;
};

// The header: transparent, a divider line along its bottom.
class HeaderRow : public QWidget {
public:
    explicit HeaderRow(QWidget* parent) : QWidget(parent) {
        setFixedHeight(kHeaderHeight);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::dividerColor());
    }
};

} // namespace

GamePage::GamePage(const QString& category, QWidget* child, QWidget* parent)
    : QWidget(parent), m_category(category), m_child(child), m_api(ApiService::instance()) {
    auto* content = m_content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new HeaderRow(content);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(kSide, 0, kSide, 1);
    headerRow->setSpacing(0);
    headerRow->addWidget(new ThemedLabel(t::kCentreTitle, &ThemeHelper::textColor, 18, header, QFont::Bold));
    headerRow->addSpacing(kTitleGap);
    m_nav = new HorizontalRow(header);
    m_nav->setFixedHeight(kItemHeight + 2 * kItemMargin + HorizontalRow::kBarHeight);
    headerRow->addWidget(m_nav, 1, Qt::AlignVCenter);
    headerRow->addSpacing(kSide);
    auto* search = new SearchBox([this] { searchGame(); }, header);
    m_searchField = search->field();
    headerRow->addWidget(search, 0, Qt::AlignVCenter);
    column->addWidget(header);
    column->addSpacing(kBelowHeader);
    auto* pageRow = new QHBoxLayout;
    pageRow->setContentsMargins(kSide, 0, kSide, 0);
    if (m_child)
        pageRow->addWidget(m_child);
    column->addLayout(pageRow, 1);

    loadGameClasses();
    // The retry entry takes its colours when it is built.
    followTheme(this, [this] {
        if (m_classes.hasFailed())
            buildCategoryNav();
    });
}

GamePage::~GamePage() = default;

void GamePage::resizeEvent(QResizeEvent*) {
    // At most 1200 wide, centred.
    const int w = qMin(width(), kMaxContentWidth);
    m_content->setGeometry((width() - w) / 2, 0, w, height());
}

void GamePage::setCategory(const QString& category) {
    if (category == m_category)
        return;
    m_category = category;
    for (QWidget* item : m_nav->widget()->findChildren<QWidget*>(QStringLiteral("navItem")))
        static_cast<HoverNavItem*>(item)->setSelected(item->property("navId").toString() == m_category);
}

GamePage::NavState GamePage::navState() const {
    if (m_classes.isLoading())
        return NavState::Loading;
    return m_classes.hasFailed() ? NavState::Failed : NavState::Loaded;
}

QList<GamePage::NavEntry> GamePage::navEntries() const {
    QList<NavEntry> entries;
    for (QWidget* item : m_nav->widget()->findChildren<QWidget*>(QStringLiteral("navItem")))
        entries.append({item->property("navId").toString(), item->property("label").toString(),
                        item->property("selected").toBool()});
    return entries;
}

QWidget* GamePage::navItem(const QString& id) const {
    if (id.isEmpty())
        return m_nav->widget()->findChild<QWidget*>(QStringLiteral("navRetry"));
    for (QWidget* item : m_nav->widget()->findChildren<QWidget*>(QStringLiteral("navItem")))
        if (item->property("navId").toString() == id)
            return item;
    return nullptr;
}

void GamePage::loadGameClasses() {
    fireAndForget(m_classes.run(this, m_api.getGameClasses(), QStringLiteral("游戏分类加载失败"),
                                &GamePage::buildCategoryNav),
                  QStringLiteral("游戏分类"));
}

void GamePage::buildCategoryNav() {
    QHBoxLayout* row = m_nav->row();
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    switch (navState()) {
    case NavState::Loading:
        row->addWidget(new GameNavSkeleton);
        break;
    case NavState::Failed: {
        auto* retry = new AppButton(t::kNavRetry);
        retry->setObjectName(QStringLiteral("navRetry"));
        retry->setIcon(QIcon(AccountIcons::pixmap(AccountIcon::Refresh, 18, Qt::black, devicePixelRatioF())));
        retry->setBackgroundColor(QColor(Qt::transparent));
        retry->setTextColor(ThemeHelper::primaryColor());
        retry->setButtonHeight(kItemHeight);
        retry->setPadding(QMargins(8, 0, 8, 0));
        retry->setFontSize(14);
        retry->setOnPressed([this] { loadGameClasses(); });
        row->addWidget(retry);
        break;
    }
    case NavState::Loaded:
        row->addWidget(buildNavItem(t::kHotGameId, t::kHotGames, m_category == t::kHotGameId));
        for (const GameClass& c : m_classes.items())
            row->addWidget(buildNavItem(c.id, c.name, m_category == c.id));
        break;
    }
    row->addStretch(1);
}

QWidget* GamePage::buildNavItem(const QString& id, const QString& label, bool selected) {
    return new HoverNavItem(
        id, label, selected,
        [id, label] {
            navigate(QStringLiteral("/games/") + encodePathSegment(id),
                     QVariantMap{{QStringLiteral("className"), label}});
        },
        nullptr);
}

void GamePage::searchGame() {
    const QString text = m_searchField->text();
    if (text.isEmpty())
        return;
    navigate(QStringLiteral("/games/") + t::kSearchGameId,
             QVariantMap{{QStringLiteral("className"), t::kSearchPrefix + text},
                         {QStringLiteral("search"), text}});
}

} // namespace orvo
