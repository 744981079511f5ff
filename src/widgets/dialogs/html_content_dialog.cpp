#include "widgets/dialogs/html_content_dialog.h"

#include "api/sys/sys_agreement_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/html_content_skeleton.h"
#include "widgets/dialogs/safe_text_browser.h"
#include "widgets/dialogs/texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

namespace t = dialog_texts;

namespace {

constexpr int kBodyPadding = 20;

// The header strip: its bottom border in the divider colour.
class HeaderBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::dividerColor());
    }
};

QScrollArea* transparentScrollArea(QWidget* content, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(content);
    content->setAutoFillBackground(false); // setWidget turns it on; the card shows through
    return area;
}

} // namespace

HtmlContentDialog::HtmlContentDialog(std::optional<QString> agreementKey, std::optional<QString> title,
                                     std::optional<QString> html, QWidget* parent)
    : DialogCard(8, parent), m_key(std::move(agreementKey)), m_title(std::move(title)),
      m_html(std::move(html)), m_loading(m_key.has_value()) {
    setObjectName(QStringLiteral("HtmlContentDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new HeaderBar(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 16, 20, 16);
    headerRow->setSpacing(12);
    m_heading = new ThemedLabel(
        QString(), [] { return ThemeHelper::textColor(); }, 16, header, QFont::Bold);
    m_heading->setObjectName(QStringLiteral("title"));
    headerRow->addWidget(m_heading, 1);
    auto* close = new DialogButton(
        DialogIcon::closeIcon(), 20, [] { return ThemeHelper::secondaryTextColor(); }, header);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, [this] { closeWith(); });
    headerRow->addWidget(close);
    layout->addWidget(header);

    m_body = new QStackedWidget(this);
    layout->addWidget(m_body, 1);

    // Loading: the pulsing placeholder, scrollable like the text it stands for.
    auto* skeletonHolder = new QWidget;
    auto* skeletonLayout = new QVBoxLayout(skeletonHolder);
    skeletonLayout->setContentsMargins(kBodyPadding, kBodyPadding, kBodyPadding, kBodyPadding);
    m_skeleton = new HtmlContentSkeleton(skeletonHolder);
    skeletonLayout->addWidget(m_skeleton);
    skeletonLayout->addStretch();
    m_loadingPage = transparentScrollArea(skeletonHolder, m_body);
    m_body->addWidget(m_loadingPage);

    // Error: mark, text and "重试".
    m_errorPage = new QWidget(m_body);
    auto* errorLayout = new QVBoxLayout(m_errorPage);
    errorLayout->setContentsMargins(kBodyPadding, kBodyPadding, kBodyPadding, kBodyPadding);
    errorLayout->setSpacing(0);
    errorLayout->addStretch();
    errorLayout->addWidget(
        new DialogIcon(
            DialogIcon::errorIcon(), 48, [] { return ThemeHelper::errorColor(); }, m_errorPage),
        0, Qt::AlignHCenter);
    errorLayout->addSpacing(16);
    m_errorLabel = new ThemedLabel(
        QString(), [] { return ThemeHelper::errorColor(); }, 14, m_errorPage);
    m_errorLabel->setObjectName(QStringLiteral("error"));
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setWordWrap(true);
    errorLayout->addWidget(m_errorLabel);
    errorLayout->addSpacing(16);
    auto* retryButton = new DialogButton(DialogButton::Kind::Filled, t::kRetry, m_errorPage);
    retryButton->setObjectName(QStringLiteral("retryButton"));
    connect(retryButton, &QPushButton::clicked, this, &HtmlContentDialog::retry);
    errorLayout->addWidget(retryButton, 0, Qt::AlignHCenter);
    errorLayout->addStretch();
    m_body->addWidget(m_errorPage);

    m_emptyLabel = new ThemedLabel(
        t::kNoContent, [] { return ThemeHelper::secondaryTextColor(); }, 14, m_body);
    m_emptyLabel->setObjectName(QStringLiteral("empty"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_body->addWidget(m_emptyLabel);

    m_browser = new SafeTextBrowser(m_body);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->document()->setDocumentMargin(kBodyPadding);
    m_browser->viewport()->setAutoFillBackground(false);
    m_browser->setAutoFillBackground(false);
    m_body->addWidget(m_browser);

    if (AppContext::hasCurrent()) {
        if (auto* theme = AppContext::current().find<ThemeProvider>())
            connect(theme, &ThemeProvider::changed, this, [this] {
                m_shownHtml.clear(); // the style sheet carries the theme's colours
                refresh();
            });
    }

    refresh();
    if (m_key)
        fireAndForget(loadAgreement(), t::kAgreementLoadFailed);
}

HtmlContentDialog* HtmlContentDialog::open(QWidget* context, std::optional<QString> agreementKey,
                                           std::optional<QString> title, std::optional<QString> html) {
    OverlayHost* host = hostFor(context, agreementKey.value_or(title.value_or(QString())));
    if (!host)
        return nullptr;
    auto* dialog = new HtmlContentDialog(std::move(agreementKey), std::move(title), std::move(html));
    host->openModal(dialog);
    return dialog;
}

QCoro::Task<> HtmlContentDialog::show(QWidget* context, QString agreementKey) {
    HtmlContentDialog* dialog = open(context, agreementKey, std::nullopt, std::nullopt);
    if (!dialog)
        co_return;
    co_await dialog->layer()->result();
}

QCoro::Task<> HtmlContentDialog::showContent(QWidget* context, QString title, QString html) {
    HtmlContentDialog* dialog = open(context, std::nullopt, title, html);
    if (!dialog)
        co_return;
    co_await dialog->layer()->result();
}

HtmlContentDialog::State HtmlContentDialog::state() const {
    if (m_loading)
        return State::Loading;
    return m_error ? State::Error : State::Content;
}

QString HtmlContentDialog::shownTitle() const {
    if (m_title)
        return *m_title;
    if (m_agreement)
        return m_agreement->title;
    return t::kTitleLoading;
}

QString HtmlContentDialog::shownHtml() const {
    return state() == State::Content ? m_shownHtml : QString();
}

void HtmlContentDialog::retry() {
    if (m_loading)
        return;
    fireAndForget(loadAgreement(), t::kAgreementLoadFailed);
}

QCoro::Task<> HtmlContentDialog::loadAgreement() {
    if (!m_key)
        co_return;
    Guard<HtmlContentDialog> guard(this, m_loads);
    m_loading = true;
    m_error.reset();
    refresh();
    const QString key = *m_key;
    std::optional<Agreement> loaded;
    std::optional<QString> failure;
    try {
        SysAgreementApi& api = SysAgreementApi::instance();
        loaded = co_await api.getAgreement(key);
    } catch (...) {
        failure = exceptionText(std::current_exception());
    }
    if (!guard)
        co_return;
    if (failure)
        m_error = t::kAgreementLoadFailed + *failure;
    else
        m_agreement = std::move(loaded);
    m_loading = false;
    refresh();
}

void HtmlContentDialog::refresh() {
    m_heading->setText(shownTitle());
    switch (state()) {
    case State::Loading:
        m_body->setCurrentWidget(m_loadingPage);
        return;
    case State::Error:
        m_errorLabel->setText(m_error.value_or(QString()));
        m_body->setCurrentWidget(m_errorPage);
        return;
    case State::Content:
        break;
    }
    const QString html = m_html ? *m_html : (m_agreement ? m_agreement->content : QString());
    if (html.trimmed().isEmpty()) {
        m_shownHtml.clear();
        m_browser->clear();
        m_body->setCurrentWidget(m_emptyLabel);
        return;
    }
    if (html != m_shownHtml) {
        m_shownHtml = html;
        m_browser->setSafeHtml(html, ThemeHelper::getHtmlContentStyles());
    }
    m_body->setCurrentWidget(m_browser);
}

} // namespace orvo
