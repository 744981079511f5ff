#include "widgets/cloud_server/dst/dst_setting_row.h"

#include "utils/image_loader.h"
#include "utils/image_source.h"
#include "widgets/cloud_server/dst/dst_arrow_button.h"
#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_palette.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/kit_drawing/cached_paint.h"
#include "widgets/kit_drawing/line_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/soft_shadow.h"

#include <QCursor>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kSide = 24;
constexpr int kVertical = 12;
const SoftShadow kIconShadow{QColor(0, 0, 0, 102), 4, QPointF(0, 2), 0};

} // namespace

DSTSettingRow::State DSTSettingRow::stateOf(const GameConfigSetting& setting, const QString& value) {
    if (setting.component != u"select" || !setting.options)
        return {value, false, false};
    const QList<GameConfigOption>& options = *setting.options;
    if (options.isEmpty()) // nothing to show or to step to
        return {value, true, true};
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options[i].key == value)
            return {options[i].value, i == 0, i == options.size() - 1};
    return {options.first().value, true, options.size() < 2};
}

DSTSettingRow::DSTSettingRow(GameConfigSetting setting, QString value, std::function<void()> onPrevious,
                             std::function<void()> onNext, QWidget* parent)
    : QWidget(parent), m_setting(std::move(setting)), m_value(std::move(value)),
      m_state(stateOf(m_setting, m_value)), m_onPrevious(std::move(onPrevious)), m_onNext(std::move(onNext)) {
    setFixedHeight(kHeight);
    setMouseTracking(true);
    if (m_setting.icon && !m_setting.icon->isEmpty()) {
        const QString source = ImageSource::web(*m_setting.icon).text(); // the loader's signals name the text
        ImageLoader& loader = ImageLoader::instance();
        auto repaintFor = [this, source](const QString& arrived) {
            if (arrived == source)
                update();
        };
        connect(&loader, &ImageLoader::loaded, this, repaintFor);
        connect(&loader, &ImageLoader::failed, this, repaintFor);
    }
}

void DSTSettingRow::setValue(const QString& value) {
    if (value == m_value)
        return;
    m_value = value;
    m_state = stateOf(m_setting, m_value);
    // A disabled arrow's hover flag keeps its value; the disabled look wins while painting.
    if (underMouse())
        setCursor(arrowAt(mapFromGlobal(QCursor::pos())) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QSize DSTSettingRow::iconPixels() const {
    return QSize(kIcon, kIcon) * devicePixelRatioF();
}

DSTSettingRow::IconKind DSTSettingRow::iconKind() const {
    if (!m_setting.icon || m_setting.icon->isEmpty())
        return IconKind::Gear;
    const ImageSource source = ImageSource::web(*m_setting.icon);
    ImageLoader& loader = ImageLoader::instance();
    if (!source.isValid() || loader.hasFailed(source, iconPixels()))
        return IconKind::Broken;
    return loader.cached(source, iconPixels()).isNull() ? IconKind::Loading : IconKind::Picture;
}

void DSTSettingRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

QRect DSTSettingRow::arrowRect(bool left) const {
    const QSize size = DSTArrowButton::kSize;
    const int y = (height() - size.height()) / 2;
    return QRect(QPoint(left ? kSide + kIconBox + 16 : width() - kSide - size.width(), y), size);
}

int DSTSettingRow::arrowAt(const QPoint& pos) const {
    if (arrowRect(true).contains(pos) && !m_state.leftDisabled)
        return -1;
    if (arrowRect(false).contains(pos) && !m_state.rightDisabled)
        return 1;
    return 0;
}

void DSTSettingRow::setHoveredArrow(int arrow) {
    if (arrow == m_hoveredArrow)
        return;
    m_hoveredArrow = arrow;
    setCursor(arrow ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void DSTSettingRow::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    const bool overLeft = arrowRect(true).contains(pos), overRight = arrowRect(false).contains(pos);
    // Over a disabled arrow the flag stays as it was.
    if ((overLeft && m_state.leftDisabled) || (overRight && m_state.rightDisabled))
        return;
    setHoveredArrow(overLeft ? -1 : overRight ? 1 : 0);
}

void DSTSettingRow::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const int arrow = arrowAt(event->position().toPoint());
    const std::function<void()>& action = arrow < 0 ? m_onPrevious : m_onNext;
    if (arrow && action)
        action();
}

void DSTSettingRow::paintIcon(QPainter& p, const QRectF& box) {
    const QRectF icon(box.center() - QPointF(kIcon / 2.0, kIcon / 2.0), QSizeF(kIcon, kIcon));
    const QColor tint = dst::dstAlpha(dst::kGold, 0.5);
    if (!m_setting.icon || m_setting.icon->isEmpty()) {
        // One rendering of the gear for every tile that shows it.
        paintCached(p, icon.toAlignedRect(), QStringLiteral("dst-gear"), [tint](QPainter& q, const QRect& r) {
            TintedIcon gear(shellIcon(QStringLiteral("settings")));
            gear.paint(q, QRectF(r), tint);
        });
        return;
    }
    const ImageSource source = ImageSource::web(*m_setting.icon);
    ImageLoader& loader = ImageLoader::instance();
    if (!source.isValid() || loader.hasFailed(source, iconPixels())) {
        LineIcons::paint(p, icon, LineIcon::BrokenImage, tint);
        return;
    }
    const QImage image = loader.cachedOrLoad(source, iconPixels());
    if (image.isNull())
        return;
    QSizeF shown = QSizeF(image.size()) / devicePixelRatioF();
    shown.scale(QSizeF(kIcon, kIcon), Qt::KeepAspectRatio);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(box, 2, 2);
    p.setClipPath(clip);
    p.drawImage(QRectF(box.center() - QPointF(shown.width() / 2, shown.height() / 2), shown), image);
    p.restore();
}

void DSTSettingRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 38));
    p.drawRoundedRect(QRectF(rect()), 6, 6);

    const QRectF iconBox(kSide, (height() - kIconBox) / 2.0, kIconBox, kIconBox);
    paintSoftShadow(p, iconBox, 4, kIconShadow);
    QLinearGradient ground(iconBox.topLeft(), iconBox.bottomRight());
    ground.setColorAt(0, QColor(0x3D3024));
    ground.setColorAt(1, QColor(0x2B1F15));
    p.setBrush(ground);
    p.drawRoundedRect(iconBox, 4, 4);
    paintIcon(p, iconBox);

    for (const bool left : {true, false}) {
        const QRect arrow = arrowRect(left);
        p.save();
        p.translate(arrow.topLeft());
        dst::paintTriangleArrow(p, QSizeF(arrow.size()), left, m_hoveredArrow == (left ? -1 : 1),
                                left ? m_state.leftDisabled : m_state.rightDisabled);
        p.restore();
    }
    const int textLeft = arrowRect(true).right() + 1 + 12;
    const int textRight = arrowRect(false).left() - 12;
    const QFont titleFont = dst::dstFont(12, QFont::Bold, 0.5);
    const QFont valueFont = dst::dstFont(10, QFont::DemiBold, 0.3);
    const int titleHeight = QFontMetrics(titleFont).height();
    const int valueHeight = QFontMetrics(valueFont).height();
    const int top = (height() - titleHeight - 4 - valueHeight) / 2;
    const int width = std::max(0, textRight - textLeft);
    p.setFont(titleFont);
    p.setPen(dst::kCream);
    p.drawText(QRect(textLeft, top, width, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_setting.title, Qt::ElideRight, width));
    p.setFont(valueFont);
    p.setPen(dst::kGold);
    p.drawText(QRect(textLeft, top + titleHeight + 4, width, valueHeight), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_state.shownText, Qt::ElideRight, width));
    if (m_hovered)
        dst::paintCornerBorder(p, rect());
}

void DSTSettingRow::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void DSTSettingRow::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_hoveredArrow = 0;
    setCursor(Qt::ArrowCursor);
    update();
}

} // namespace orvo
