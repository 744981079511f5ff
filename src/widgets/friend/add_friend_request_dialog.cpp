#include "widgets/friend/add_friend_request_dialog.h"

#include "api/friend/friend_ask_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/string_utils.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/friend/texts.h"
#include "widgets/outlined_box.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"
#include "widgets/user/user_avatar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QVBoxLayout>

namespace orvo {

namespace t = friend_widget_texts;

namespace {

constexpr int kContentWidth = 400;
constexpr int kFieldPadding = 12;
constexpr int kMinLines = 3;
constexpr int kMaxLines = 5;

void applyFieldColors(QPlainTextEdit* field) {
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, ThemeHelper::textColor());
    pal.setColor(QPalette::PlaceholderText, ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.5));
    pal.setColor(QPalette::Highlight, ThemeHelper::primaryColor());
    pal.setColor(QPalette::HighlightedText, Qt::white);
    field->setPalette(pal);
}

} // namespace

AddFriendRequestDialog::AddFriendRequestDialog(ApiService& api, UserSearchResult user, QWidget* parent)
    : DialogCard(12, parent), m_api(api), m_user(std::move(user)) {
    setObjectName(QStringLiteral("AddFriendRequestDialog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(new UserAvatar(m_user.headPortrait.value_or(QString()), 40, std::nullopt, {},
                                       QStringLiteral("person"), this));
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addStretch(1);
    auto* nickname = new ThemedLabel(
        m_user.nickname, [] { return ThemeHelper::textColor(); }, 16, this, QFont::Bold);
    nickname->setObjectName(QStringLiteral("nickname"));
    nickname->setFixedWidth(kContentWidth - 52);
    nickname->setText(
        nickname->fontMetrics().elidedText(m_user.nickname, Qt::ElideRight, kContentWidth - 52));
    names->addWidget(nickname);
    const QString code = m_user.nicknameCode.value_or(QString());
    if (!code.isEmpty()) {
        auto* tag = new ThemedLabel(
            code, [] { return ThemeHelper::secondaryTextColor(); }, 12, this);
        tag->setObjectName(QStringLiteral("tag"));
        tag->setText(tag->fontMetrics().elidedText(code, Qt::ElideRight, kContentWidth - 52));
        m_tag = tag;
        names->addWidget(tag);
    }
    names->addStretch(1);
    titleRow->addLayout(names, 1);
    column->addLayout(titleRow);
    column->addSpacing(20);

    auto* prompt = new ThemedLabel(
        t::kRequestPrompt, [] { return ThemeHelper::secondaryTextColor(); }, 14, this);
    prompt->setFixedWidth(kContentWidth);
    column->addWidget(prompt);
    column->addSpacing(8);

    auto* box = new OutlinedBox(this);
    box->setFixedWidth(kContentWidth);
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(kFieldPadding, kFieldPadding, kFieldPadding, 6);
    boxColumn->setSpacing(2);
    m_field = new QPlainTextEdit(box);
    m_field->setObjectName(QStringLiteral("messageField"));
    m_field->setFrameShape(QFrame::NoFrame);
    m_field->setPlaceholderText(t::kRequestHint);
    m_field->document()->setDocumentMargin(0);
    m_field->viewport()->setAutoFillBackground(false);
    m_field->setTabChangesFocus(true);
    QFont fieldFont = m_field->font();
    fieldFont.setPixelSize(14);
    m_field->setFont(fieldFont);
    const int line = QFontMetrics(fieldFont).lineSpacing();
    m_field->setMinimumHeight(kMinLines * line + 4);
    m_field->setMaximumHeight(kMaxLines * line + 4);
    m_field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    boxColumn->addWidget(m_field);
    m_counter = new ThemedLabel(
        {}, [] { return ThemeHelper::secondaryTextColor(); }, 12, box);
    m_counter->setObjectName(QStringLiteral("counter"));
    m_counter->setAlignment(Qt::AlignRight);
    boxColumn->addWidget(m_counter);
    column->addWidget(box);
    column->addSpacing(20);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    m_cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (!m_sending)
            closeWith(false);
    });
    buttons->addWidget(m_cancel);
    m_send = new DialogButton(DialogButton::Kind::Filled, t::kSendRequest, this);
    m_send->setObjectName(QStringLiteral("sendButton"));
    connect(m_send, &QPushButton::clicked, this, &AddFriendRequestDialog::send);
    buttons->addWidget(m_send);
    column->addLayout(buttons);

    connect(m_field, &QPlainTextEdit::textChanged, this, &AddFriendRequestDialog::limitMessage);
    m_field->setPlainText(t::kRequestDefault);
    m_field->moveCursor(QTextCursor::End);
    applyFieldColors(m_field);
    followTheme(this, [this] { applyFieldColors(m_field); });
}

AddFriendRequestDialog::~AddFriendRequestDialog() = default;

QString AddFriendRequestDialog::message() const {
    return m_field->toPlainText();
}

void AddFriendRequestDialog::setMessage(const QString& message) {
    m_field->setPlainText(message);
}

bool AddFriendRequestDialog::showsTag() const {
    return m_tag != nullptr;
}

void AddFriendRequestDialog::limitMessage() {
    if (m_limiting)
        return;
    QString text = m_field->toPlainText();
    if (StringUtils::graphemeCount(text) > kMaxCharacters) {
        // As a length limit does: of what the edit (typing, a paste) inserted, only what fits
        // stays; the text around it is kept as it was.
        const QString& before = m_accepted;
        qsizetype prefix = 0;
        while (prefix < before.size() && prefix < text.size() && before[prefix] == text[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < before.size() - prefix && suffix < text.size() - prefix &&
               before[before.size() - 1 - suffix] == text[text.size() - 1 - suffix])
            ++suffix;
        const QString head = text.left(prefix);
        const QString tail = text.right(suffix);
        const QString inserted = text.mid(prefix, text.size() - prefix - suffix);
        const qsizetype room = kMaxCharacters - StringUtils::graphemeCount(head + tail);
        const QString kept = StringUtils::leftGraphemes(inserted, room);
        text = head + kept + tail;
        if (StringUtils::graphemeCount(text) > kMaxCharacters)
            text = StringUtils::leftGraphemes(text, kMaxCharacters);
        m_limiting = true;
        m_field->setPlainText(text);
        QTextCursor cursor = m_field->textCursor();
        cursor.setPosition(int(qMin(head.size() + kept.size(), text.size())));
        m_field->setTextCursor(cursor);
        m_limiting = false;
    }
    m_accepted = text;
    m_counter->setText(QStringLiteral("%1/%2").arg(StringUtils::graphemeCount(text)).arg(kMaxCharacters));
}

void AddFriendRequestDialog::send() {
    if (m_sending)
        return;
    const QString message = m_field->toPlainText().trimmed();
    if (message.isEmpty())
        return;
    fireAndForget(runSend(message), t::kSendFailed);
}

QCoro::Task<> AddFriendRequestDialog::runSend(QString message) {
    QPointer<AddFriendRequestDialog> self(this);
    const SessionGuard<AddFriendRequestDialog> session(this, AppContext::current().session());
    setSending(true);
    FriendAskApi api(m_api);
    try {
        co_await api.sendFriendRequest(m_user.id, message);
    } catch (...) {
        // The API client has shown its toast; the message stays for another try.
        diag(t::kSendFailed + exceptionText(std::current_exception()));
        if (self)
            self->setSending(false);
        co_return;
    }
    if (!self)
        co_return;
    setSending(false);
    if (!session)
        co_return;
    ToastManager::showSuccess(t::kRequestSent);
    closeWith(true);
}

void AddFriendRequestDialog::setSending(bool sending) {
    m_sending = sending;
    m_send->setEnabled(!sending);
    m_send->setBusy(sending, t::kSending);
    m_cancel->setEnabled(!sending);
    m_field->setReadOnly(sending);
}

AddFriendRequestDialog* showAddFriendRequestDialog(QWidget* context, const UserSearchResult& user) {
    OverlayHost* host = DialogCard::hostFor(context, t::kSendRequest);
    if (!host)
        return nullptr;
    auto* dialog = new AddFriendRequestDialog(ApiService::instance(), user);
    ModalOptions options;
    options.barrierDismissible = false;
    options.dismissResult = false;
    host->openModal(dialog, options);
    return dialog;
}

} // namespace orvo
