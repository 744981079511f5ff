#include "widgets/cloud_server/dst/dst_setting_row.h"

#include "utils/image_loader.h"
#include "utils/image_source.h"
#include "widgets/cloud_server/dst/dst_arrow_button.h"
#include "widgets/cloud_server/dst/dst_painters.h"
#include "widgets/cloud_server/dst/dst_palette.h"
#include "widgets/kit_drawing/line_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/soft_shadow.h"

#include <QLinearGradient>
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
      m_state(stateOf(m_setting, m_value)), m_gear(shellIcon(QStringLiteral("settings"))) {
    setFixedHeight(kHeight);
    m_left = new DSTArrowButton(true, std::move(onPrevious), m_state.leftDisabled, this);
    m_right = new DSTArrowButton(false, std::move(onNext), m_state.rightDisabled, this);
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
    m_left->setDisabled(m_state.leftDisabled);
    m_right->setDisabled(m_state.rightDisabled);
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
    const int y = (height() - DSTArrowButton::kSize.height()) / 2;
    m_left->move(kSide + kIconBox + 16, y);
    m_right->move(width() - kSide - DSTArrowButton::kSize.width(), y);
}

void DSTSettingRow::paintIcon(QPainter& p, const QRectF& box) {
    const QRectF icon(box.center() - QPointF(kIcon / 2.0, kIcon / 2.0), QSizeF(kIcon, kIcon));
    const QColor tint = dst::dstAlpha(dst::kGold, 0.5);
    if (!m_setting.icon || m_setting.icon->isEmpty()) {
        m_gear.paint(p, icon, tint);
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

    const int textLeft = m_left->geometry().right() + 1 + 12;
    const int textRight = m_right->geometry().left() - 12;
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
    update();
}

} // namespace orvo
