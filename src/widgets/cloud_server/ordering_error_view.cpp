#include "widgets/cloud_server/ordering_error_view.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"

#include <QBoxLayout>

namespace orvo {

namespace {

// A failure's text from outside may be long: the view shows its start.
constexpr int kShownLength = 500;

} // namespace

OrderingErrorView::OrderingErrorView(const QString& text, std::function<void()> onRetry, int gap, int margin,
                                     QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, margin, 0, margin);
    column->setSpacing(gap);
    m_text = new ThemedLabel(
        text.left(kShownLength), [] { return ThemeHelper::errorColor(); }, 14, this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignHCenter);
    // The full width, so a long text wraps into as many lines as it needs (centred within it).
    column->addWidget(m_text);
    m_retry = new AppButton(cloud_server_widget_texts::kRetry, this);
    m_retry->setOnPressed(std::move(onRetry));
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
}

QString OrderingErrorView::text() const {
    return m_text->text();
}

QWidget* makeOrderingEmptyView(const QString& text, int margin, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, margin, 0, margin);
    auto* label = new ThemedLabel(
        text, [] { return ThemeHelper::secondaryTextColor(); }, 14, box);
    label->setObjectName(QStringLiteral("emptyText"));
    column->addWidget(label, 0, Qt::AlignHCenter);
    return box;
}

} // namespace orvo
