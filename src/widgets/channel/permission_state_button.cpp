#include "widgets/channel/permission_state_button.h"

#include "models/channel/channel_son_group_permissions.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_colors.h"
#include "widgets/channel/override_texts.h"
#include "widgets/form/theme_watch.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_tooltip.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace t = override_texts;

namespace {

constexpr qreal kRadius = 6;
constexpr int kIcon = 16;

QColor stateColor(int index) {
    switch (index) {
    case 0:
        return channel_colors::kRed;
    case 2:
        return channel_colors::kGreen;
    default:
        return ThemeHelper::secondaryTextColor();
    }
}

} // namespace

const std::array<QString, 3>& PermissionStateButton::flags() {
    static const std::array<QString, 3> all = {authorize_flag::kStop, authorize_flag::kExtends,
                                               authorize_flag::kSuccess};
    return all;
}

PermissionStateButton::PermissionStateButton(std::optional<QString> flag, QWidget* parent)
    : QWidget(parent), m_flag(std::move(flag)), m_icons{TintedIcon(shellIcon(QStringLiteral("close"))),
                                                        TintedIcon(shellIcon(QStringLiteral("remove"))),
                                                        TintedIcon(shellIcon(QStringLiteral("check")))} {
    setFixedSize(sizeHint());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QString tips[] = {t::kDenyTip, t::kInheritTip, t::kAllowTip};
    for (const QString& tip : tips) {
        auto* area = new QWidget;
        area->setFixedSize(kSegmentWidth, kHeight);
        area->installEventFilter(this);
        // Tooltips of the editor stand above their control.
        auto* tooltip = new CustomTooltip(area, tip, CustomTooltipOptions{false, QPoint(0, 8)});
        m_tooltips << tooltip;
        row->addWidget(tooltip);
    }
    updateCursors();
    followTheme(this);
}

void PermissionStateButton::setFlag(std::optional<QString> flag) {
    if (flag == m_flag)
        return;
    m_flag = std::move(flag);
    updateCursors();
    update();
}

void PermissionStateButton::setInert(bool inert) {
    if (inert == m_inert)
        return;
    m_inert = inert;
    updateCursors();
}

QWidget* PermissionStateButton::segment(int index) const {
    CustomTooltip* tooltip = m_tooltips.value(index);
    return tooltip ? tooltip->child() : nullptr;
}

bool PermissionStateButton::canPress(int index) const {
    return !m_inert && index >= 0 && index < 3 && m_flag != flags()[size_t(index)];
}

void PermissionStateButton::updateCursors() {
    for (int i = 0; i < m_tooltips.size(); ++i)
        segment(i)->setCursor(canPress(i) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QSize PermissionStateButton::sizeHint() const {
    return {3 * kSegmentWidth, kHeight};
}

bool PermissionStateButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < m_tooltips.size(); ++i) {
            QWidget* area = segment(i);
            if (watched == area && mouse->button() == Qt::LeftButton &&
                area->rect().contains(mouse->position().toPoint()) && canPress(i)) {
                emit chosen(flags()[size_t(i)]);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PermissionStateButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.fillPath(box, ThemeHelper::dividerColor());
    p.setClipPath(box);
    const QColor bodyText = ThemeHelper::textTheme().isValid() ? ThemeHelper::textTheme() : QColor(Qt::white);
    for (int i = 0; i < 3; ++i) {
        const QRectF segment(i * kSegmentWidth, 0, kSegmentWidth, kHeight);
        const bool current = m_flag == flags()[size_t(i)];
        if (current)
            p.fillRect(segment, stateColor(i));
        if (i > 0)
            p.fillRect(QRectF(segment.left(), 0, 1, kHeight), ThemeHelper::withOpacity(bodyText, 0.12));
        const QRectF icon(segment.center().x() - kIcon / 2.0, segment.center().y() - kIcon / 2.0, kIcon,
                          kIcon);
        m_icons[size_t(i)].paint(p, icon, current ? bodyText : stateColor(i));
    }
}

} // namespace orvo
