#include "widgets/channel/join_channel_page.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/json.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_join_flow.h"
#include "widgets/channel/join_channel_dialog_texts.h"
#include "widgets/channel/join_channel_step.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_card.h"
#include "widgets/form/app_text_field.h"
#include "widgets/toast_manager.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace t = join_channel_texts;
namespace step = join_channel_step;

namespace {

// The web host of invitation links without its scheme, as the short form of a link shows it.
QString withoutScheme(const QString& host) {
    const qsizetype cut = host.indexOf(QStringLiteral("://"));
    return cut < 0 ? host : host.mid(cut + 3);
}

} // namespace

JoinChannelPage::JoinChannelPage(std::function<void()> onBack, QWidget* parent)
    : QWidget(parent), m_onBack(std::move(onBack)) {
    setObjectName(QStringLiteral("JoinChannelPage"));
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(0);
    layout->addWidget(step::header(t::kJoinTitle, this, &m_closeButton));
    connect(m_closeButton, &QAbstractButton::clicked, this, &JoinChannelPage::closeRequested);
    layout->addSpacing(16);

    auto text = [] { return ThemeHelper::textColor(); };
    auto primary = [] { return ThemeHelper::primaryColor(); };
    layout->addWidget(step::label(t::kJoinWelcome, text, 14, this));
    layout->addSpacing(8);
    layout->addWidget(step::label(
        t::kJoinExplain, [] { return ThemeHelper::secondaryTextColor(); }, 14, this));
    layout->addSpacing(8);
    const QString host = AppContext::hasCurrent() ? AppContext::current().config().webHost : QString();
    const QString link = host + QStringLiteral("/xxxx");
    for (const QString& example :
         {link + t::kFullForm, withoutScheme(link) + t::kShortForm, t::kCodeForm, t::kIdForm}) {
        auto* line = step::label(example, primary, 13, this);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(line);
        layout->addSpacing(4);
    }
    layout->addSpacing(12);

    m_field = new AppTextField(this);
    m_field->setObjectName(QStringLiteral("codeField"));
    m_field->setHintText(t::kJoinHint);
    // Enter does not join: a pasted link often ends with a line break.
    layout->addWidget(m_field);
    layout->addStretch(1);
    const step::Footer footer =
        step::addFooter(layout, this, t::kJoin, QStringLiteral("joinButton"), [this] { m_onBack(); });
    m_backButton = footer.back;
    m_joinButton = footer.primary;
    connect(m_joinButton, &QAbstractButton::clicked, this, &JoinChannelPage::join);
}

JoinChannelPage::~JoinChannelPage() = default;

void JoinChannelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_focused)
        return;
    m_focused = true;
    QTimer::singleShot(0, m_field, [field = m_field] { field->setFocus(Qt::OtherFocusReason); });
}

bool JoinChannelPage::isStepShown() const {
    return step::isShownInOpenDialog(this);
}

void JoinChannelPage::join() {
    if (m_joining || !isStepShown())
        return;
    const QString code = m_field->text().trimmed();
    if (code.isEmpty())
        return;
    setJoining(true);
    fireAndForget(handleJoin(code), QStringLiteral("加入服务器"));
}

QCoro::Task<> JoinChannelPage::handleJoin(QString code) {
    QPointer<JoinChannelPage> self(this);
    try {
        // Past the step's end the join stays done on the server; nothing reloads or navigates.
        QCoro::Task<bool> join =
            ChannelJoinFlow::run(code, this, [self] { return self && self->isStepShown(); });
        co_await std::move(join);
        if (self && self->isStepShown())
            self->setJoining(false);
    } catch (const JsonError& e) {
        // An answer that is no join record: the API client showed nothing, so say it here.
        diag(QStringLiteral("加入服务器失败: ") + QString::fromUtf8(e.what()));
        if (self && self->isStepShown()) {
            self->setJoining(false);
            ToastManager::showError(t::kJoinFailed + QString::fromUtf8(e.what()));
        }
    } catch (const std::exception& e) {
        // The API client has shown its error; the text stays for another try.
        diag(QStringLiteral("加入服务器失败: ") + QString::fromUtf8(e.what()));
        if (self && self->isStepShown())
            self->setJoining(false);
    }
}

void JoinChannelPage::setJoining(bool joining) {
    m_joining = joining;
    m_joinButton->setEnabled(!joining);
    m_joinButton->setBusy(joining, joining ? t::kWait : QString());
}

} // namespace orvo
