#include "pages/cloud_server/server_game_settings_page.h"

#include "foundation/async.h"
#include "foundation/guard.h"
#include "pages/cloud_server/game_settings/dynamic_config_field.h"
#include "pages/cloud_server/game_settings/game_settings_skeleton.h"
#include "pages/cloud_server/game_settings/game_settings_submit.h"
#include "pages/cloud_server/game_settings/game_settings_tab_strip.h"
#include "pages/cloud_server/game_settings/measured_label.h"
#include "pages/cloud_server/game_settings/setting_search_delegate.h"
#include "pages/cloud_server/game_settings/setting_search_model.h"
#include "pages/cloud_server/game_settings/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/box_blur.h"
#include "utils/error_text.h"
#include "widgets/card_box.h"
#include "widgets/cloud_server/cloud_server_page_title.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/game_icons.h"
#include "widgets/kit_drawing/nine_patch.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/motion_curves.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/thin_scroll_bar.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

namespace {

constexpr int kSearchHeight = 48;
constexpr int kSearchGap = 12; // below the search input, growing with it
constexpr int kStripBar = 6;
constexpr int kResultsMaxHeight = 200;
constexpr auto kFocusDelay = std::chrono::milliseconds(100);
constexpr auto kJumpDelay = std::chrono::milliseconds(100);
constexpr int kAnimationMs = 300;

const QString kExceptionPrefix = QStringLiteral("Exception: ");

// An icon painted in a colour read at painting time.
class TintedIconLabel : public QWidget {
public:
    TintedIconLabel(QIcon icon, int size, std::function<QColor()> color, QWidget* parent)
        : QWidget(parent), m_icon(std::move(icon)), m_color(std::move(color)) {
        setFixedSize(size, size);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_icon.paint(p, QRectF(rect()), m_color());
    }

private:
    TintedIcon m_icon;
    std::function<QColor()> m_color;
};

QLabel* plainLabel(const QString& text, int pixels, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    return label;
}

void setLabelColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// A centred column of an icon, a gap and a text.
QWidget* messageView(const QIcon& icon, int iconSize, std::function<QColor()> color, int gap, QLabel* text,
                     QWidget* parent) {
    auto* view = new QWidget(parent);
    auto* column = new QVBoxLayout(view);
    column->addStretch();
    column->addWidget(new TintedIconLabel(icon, iconSize, std::move(color), view), 0, Qt::AlignHCenter);
    column->addSpacing(gap);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch();
    return view;
}

// The strip's bar: its track and handle stay drawn while every tab fits (the handle then spans
// the track), so the row keeps one look whatever the number of tabs.
QString stripScrollBarStyle() {
    const QColor track = ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.5);
    const QColor handle = ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.25);
    return QStringLiteral("QScrollBar:horizontal{height:%1px;background:%2;border-radius:%3px;margin:0}"
                          "QScrollBar::handle:horizontal{background:%4;border-radius:%3px;min-width:24px}"
                          "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{width:0}"
                          "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:"
                          "transparent}")
        .arg(kStripBar)
        .arg(track.name(QColor::HexArgb))
        .arg(kStripBar / 2)
        .arg(handle.name(QColor::HexArgb));
}

// The tab card's soft shadow: black at `kCardShadowAlpha`, 2 px down, blurred over about
// `kCardShadowBlur` px.
constexpr int kCardRadius = 8;
constexpr int kCardShadowBlur = 8;
constexpr int kCardShadowAlpha = 40;
constexpr int kCardShadowReach = 12; // three standard deviations of the blur
constexpr int kCardShadowCorner = kCardRadius + 2 * kCardShadowReach;

// The form's column, which paints the tab card's shadow itself: a drop-shadow effect on the card
// would draw the card and every field in it again off screen, and blur that, at each change
// inside the card and each shift of the form around it.
class FormColumn : public QWidget {
public:
    explicit FormColumn(QWidget* parent) : QWidget(parent) {}

    void setShadowed(QWidget* card) {
        m_card = card;
        card->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == m_card && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                                  type == QEvent::Hide)) {
            update(m_painted);
            update(shadowArea());
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        m_painted = QRect();
        if (!m_card || !m_card->isVisible())
            return;
        m_painted = shadowArea();
        const qreal ratio = devicePixelRatioF();
        const QSize tileSize = ninePatchTile(m_painted.size(), kCardShadowCorner, ratio).size();
        if (m_tile.size() != tileSize || m_tile.devicePixelRatio() != ratio) {
            QImage tile = ninePatchTile(m_painted.size(), kCardShadowCorner, ratio);
            {
                QPainter s(&tile);
                s.setRenderHint(QPainter::Antialiasing);
                s.setPen(Qt::NoPen);
                s.setBrush(QColor(0, 0, 0, kCardShadowAlpha));
                s.drawRoundedRect(ninePatchBox(tile).adjusted(kCardShadowReach, kCardShadowReach,
                                                              -kCardShadowReach, -kCardShadowReach),
                                  kCardRadius, kCardRadius);
            }
            m_tile = boxBlurred(tile, kCardShadowBlur / 2.0 * ratio);
        }
        QPainter p(this);
        drawNinePatch(p, m_painted, m_tile);
    }

private:
    QRect shadowArea() const {
        if (!m_card)
            return {};
        return m_card->geometry()
            .adjusted(-kCardShadowReach, -kCardShadowReach, kCardShadowReach, kCardShadowReach)
            .translated(0, 2);
    }

    QPointer<QWidget> m_card;
    QImage m_tile;
    QRect m_painted;
};

// `icon` drawn in `color` for a tool button: the search toggle's magnifier and cross.
QIcon tintedIcon(const QIcon& icon, const QColor& color, qreal ratio) {
    TintedIcon tinted(icon);
    return QIcon(tinted.pixmap(QSize(18, 18), color, ratio));
}

QToolButton* iconButton(const QIcon& icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(18, 18));
    return button;
}

} // namespace

ServerGameSettingsPage::ServerGameSettingsPage(const QString& serverId, QWidget* parent)
    : QWidget(parent), m_serverId(serverId), m_api(ApiService::instance()) {
    setObjectName(QStringLiteral("ServerGameSettingsPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 16, 24, 16);
    root->setSpacing(12);
    root->addWidget(new CloudServerPageTitle(texts::kGameSettingsTitle, texts::kGameSettingsSubtitle,
                                             gameIcon(QStringLiteral("sports_esports")), this));

    m_body = new QStackedWidget(this);
    root->addWidget(m_body, 1);
    m_skeleton = new GameSettingsSkeleton(m_body);
    m_body->addWidget(m_skeleton);

    m_errorLabel = plainLabel(QString(), 16, m_body);
    m_errorLabel->setMaximumWidth(620);
    m_body->addWidget(messageView(gameIcon(QStringLiteral("error")), 128, &ThemeHelper::errorColor, 32,
                                  m_errorLabel, m_body));

    QLabel* emptyLabel = plainLabel(texts::kGameSettingsEmpty, 13, m_body);
    emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_body->addWidget(messageView(shellIcon(QStringLiteral("info")), 64, &ThemeHelper::secondaryTextColor, 16,
                                  emptyLabel, m_body));
    buildForm();
    applyColors();
    followTheme(this, [this] { applyColors(); });
    refresh();
    fireAndForget(loadGameConfig(), QStringLiteral("game settings"));
}

ServerGameSettingsPage::~ServerGameSettingsPage() = default;

void ServerGameSettingsPage::buildForm() {
    auto* form = new FormColumn(m_body);
    m_form = form;
    auto* column = new QVBoxLayout(m_form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The search panel, folded away until opened.
    m_searchBox = new CardBox(8, CardBox::Edge::Outline, m_form);
    m_searchBox->setFixedHeight(0);
    auto* searchRow = new QHBoxLayout(m_searchBox);
    searchRow->setContentsMargins(12, 0, 8, 0);
    searchRow->addWidget(new TintedIconLabel(gameIcon(QStringLiteral("search")), 18,
                                             &ThemeHelper::secondaryTextColor, m_searchBox));
    m_searchInput = new QLineEdit(m_searchBox);
    m_searchInput->setPlaceholderText(texts::kGameSettingsSearchHint);
    m_searchInput->setFrame(false);
    m_searchInput->setMaxLength(256);
    searchRow->addWidget(m_searchInput, 1);
    m_clearButton = iconButton(gameIcon(QStringLiteral("close")), m_searchBox);
    m_clearButton->hide();
    searchRow->addWidget(m_clearButton);
    connect(m_searchInput, &QLineEdit::textChanged, this, &ServerGameSettingsPage::onSearchChanged);
    connect(m_clearButton, &QToolButton::clicked, this, &ServerGameSettingsPage::clearSearch);
    column->addWidget(m_searchBox);
    m_searchAnimation = new QVariantAnimation(this);
    m_searchAnimation->setDuration(kAnimationMs);
    m_searchAnimation->setEasingCurve(easeInOutCurve());
    m_searchGap = new QWidget(m_form);
    m_searchGap->setFixedHeight(0);
    column->addWidget(m_searchGap);
    connect(m_searchAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_searchBox->setFixedHeight(v.toInt());
        m_searchGap->setFixedHeight(v.toInt() * kSearchGap / kSearchHeight);
    });

    m_resultsBox = new CardBox(8, CardBox::Edge::Outline, m_form);
    auto* resultsLayout = new QVBoxLayout(m_resultsBox);
    resultsLayout->setContentsMargins(1, 4, 1, 4);
    m_results = new SettingSearchModel(this);
    m_resultsView = new QListView(m_resultsBox);
    m_resultsView->setModel(m_results);
    m_resultsView->setItemDelegate(new SettingSearchDelegate(*m_results, m_resultsView));
    m_resultsView->setFrameShape(QFrame::NoFrame);
    m_resultsView->setMouseTracking(true);
    m_resultsView->setUniformItemSizes(false);
    // Thousands of results are laid out a batch per event-loop turn, not all in the keystroke.
    m_resultsView->setLayoutMode(QListView::Batched);
    m_resultsView->setBatchSize(50);
    m_resultsView->viewport()->setAutoFillBackground(false);
    m_resultsView->setMaximumHeight(kResultsMaxHeight);
    useThinScrollBars(m_resultsView);
    resultsLayout->addWidget(m_resultsView);
    connect(m_resultsView, &QListView::clicked, this,
            [this](const QModelIndex& index) { navigateToSetting(index.row()); });
    column->addWidget(m_resultsBox);

    m_notFoundBox = new CardBox(8, CardBox::Edge::Outline, m_form);
    auto* notFoundRow = new QHBoxLayout(m_notFoundBox);
    notFoundRow->setContentsMargins(16, 12, 16, 12);
    notFoundRow->addWidget(new TintedIconLabel(shellIcon(QStringLiteral("info")), 18,
                                               &ThemeHelper::secondaryTextColor, m_notFoundBox));
    m_notFoundLabel = new MeasuredLabel(QString(), m_notFoundBox);
    QFont notFoundFont = m_notFoundLabel->font();
    notFoundFont.setPixelSize(13);
    m_notFoundLabel->setFont(notFoundFont);
    notFoundRow->addWidget(m_notFoundLabel, 1);
    column->addWidget(m_notFoundBox);
    m_resultsGap = new QWidget(m_form);
    m_resultsGap->setFixedHeight(12);
    column->addWidget(m_resultsGap);

    // The tab strip in its always-visible thin bar, and the search toggle.
    auto* tabRow = new QHBoxLayout;
    tabRow->setSpacing(8);
    m_stripScroll = new QScrollArea(m_form);
    m_stripScroll->setFrameShape(QFrame::NoFrame);
    m_stripScroll->setWidgetResizable(false);
    m_stripScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_stripScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stripScroll->viewport()->setAutoFillBackground(false);
    m_stripScroll->horizontalScrollBar()->setStyleSheet(stripScrollBarStyle());
    m_tabStrip = new GameSettingsTabStrip;
    m_stripScroll->setWidget(m_tabStrip);
    m_stripScroll->setFixedHeight(32 + kStripBar + 4);
    connect(m_tabStrip, &GameSettingsTabStrip::tabClicked, this, &ServerGameSettingsPage::selectTab);
    tabRow->addWidget(m_stripScroll, 1);
    m_searchToggle = iconButton(gameIcon(QStringLiteral("search")), m_form);
    connect(m_searchToggle, &QToolButton::clicked, this, &ServerGameSettingsPage::toggleSearch);
    m_searchTip = new CustomTooltip(m_searchToggle, texts::kGameSettingsOpenSearch, {}, m_form);
    tabRow->addWidget(m_searchTip, 0, Qt::AlignTop);
    column->addLayout(tabRow);
    column->addSpacing(8);

    // The shown tab's card; its fields are built when the tab is shown.
    auto* card = new CardBox(kCardRadius, CardBox::Edge::None, m_form);
    form->setShadowed(card);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    m_tabView = new QScrollArea(card);
    m_tabView->setFrameShape(QFrame::NoFrame);
    m_tabView->setWidgetResizable(true);
    m_tabView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabView->viewport()->setAutoFillBackground(false);
    useThinScrollBars(m_tabView);
    cardLayout->addWidget(m_tabView);
    column->addWidget(card, 1);
    m_scrollAnimation = new QVariantAnimation(this);
    m_scrollAnimation->setDuration(kAnimationMs);
    m_scrollAnimation->setEasingCurve(easeInOutCurve());
    connect(m_scrollAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { m_tabView->verticalScrollBar()->setValue(v.toInt()); });

    column->addSpacing(12);
    m_saveButton = new AppButton(texts::kGameSettingsSave, m_form);
    m_saveButton->setLoadingText(texts::kGameSettingsSaving);
    m_saveButton->setButtonHeight(44);
    m_saveButton->setBorderRadius(6);
    m_saveButton->setFontSize(14);
    m_saveButton->setPadding(QMargins(24, 0, 24, 0));
    m_saveButton->setOnPressed([this] { save(); });
    column->addWidget(m_saveButton, 0, Qt::AlignRight);
    m_body->addWidget(m_form);
}

ServerGameSettingsPage::View ServerGameSettingsPage::view() const {
    if (m_loading)
        return View::Loading;
    if (m_hasError)
        return View::Error;
    return m_groups.isEmpty() ? View::Empty : View::Form;
}

bool ServerGameSettingsPage::showsNotFound() const {
    return m_searchOpen && m_searched && m_results->rowCount() == 0;
}

QCoro::Task<> ServerGameSettingsPage::loadGameConfig() {
    Guard<ServerGameSettingsPage> guard(this);
    m_loading = true;
    m_hasError = false;
    m_errorText.clear();
    refresh();
    QList<GameConfig> configs;
    try {
        QCoro::Task<QList<GameConfig>> request = m_api.getGameConfig(m_serverId);
        configs = co_await std::move(request);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!guard)
            co_return;
        QString text = orvo::errorText(failure); // an ended session is thrown on, and nothing changes
        if (text.startsWith(kExceptionPrefix))
            text.remove(0, kExceptionPrefix.size());
        m_loading = false;
        m_hasError = true;
        m_errorText = text;
        refresh();
        co_return;
    }
    if (!guard)
        co_return;
    for (const GameConfig& config : configs)
        m_groups.append(config.config);
    initFormValues();
    buildSearchIndex();
    m_loading = false;
    m_currentTab = 0;
    m_tabScroll.clear();
    QStringList labels;
    for (const GameConfigGroup& group : m_groups)
        labels << group.groupName;
    m_tabStrip->setLabels(labels);
    refresh();
    if (!m_groups.isEmpty())
        showTab(0);
}

void ServerGameSettingsPage::initFormValues() {
    m_formValues.clear();
    m_formValidity.clear();
    for (const GameConfigGroup& group : m_groups)
        for (const GameConfigSetting& setting : group.settings) {
            m_formValues.insert(setting.id, setting.defaultValue);
            m_formValidity.insert(setting.id, true);
        }
    m_formValidCache = true;
}

void ServerGameSettingsPage::selectTab(int index) {
    if (index < 0 || index >= m_groups.size() || index == m_currentTab)
        return;
    showTab(index);
}

void ServerGameSettingsPage::showTab(int index) {
    if (m_tabView->widget())
        m_tabScroll.insert(m_currentTab, m_tabView->verticalScrollBar()->value());
    m_scrollAnimation->stop();
    m_currentTab = index;
    m_tabStrip->setCurrentIndex(index);
    m_stripScroll->ensureVisible(m_tabStrip->tabRect(index).center().x(), 16,
                                 m_tabStrip->tabRect(index).width() / 2 + 8, 0);
    buildFields();
    const int offset = m_tabScroll.value(index, 0);
    // The range is known once the new column is laid out.
    QTimer::singleShot(0, this, [this, index, offset] {
        if (m_currentTab == index)
            m_tabView->verticalScrollBar()->setValue(offset);
    });
}

void ServerGameSettingsPage::buildFields() {
    m_fields.clear();
    m_fieldKeys.clear();
    auto* column = new QWidget;
    column->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(20, 20, 20, 0);
    layout->setSpacing(0);
    const GameConfigGroup& group = m_groups[m_currentTab];
    for (const GameConfigSetting& setting : group.settings) {
        const ConfigValue value = m_formValues.value(setting.id, setting.defaultValue);
        auto* field = new DynamicConfigField(setting, value, column);
        const QString id = setting.id;
        const bool isInput = setting.component == u"input";
        connect(field, &DynamicConfigField::changed, this, [this, id, isInput](const ConfigValue& v) {
            updateFormValue(id, v);
            if (isInput)
                updateFormValidation(id, true);
        });
        connect(field, &DynamicConfigField::validationChanged, this,
                [this, id](bool valid) { updateFormValidation(id, valid); });
        layout->addWidget(field);
        m_fields.append(field);
        if (!m_fieldKeys.contains(id))
            m_fieldKeys.insert(id, field);
    }
    layout->addStretch();
    m_tabView->setWidget(column); // the previous tab's fields go with their column
}

void ServerGameSettingsPage::updateFormValue(const QString& id, const ConfigValue& value) {
    m_formValues.insert(id, value);
    // Fields of one id share their value; an input keeps its own editing text.
    for (DynamicConfigField* field : std::as_const(m_fields))
        if (field->setting().id == id)
            field->setCurrentValue(value);
}

void ServerGameSettingsPage::updateFormValidation(const QString& id, bool valid) {
    const auto it = m_formValidity.constFind(id);
    if (it != m_formValidity.constEnd() && *it == valid)
        return;
    m_formValidity.insert(id, valid);
    m_formValidCache = std::all_of(m_formValidity.cbegin(), m_formValidity.cend(), [](bool v) { return v; });
    refresh();
}

void ServerGameSettingsPage::toggleSearch() {
    m_searchOpen = !m_searchOpen;
    m_searchAnimation->stop();
    m_searchAnimation->setStartValue(m_searchBox->maximumHeight());
    m_searchAnimation->setEndValue(m_searchOpen ? kSearchHeight : 0);
    m_searchAnimation->start();
    if (m_searchOpen)
        QTimer::singleShot(kFocusDelay, m_searchInput, [this] {
            if (m_searchOpen)
                m_searchInput->setFocus();
        });
    else
        clearSearch();
    showSearchToggle();
    refreshSearch();
}

void ServerGameSettingsPage::onSearchChanged(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        m_query.clear();
        m_searched = false;
        m_results->setResults({}, QString());
    } else {
        m_query = trimmed;
        m_searched = true;
        performSearch();
    }
    refreshSearch();
}

void ServerGameSettingsPage::buildSearchIndex() {
    m_searchIndex.clear();
    for (int tab = 0; tab < m_groups.size(); ++tab)
        for (int i = 0; i < m_groups[tab].settings.size(); ++i) {
            const GameConfigSetting& s = m_groups[tab].settings[i];
            m_searchIndex.append({tab, i, s.title.toCaseFolded(), s.desc.toCaseFolded()});
        }
}

void ServerGameSettingsPage::performSearch() {
    // Folded texts searched case-sensitively match as a case-insensitive search would, without
    // folding every character of every setting again at each keystroke.
    const QString query = m_query.toCaseFolded();
    QList<SettingSearchResult> results;
    results.reserve(m_searchIndex.size());
    for (const SearchEntry& entry : std::as_const(m_searchIndex))
        if (entry.title.contains(query) || entry.desc.contains(query)) {
            const GameConfigGroup& group = m_groups[entry.tab];
            const GameConfigSetting& s = group.settings[entry.index];
            results.append({entry.tab, entry.index, s.id, s.title, s.desc, group.groupName});
        }
    m_results->setResults(std::move(results), m_query);
}

void ServerGameSettingsPage::clearSearch() {
    const QSignalBlocker block(m_searchInput);
    m_searchInput->clear();
    m_query.clear();
    m_searched = false;
    m_results->setResults({}, QString());
    refreshSearch();
}

void ServerGameSettingsPage::navigateToSetting(int row) {
    if (row < 0 || row >= m_results->rowCount())
        return;
    const SettingSearchResult result = m_results->result(row);
    if (!m_groups.isEmpty())
        selectTab(result.tabIndex);
    const int tab = result.tabIndex;
    const QString id = result.settingId;
    QTimer::singleShot(kJumpDelay, this, [this, tab, id] {
        if (m_currentTab == tab)
            scrollToField(id);
    });
    clearSearch();
}

void ServerGameSettingsPage::scrollToField(const QString& id) {
    const QPointer<DynamicConfigField> field = m_fieldKeys.value(id);
    if (!field || !m_tabView->widget())
        return;
    QScrollBar* bar = m_tabView->verticalScrollBar();
    const int target =
        std::clamp(field->mapTo(m_tabView->widget(), QPoint(0, 0)).y(), bar->minimum(), bar->maximum());
    m_scrollAnimation->stop();
    m_scrollAnimation->setStartValue(bar->value());
    m_scrollAnimation->setEndValue(target);
    m_scrollAnimation->start();
}

void ServerGameSettingsPage::save() {
    if (!m_formValidCache || m_saving)
        return;
    fireAndForget(saveSettings(), QStringLiteral("game settings save"));
}

QCoro::Task<> ServerGameSettingsPage::saveSettings() {
    Guard<ServerGameSettingsPage> guard(this);
    m_saving = true;
    refresh();
    Json form = prepareSubmitData(m_groups, m_formValues);
    try {
        QCoro::Task<> request = m_api.saveGameConfig(m_serverId, std::move(form));
        co_await std::move(request);
        if (guard)
            ToastManager::showSuccess(texts::kGameSettingsSaved);
    } catch (...) {
        // The API client has reported the failure; the values on screen stay for another try.
    }
    if (!guard)
        co_return;
    m_saving = false;
    refresh();
}

void ServerGameSettingsPage::refresh() {
    const View v = view();
    if (v == View::Loading)
        m_body->setCurrentWidget(m_skeleton);
    else if (v == View::Error)
        m_body->setCurrentIndex(1);
    else if (v == View::Empty)
        m_body->setCurrentIndex(2);
    else
        m_body->setCurrentWidget(m_form);
    m_errorLabel->setText(m_errorText);
    refreshSearch();
    m_saveButton->setLoading(m_saving);
    m_saveButton->setEnabled(m_formValidCache);
}

// What a keystroke in the search changes, and nothing more.
void ServerGameSettingsPage::refreshSearch() {
    m_clearButton->setVisible(!m_searchInput->text().isEmpty());
    const bool hasResults = m_results->rowCount() > 0;
    m_resultsBox->setVisible(m_searchOpen && m_searched && hasResults);
    if (hasResults) {
        int height = 8;
        for (int row = 0; row < m_results->rowCount() && height < kResultsMaxHeight; ++row)
            height += m_resultsView->sizeHintForRow(row);
        m_resultsView->setFixedHeight(std::min(height, kResultsMaxHeight));
    }
    // The text first: a box shown lays itself out at once, with the text it then holds. A hidden
    // box keeps its text, so a keystroke with results relays nothing out for it.
    const bool notFound = showsNotFound();
    if (notFound)
        m_notFoundLabel->setText(texts::kGameSettingsNotFoundBefore + m_query +
                                 texts::kGameSettingsNotFoundAfter);
    m_notFoundBox->setVisible(notFound);
    m_resultsGap->setVisible(m_resultsBox->isVisibleTo(m_form) || m_notFoundBox->isVisibleTo(m_form));
}

void ServerGameSettingsPage::showSearchToggle() {
    m_searchToggle->setIcon(
        m_searchOpen
            ? tintedIcon(gameIcon(QStringLiteral("close")), ThemeHelper::primaryColor(), devicePixelRatioF())
            : tintedIcon(gameIcon(QStringLiteral("search")), ThemeHelper::textColor(), devicePixelRatioF()));
    m_searchTip->setMessage(m_searchOpen ? texts::kGameSettingsCloseSearch : texts::kGameSettingsOpenSearch);
}

void ServerGameSettingsPage::applyColors() {
    setLabelColor(m_errorLabel, ThemeHelper::textColor());
    if (auto* empty = findChild<QLabel*>(QStringLiteral("emptyLabel")))
        setLabelColor(empty, ThemeHelper::secondaryTextColor());
    setLabelColor(m_notFoundLabel, ThemeHelper::secondaryTextColor());
    m_stripScroll->horizontalScrollBar()->setStyleSheet(stripScrollBarStyle());
    showSearchToggle();
}

} // namespace orvo
