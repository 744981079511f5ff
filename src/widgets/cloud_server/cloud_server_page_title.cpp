#include "widgets/cloud_server/cloud_server_page_title.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/tinted_icon.h"

#include <QBoxLayout>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kIconSize = 18;

class TitleIcon : public QWidget {
public:
    TitleIcon(const QIcon& icon, QWidget* parent) : QWidget(parent), m_icon(icon) {
        setFixedSize(kIconSize, kIconSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_icon.paint(p, QRectF(rect()), ThemeHelper::iconColor());
    }

private:
    TintedIcon m_icon;
};

class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), ThemeHelper::dividerColor()); }
};

} // namespace

CloudServerPageTitle::CloudServerPageTitle(const QString& title, const QString& subtitle, const QIcon& icon,
                                           QWidget* parent)
    : QWidget(parent), m_subtitle(subtitle) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(0);
    auto* iconView = new TitleIcon(icon, this);
    row->addWidget(iconView);
    row->addSpacing(8);
    m_title = new ThemedLabel(
        title, [] { return ThemeHelper::textColor(); }, 14, this, QFont::Medium);
    row->addWidget(m_title);
    row->addSpacing(12);
    m_subtitleLabel = new ThemedLabel(
        subtitle, [] { return ThemeHelper::secondaryTextColor(); }, 12, this);
    m_subtitleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_subtitleLabel, 1);
    layout->addLayout(row);
    auto* divider = new Divider(this);
    layout->addWidget(divider);
    if (AppContext::hasCurrent()) {
        if (auto* theme = AppContext::current().find<ThemeProvider>()) {
            connect(theme, &ThemeProvider::changed, iconView, [iconView] { iconView->update(); });
            connect(theme, &ThemeProvider::changed, divider, [divider] { divider->update(); });
        }
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString CloudServerPageTitle::title() const {
    return m_title->text();
}

void CloudServerPageTitle::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    elideSubtitle();
}

void CloudServerPageTitle::elideSubtitle() {
    m_subtitleLabel->setText(m_subtitleLabel->fontMetrics().elidedText(
        m_subtitle, Qt::ElideRight, std::max(0, m_subtitleLabel->width())));
}

} // namespace orvo
