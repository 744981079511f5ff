#include "pages/cloud_server/game_settings/game_settings_tab_strip.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kTabHeight = 32;
constexpr int kPadding = 16;
constexpr int kGap = 4;
constexpr int kMaxLabelWidth = 240;

} // namespace

GameSettingsTabStrip::GameSettingsTabStrip(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    followTheme(this);
}

QFont GameSettingsTabStrip::tabFont() const {
    QFont f = font();
    f.setPixelSize(13);
    return f;
}

void GameSettingsTabStrip::setLabels(const QStringList& labels) {
    m_labels = labels;
    m_current = labels.isEmpty() ? 0 : std::clamp(m_current, 0, int(labels.size()) - 1);
    layoutTabs();
}

void GameSettingsTabStrip::layoutTabs() {
    m_rects.clear();
    const QFontMetrics metrics(tabFont());
    int x = 0;
    for (const QString& label : m_labels) {
        const int w = std::min(metrics.horizontalAdvance(label), kMaxLabelWidth) + 2 * kPadding;
        m_rects.append(QRect(x, 0, w, kTabHeight));
        x += w + kGap;
    }
    setFixedSize(sizeHint());
    update();
}

void GameSettingsTabStrip::setCurrentIndex(int index) {
    if (index == m_current || index < 0 || index >= m_labels.size())
        return;
    m_current = index;
    update();
}

QRect GameSettingsTabStrip::tabRect(int index) const {
    return index >= 0 && index < m_rects.size() ? m_rects[index] : QRect();
}

QSize GameSettingsTabStrip::sizeHint() const {
    return {m_rects.isEmpty() ? 0 : m_rects.last().right() + 1, kTabHeight};
}

void GameSettingsTabStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = tabFont();
    p.setFont(font);
    const QFontMetrics metrics(font);
    for (int i = 0; i < m_rects.size(); ++i) {
        const QRect& r = m_rects[i];
        const bool selected = i == m_current;
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::primaryColor());
            p.drawRoundedRect(QRectF(r), 8, 8);
        }
        p.setPen(selected ? QColor(Qt::white) : ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.7));
        p.drawText(r, Qt::AlignCenter, metrics.elidedText(m_labels[i], Qt::ElideRight, kMaxLabelWidth));
    }
}

void GameSettingsTabStrip::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < m_rects.size(); ++i)
        if (m_rects[i].contains(event->position().toPoint())) {
            emit tabClicked(i);
            return;
        }
}

} // namespace orvo
