#include "pages/friend/add_friend_page.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/session.h"
#include "pages/friend/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/friend/add_friend_request_dialog.h"
#include "widgets/friend/list_state_view.h"
#include "widgets/friend/search_field.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/user/user_avatar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orvo {

namespace t = friend_texts;

namespace {

constexpr int kDividerIndent = 68;

// One found user: avatar with its status dot, nickname over tag, and "添加".
class ResultRow : public QWidget {
public:
    ResultRow(const UserSearchResult& user, bool divider, QWidget* parent)
        : QWidget(parent), m_divider(divider) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 8, 16, 8);
        row->setSpacing(12);
        row->addWidget(new UserAvatar(user.headPortrait.value_or(QString()), 48, user.online, {},
                                      QStringLiteral("person"), this));
        auto* names = new QVBoxLayout;
        names->setSpacing(2);
        auto* nickname = new ThemedLabel(
            user.nickname, [] { return ThemeHelper::textColor(); }, 14, this, QFont::Medium);
        nickname->setObjectName(QStringLiteral("nickname"));
        names->addWidget(nickname);
        auto* code = new ThemedLabel(
            user.nicknameCode.value_or(QString()), [] { return ThemeHelper::secondaryTextColor(); }, 12,
            this);
        code->setObjectName(QStringLiteral("code"));
        names->addWidget(code);
        row->addLayout(names, 1);
        m_add = new AppButton(t::kAdd, this);
        m_add->setObjectName(QStringLiteral("addButton"));
        m_add->setButtonSize(80, 32);
        m_add->setBorderRadius(16);
        m_add->setPadding(QMargins(12, 0, 12, 0));
        m_add->setFontSize(12);
        m_add->setIcon(QIcon(AccountIcons::resourcePath(AccountIcon::PersonAdd)));
        m_add->setOnPressed([this, user] { showAddFriendRequestDialog(this, user); });
        CustomTooltipOptions hint;
        hint.preferBelow = true;
        row->addWidget(new CustomTooltip(m_add, t::kAddTooltip, hint));
        followTheme(this);
    }
    AppButton* addButton() const { return m_add; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_divider)
            return;
        QPainter p(this);
        p.fillRect(QRect(kDividerIndent, height() - 1, width() - kDividerIndent, 1),
                   ThemeHelper::dividerColor());
    }

private:
    AppButton* m_add;
    bool m_divider;
};

} // namespace

AddFriendPage::AddFriendPage(QWidget* parent) : AddFriendPage(ApiService::instance(), parent) {}

AddFriendPage::AddFriendPage(ApiService& api, QWidget* parent) : QWidget(parent), m_api(api) {
    setObjectName(QStringLiteral("AddFriendPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    m_field = new SearchField(t::kSearchHint, this);
    m_field->setFixedSize(300, 36);
    searchRow->addWidget(m_field);
    m_button = new AppButton(t::kSearch, this);
    m_button->setObjectName(QStringLiteral("searchButton"));
    m_button->setButtonHeight(36);
    m_button->setBorderRadius(4);
    m_button->setPadding(QMargins(16, 0, 16, 0));
    m_button->setOnPressed([this] { search(); });
    searchRow->addWidget(m_button);
    searchRow->addStretch(1);
    column->addLayout(searchRow);

    m_stack = new QStackedLayout;
    auto* spinnerBox = new QWidget(this);
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    m_spinner = new Spinner(32, 3, spinnerBox);
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_rows = new QWidget;
    m_rows->setAutoFillBackground(false);
    m_rowLayout = new QVBoxLayout(m_rows);
    m_rowLayout->setContentsMargins(0, 8, 0, 8);
    m_rowLayout->setSpacing(0);
    m_scroll->setWidget(m_rows);
    m_state = new ListStateView(this);
    m_stack->addWidget(spinnerBox);
    m_stack->addWidget(m_scroll);
    m_stack->addWidget(m_state);
    column->addLayout(m_stack, 1);

    connect(m_field, &SearchField::textChanged, this, [this] { refreshView(); });
    connect(m_field, &SearchField::submitted, this, [this] {
        if (!m_field->text().isEmpty())
            search();
    });
    refreshView();
}

AddFriendPage::~AddFriendPage() = default;

QList<AppButton*> AddFriendPage::addButtons() const {
    QList<AppButton*> out;
    for (int i = 0; i < m_rowLayout->count(); ++i)
        if (auto* row = dynamic_cast<ResultRow*>(m_rowLayout->itemAt(i)->widget()))
            out.append(row->addButton());
    return out;
}

void AddFriendPage::search() {
    const QString text = m_field->text().trimmed();
    if (text.isEmpty())
        return;
    fireAndForget(runSearch(text), t::kSearch);
}

QCoro::Task<> AddFriendPage::runSearch(QString text) {
    const SessionGuard<AddFriendPage> session(this, AppContext::current().session());
    const Guard<AddFriendPage> latest(this, m_searches);
    m_searching = true;
    m_hasSearched = true;
    refreshView();
    std::vector<UserSearchResult> answer;
    bool failed = false;
    try {
        QCoro::Task<std::vector<UserSearchResult>> request = m_api.searchUser(text);
        answer = co_await std::move(request);
    } catch (...) {
        // The API client has shown its toast; the results shown before stay.
        failed = true;
        diag(t::kSearch + QStringLiteral(": ") + exceptionText(std::current_exception()));
    }
    if (!latest || !session)
        co_return;
    if (!failed) {
        m_results = std::move(answer);
        rebuildRows();
    }
    m_searching = false;
    refreshView();
}

void AddFriendPage::rebuildRows() {
    while (QLayoutItem* item = m_rowLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (size_t i = 0; i < m_results.size(); ++i)
        m_rowLayout->addWidget(new ResultRow(m_results[i], i + 1 < m_results.size(), m_rows));
    m_rowLayout->addStretch(1);
}

void AddFriendPage::refreshView() {
    m_button->setText(m_searching ? t::kSearching : t::kSearch);
    m_button->setEnabled(!m_field->text().isEmpty());
    if (m_searching)
        m_shown = Shown::Spinner;
    else if (!m_results.empty())
        m_shown = Shown::Results;
    else
        m_shown = Shown::Empty;
    if (m_shown == Shown::Empty) {
        ListState empty;
        empty.icon = m_hasSearched ? AccountIcon::SearchOff : AccountIcon::Search;
        empty.iconSize = 48;
        empty.iconColor = [] { return ThemeHelper::withOpacity(ThemeHelper::iconColor(), 0.5); };
        empty.title = m_hasSearched ? t::kNoMatch : t::kSearchPrompt;
        empty.titleSize = 14;
        empty.titleColor = [] {
            return ThemeHelper::withOpacity(ThemeHelper::secondaryTextColor(), 179 / 255.0);
        };
        m_state->setState(empty);
    }
    m_stack->setCurrentIndex(m_shown == Shown::Spinner ? 0 : m_shown == Shown::Results ? 1 : 2);
}

} // namespace orvo
