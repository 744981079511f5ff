#include "pages/channel/text_channel_header.h"

#include "pages/channel/texts.h"
#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_tooltip.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

namespace pt = channel_page_texts;

constexpr int kPadding = 16;
constexpr int kIcon = 20;
constexpr int kGap = 8;
constexpr int kToggle = 32;

// The member panel's toggle: a 32 square with rounded corners, filled with the hover colour
// under the pointer; the filled people icon while the panel shows, the outlined one while hidden.
class MemberToggleButton : public QWidget {
public:
    MemberToggleButton(std::function<void()> onTap, QWidget* parent = nullptr)
        : QWidget(parent), m_onTap(std::move(onTap)), m_filled(shellIcon(QStringLiteral("people"))),
          m_outlined(shellIcon(QStringLiteral("people_outline"))) {
        setFixedSize(kToggle, kToggle);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        followTheme(this);
    }

    void setShown(bool shown) {
        m_shown = shown;
        update();
    }
    bool shown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::hoverColor());
            p.drawRoundedRect(rect(), 6, 6);
        }
        (m_shown ? m_filled : m_outlined).paint(p, QRectF(6, 6, 20, 20), ThemeHelper::iconColor());
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    TintedIcon m_filled;
    TintedIcon m_outlined;
    bool m_shown = true;
};

} // namespace

TextChannelHeader::TextChannelHeader(std::function<void()> onToggle, QWidget* parent)
    : QWidget(parent), m_hash(shellIcon(QStringLiteral("hash_sign"))),
      m_speaker(shellIcon(QStringLiteral("volume"))) {
    setFixedHeight(kHeight);
    CustomTooltipOptions options;
    options.preferBelow = true;
    options.offset = QPoint(0, 16);
    m_toggle =
        new CustomTooltip(new MemberToggleButton(std::move(onToggle)), pt::kHideMembers, options, this);
    followTheme(this);
}

void TextChannelHeader::setSubChannel(std::optional<QString> type, QString name,
                                      std::optional<QString> description) {
    m_type = std::move(type);
    m_name = std::move(name);
    m_description = std::move(description);
    update();
}

void TextChannelHeader::setMemberPanelShown(bool shown) {
    static_cast<MemberToggleButton*>(m_toggle->child())->setShown(shown);
    m_toggle->setMessage(shown ? pt::kHideMembers : pt::kShowMembers);
}

QWidget* TextChannelHeader::toggle() const {
    return m_toggle->child();
}

QString TextChannelHeader::toggleTooltip() const {
    return m_toggle->message();
}

bool TextChannelHeader::toggleShowsFilledIcon() const {
    return static_cast<const MemberToggleButton*>(m_toggle->child())->shown();
}

void TextChannelHeader::resizeEvent(QResizeEvent*) {
    m_toggle->adjustSize();
    m_toggle->move(width() - kPadding - m_toggle->width(), (height() - m_toggle->height()) / 2);
}

void TextChannelHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::dividerColor());
    int x = kPadding;
    const int right = m_toggle->x() - kGap;
    if (m_type) {
        TintedIcon& icon = *m_type == QLatin1String("voice") ? m_speaker : m_hash;
        icon.paint(p, QRectF(x, (height() - kIcon) / 2.0, kIcon, kIcon), ThemeHelper::iconColor());
        x += kIcon + kGap;
    }
    const QFont nameFont = pixelFont(16, QFont::Medium);
    const QFontMetrics nameMetrics(nameFont);
    const QString name = nameMetrics.elidedText(m_name, Qt::ElideRight, qMax(0, right - x));
    p.setFont(nameFont);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(x, 0, qMax(0, right - x), height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    x += nameMetrics.horizontalAdvance(name) + 12;
    if (m_description && x < right) {
        const QFont descriptionFont = pixelFont(14, QFont::Normal);
        p.setFont(descriptionFont);
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(
            QRect(x, 0, right - x, height()), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(descriptionFont).elidedText(m_description->simplified(), Qt::ElideRight, right - x));
    }
}

} // namespace orvo
