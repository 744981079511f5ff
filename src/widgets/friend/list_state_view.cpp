#include "widgets/friend/list_state_view.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/friend/texts.h"

#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

ListState loadFailedState(const QString& text) {
    ListState state;
    state.icon = AccountIcon::ErrorOutline;
    state.iconColor = [] { return ThemeHelper::withOpacity(ThemeHelper::errorColor(), 0.6); };
    state.title = text;
    state.retry = true;
    return state;
}

class ListStateView::Icon : public QWidget {
public:
    explicit Icon(ListStateView* owner) : QWidget(owner), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const ListState& s = m_owner->state();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        AccountIcons::paint(p, QRectF(rect()), s.icon,
                            s.iconColor ? s.iconColor() : ThemeHelper::iconColor());
    }

private:
    ListStateView* m_owner;
};

ListStateView::ListStateView(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addStretch(1);
    m_icon = new Icon(this);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    m_iconGap = new QWidget(this);
    column->addWidget(m_iconGap);
    m_title = new ThemedLabel({}, {}, 16, this);
    m_title->setObjectName(QStringLiteral("stateTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    m_subtitle = new ThemedLabel(
        {}, [] { return ThemeHelper::secondaryTextColor(); }, 14, this);
    m_subtitle->setObjectName(QStringLiteral("stateSubtitle"));
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_subtitle->setWordWrap(true);
    column->addSpacing(8);
    column->addWidget(m_subtitle);
    m_retryGap = new QWidget(this);
    column->addWidget(m_retryGap);
    m_retry = new AppButton(friend_widget_texts::kRetry, this);
    m_retry->setObjectName(QStringLiteral("retryButton"));
    m_retry->setIcon(QIcon(AccountIcons::resourcePath(AccountIcon::Refresh)));
    m_retry->setPadding(QMargins(20, 10, 20, 10));
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    followTheme(this, [this] { applyColors(); });
    setState({});
}

void ListStateView::setState(ListState state) {
    m_state = std::move(state);
    m_icon->setFixedSize(m_state.iconSize, m_state.iconSize);
    m_iconGap->setFixedHeight(m_state.iconGap);
    m_title->setText(m_state.title);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(m_state.titleSize);
    m_title->setFont(titleFont);
    m_subtitle->setText(m_state.subtitle);
    m_subtitle->setVisible(!m_state.subtitle.isEmpty());
    QFont subtitleFont = m_subtitle->font();
    subtitleFont.setPixelSize(m_state.subtitleSize);
    m_subtitle->setFont(subtitleFont);
    m_retryGap->setFixedHeight(m_state.retryGap);
    m_retryGap->setVisible(m_state.retry);
    m_retry->setVisible(m_state.retry);
    applyColors();
    m_icon->update();
}

void ListStateView::setOnRetry(std::function<void()> onRetry) {
    m_retry->setOnPressed(std::move(onRetry));
}

void ListStateView::applyColors() {
    const std::function<QColor()> title = m_state.titleColor;
    m_title->setColor(title ? title : [] { return ThemeHelper::textColor(); });
    m_retry->setBackgroundColor(ThemeHelper::secondaryColor());
    m_retry->setTextColor(QColor(Qt::white));
}

} // namespace orvo
