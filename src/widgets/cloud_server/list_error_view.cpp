#include "widgets/cloud_server/list_error_view.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/icon_glyph.h"

#include <QBoxLayout>

namespace orvo {

namespace t = cloud_server_widget_texts;

ListErrorView::ListErrorView(const QString& title, std::function<void()> onRetry, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);
    column->addStretch();
    column->addWidget(
        new IconGlyph(serverManageIcon(QStringLiteral("error")), 48, &ThemeHelper::errorColor, this), 0,
        Qt::AlignHCenter);
    auto* heading = new ThemedLabel(
        title, [] { return ThemeHelper::textColor(); }, 18, this, QFont::Bold);
    column->addWidget(heading, 0, Qt::AlignHCenter);
    m_text = new ThemedLabel(
        QString(), [] { return ThemeHelper::secondaryTextColor(); }, 14, this);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignHCenter);
    m_text->setMaximumWidth(600);
    column->addWidget(m_text, 0, Qt::AlignHCenter);
    m_retry = new AppButton(t::kRetry, this);
    m_retry->setOnPressed(std::move(onRetry));
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    column->addStretch();
}

void ListErrorView::setErrorText(const QString& text) {
    // A failure's text from outside may be long: the view shows its start.
    m_text->setText(text.left(500));
}

QString ListErrorView::errorText() const {
    return m_text->text();
}

} // namespace orvo
