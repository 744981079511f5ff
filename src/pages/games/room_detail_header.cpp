#include "pages/games/room_detail_header.h"

#include "pages/games/room_detail_texts.h"
#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/room_icons.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/popup/custom_tooltip.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace orvo {

namespace t = room_detail_texts;

namespace {

constexpr int kIcon = 18;
constexpr int kHoverMs = 150;
constexpr int kSpinnerFrameMs = 33;

QColor blend(const QColor& a, const QColor& b, qreal f) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * f, a.greenF() + (b.greenF() - a.greenF()) * f,
                            a.blueF() + (b.blueF() - a.blueF()) * f,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * f);
}

} // namespace

// An icon and a label in a small rounded box that turns to the primary colour while the pointer
// is over it; the relay toggle shows a tick box (or a spinner) in place of the icon.
class RoomDetailHeader::HeaderButton : public QWidget {
public:
    enum class Leading { Icon, BoxTicked, BoxEmpty, Spinner };

    HeaderButton(const QString& icon, const QString& label, std::function<void()> action)
        : m_icon(roomIcon(icon)), m_label(label), m_action(std::move(action)) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        m_hover.setDuration(kHoverMs);
        m_hover.setStartValue(0.0);
        m_hover.setEndValue(1.0);
        connect(&m_hover, &QVariantAnimation::valueChanged, this, [this] { update(); });
        m_spin.setInterval(kSpinnerFrameMs);
        connect(&m_spin, &QTimer::timeout, this, [this] { update(); });
        followTheme(this);
        relayout();
    }

    void setIcon(const QString& icon) {
        m_icon.setIcon(roomIcon(icon));
        update();
    }
    void setIconColor(std::function<QColor()> color) {
        m_iconColor = std::move(color);
        update();
    }
    void setLabel(const QString& label) {
        m_label = label;
        relayout();
    }
    const QString& label() const { return m_label; }
    void setLeading(Leading leading) {
        m_leading = leading;
        if (leading == Leading::Spinner)
            m_spin.start();
        else
            m_spin.stop();
        update();
    }
    // Drawn at half opacity and deaf to clicks.
    void setInert(bool inert) {
        m_inert = inert;
        setCursor(inert ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
        update();
    }
    void press() {
        if (!m_inert && m_action)
            m_action();
    }

protected:
    void enterEvent(QEnterEvent*) override { animateTo(1.0); }
    void leaveEvent(QEvent*) override { animateTo(0.0); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            press();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_inert)
            p.setOpacity(0.5);
        const qreal f = m_hover.currentValue().toReal();
        const QColor primary = ThemeHelper::primaryColor();
        if (f > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::withOpacity(primary, 0.14 * f));
            p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        }
        const QColor text = blend(ThemeHelper::textColor(), primary, f);
        const QRectF lead(8, (height() - kIcon) / 2.0, kIcon, kIcon);
        switch (m_leading) {
        case Leading::Icon:
            m_icon.paint(p, lead, m_iconColor ? blend(m_iconColor(), primary, f * 0.5) : text);
            break;
        case Leading::BoxTicked:
        case Leading::BoxEmpty: {
            const QRectF box = lead.adjusted(2, 2, -2, -2);
            if (m_leading == Leading::BoxTicked) {
                p.setPen(Qt::NoPen);
                p.setBrush(game_colors::kGood);
                p.drawRoundedRect(box, 3, 3);
                QPen tick(Qt::white, 2);
                tick.setCapStyle(Qt::RoundCap);
                tick.setJoinStyle(Qt::RoundJoin);
                p.setPen(tick);
                p.setBrush(Qt::NoBrush);
                const QPointF a(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
                const QPointF b(box.left() + box.width() * 0.43, box.top() + box.height() * 0.72);
                const QPointF c(box.left() + box.width() * 0.78, box.top() + box.height() * 0.3);
                p.drawPolyline(QList<QPointF>{a, b, c});
            } else {
                p.setPen(QPen(text, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(box, 3, 3);
            }
            break;
        }
        case Leading::Spinner:
            Spinner::paintFrame(p, lead.adjusted(2, 2, -2, -2), primary, 2, Spinner::sharedPhase());
            break;
        }
        if (m_label.isEmpty())
            return;
        p.setPen(text);
        p.setFont(font());
        p.drawText(QRectF(lead.right() + 6, 0, width() - lead.right() - 6 - 8, height()),
                   Qt::AlignLeft | Qt::AlignVCenter, m_label);
    }

private:
    void animateTo(qreal target) {
        m_hover.stop();
        m_hover.setStartValue(m_hover.currentValue().isValid() ? m_hover.currentValue().toReal() : 0.0);
        m_hover.setEndValue(target);
        m_hover.start();
    }
    void relayout() {
        setFont(pixelFont(13));
        const int labelWidth = m_label.isEmpty() ? 0 : QFontMetrics(font()).horizontalAdvance(m_label) + 6;
        setFixedSize(8 + kIcon + labelWidth + 8, 32);
        update();
    }

    TintedIcon m_icon;
    std::function<QColor()> m_iconColor;
    QString m_label;
    std::function<void()> m_action;
    Leading m_leading = Leading::Icon;
    bool m_inert = false;
    QVariantAnimation m_hover;
    QTimer m_spin;
};

RoomDetailHeader::RoomDetailHeader(Actions actions, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions)),
      m_name(new ThemedLabel(QString(), &ThemeHelper::textColor, 16, nullptr, QFont::Bold)),
      m_count(new ThemedLabel(QString(), &ThemeHelper::textColor, 14)) {
    setFixedHeight(kHeight);
    followTheme(this);
    const auto run = [](const std::function<void()>& action) {
        return [&action] {
            if (action)
                action();
        };
    };
    m_buttons = {new HeaderButton(QStringLiteral("home"), QString(), run(m_actions.home)),
                 new HeaderButton(QStringLiteral("list"), t::kListView, run(m_actions.toggleView)),
                 new HeaderButton(QStringLiteral("lock"), t::kRelayMode, run(m_actions.toggleRelay)),
                 new HeaderButton(QStringLiteral("lock_open"), t::kDoorOpen, run(m_actions.toggleDoor)),
                 new HeaderButton(QStringLiteral("share"), t::kShare, run(m_actions.share)),
                 new HeaderButton(QStringLiteral("exit"), t::kLeave, run(m_actions.leave))};
    const QString hints[] = {t::kHomeTooltip, t::kToListView, t::kRelayTurnOn,
                             t::kDoorClose,   t::kShare,      t::kLeaveTooltip};
    for (int i = 0; i < m_buttons.size(); ++i)
        m_hints << new CustomTooltip(m_buttons[i], hints[i], CustomTooltipOptions{true, QPoint(0, 8)});
    m_name->setTextFormat(Qt::PlainText);
    m_count->setTextFormat(Qt::PlainText);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 12, 1);
    row->setSpacing(6);
    row->addWidget(m_hints[int(Button::Home)]);
    row->addWidget(m_name);
    row->addStretch(1);
    auto* count = new QWidget;
    auto* countRow = new QHBoxLayout(count);
    countRow->setContentsMargins(0, 0, 0, 0);
    countRow->setSpacing(4);
    auto* person = new HeaderButton(QStringLiteral("person"), QString(), {});
    person->setCursor(Qt::ArrowCursor);
    person->setAttribute(Qt::WA_TransparentForMouseEvents);
    countRow->addWidget(person);
    countRow->addWidget(m_count);
    row->addWidget(count);
    row->addStretch(1);
    for (Button b : {Button::View, Button::Relay, Button::Door, Button::Share, Button::Leave})
        row->addWidget(m_hints[int(b)]);

    setRoom(QString(), 0, 0);
    setCardView(true);
    setRelay(false, false);
    setDoor(std::nullopt);
}

RoomDetailHeader::~RoomDetailHeader() = default;

RoomDetailHeader::HeaderButton* RoomDetailHeader::button(Button which) const {
    return m_buttons[int(which)];
}

CustomTooltip* RoomDetailHeader::hintOf(Button which) const {
    return m_hints[int(which)];
}

void RoomDetailHeader::setRoom(const QString& name, qint64 joined, qint64 maximum) {
    m_name->setText(name);
    m_count->setText(QString::number(joined) + t::kCountSeparator + QString::number(maximum));
}

void RoomDetailHeader::setCardView(bool cards) {
    button(Button::View)->setIcon(cards ? QStringLiteral("list") : QStringLiteral("grid"));
    button(Button::View)->setLabel(cards ? t::kListView : t::kCardView);
    hintOf(Button::View)->setMessage(cards ? t::kToListView : t::kToCardView);
}

void RoomDetailHeader::setRelay(bool forced, bool switching) {
    m_relayForced = forced;
    m_relaySwitching = switching;
    HeaderButton* relay = button(Button::Relay);
    relay->setLeading(switching
                          ? HeaderButton::Leading::Spinner
                          : (forced ? HeaderButton::Leading::BoxTicked : HeaderButton::Leading::BoxEmpty));
    relay->setInert(switching);
    hintOf(Button::Relay)
        ->setMessage(switching ? t::kRelaySwitching : (forced ? t::kRelayTurnOff : t::kRelayTurnOn));
}

void RoomDetailHeader::setDoor(std::optional<bool> open) {
    hintOf(Button::Door)->setVisible(open.has_value());
    if (!open)
        return;
    HeaderButton* door = button(Button::Door);
    door->setIcon(*open ? QStringLiteral("lock_open") : QStringLiteral("lock"));
    door->setIconColor(*open ? std::function<QColor()>([] { return game_colors::kGood; })
                             : std::function<QColor()>(&ThemeHelper::errorColor));
    door->setLabel(*open ? t::kDoorOpen : t::kDoorClosed);
    hintOf(Button::Door)->setMessage(*open ? t::kDoorClose : t::kDoorOpenIt);
}

QString RoomDetailHeader::roomName() const {
    return m_name->text();
}

QString RoomDetailHeader::countText() const {
    return m_count->text();
}

bool RoomDetailHeader::isShown(Button which) const {
    return !hintOf(which)->isHidden();
}

QString RoomDetailHeader::label(Button which) const {
    return button(which)->label();
}

QString RoomDetailHeader::tooltip(Button which) const {
    return hintOf(which)->message();
}

void RoomDetailHeader::press(Button which) {
    button(which)->press();
}

void RoomDetailHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::dividerColor());
}

} // namespace orvo
