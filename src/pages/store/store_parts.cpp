#include "pages/store/store_parts.h"

#include "pages/store/texts.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/popup/soft_shadow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace orvo::store {

namespace t = store_texts;

namespace {

constexpr int kCardRadius = 18;
const SoftShadow kCardShadow{QColor(0, 0, 0, 0x50), 16, QPointF(0, 4), 0};

QFont pixelFont(const QFont& base, int pixels, bool bold, qreal spacing) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// A line of the given size in the text colour at `opacity`, with room at its sides.
class Rule : public QWidget {
public:
    Rule(qreal width, int height, qreal opacity, int room, QWidget* parent)
        : QWidget(parent), m_width(width), m_opacity(opacity) {
        setFixedSize(int(std::ceil(width)) + 2 * room, height);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRectF((width() - m_width) / 2, 0, m_width, height()),
                   ThemeHelper::withOpacity(ThemeHelper::textColor(), m_opacity));
    }

private:
    qreal m_width;
    qreal m_opacity;
};

// The 沃豆 picture in a box of the hover colour.
class CoinBox : public QWidget {
public:
    explicit CoinBox(QWidget* parent)
        : QWidget(parent), m_coin(QStringLiteral(":/assets/images/app/store_m.png")) {
        setFixedSize(48, 48);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::hoverColor());
        p.drawRoundedRect(QRectF(rect()), 10, 10);
        p.drawPixmap(QRect(10, 10, 28, 28), m_coin);
    }

private:
    QPixmap m_coin;
};

} // namespace

StoreActionButton::StoreActionButton(const QIcon& icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon) {
    setText(label);
    setAccessibleName(label);
    setFont(pixelFont(font(), 15, false, 0));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    followTheme(this);
}

QSize StoreActionButton::sizeHint() const {
    const QFontMetrics metrics(font());
    return {14 + 18 + 6 + metrics.horizontalAdvance(text()) + 14, 10 + std::max(18, metrics.height()) + 10};
}

void StoreActionButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_hovered ? ThemeHelper::hoverColor()
                         : ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.92));
    p.drawRoundedRect(QRectF(rect()), 8, 8);
    m_icon.paint(p, QRectF(14, (height() - 18) / 2.0, 18, 18), ThemeHelper::primaryColor());
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(14 + 18 + 6, 0, width() - 38, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void StoreActionButton::enterEvent(QEnterEvent*) {
    m_hovered = true;
    update();
}

void StoreActionButton::leaveEvent(QEvent*) {
    m_hovered = false;
    update();
}

BalanceCard::BalanceCard(QWidget* parent) : QWidget(parent) {
    const QMargins shadow = softShadowMargins(kCardShadow);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(shadow.left() + 32, shadow.top() + 22, shadow.right() + 32, shadow.bottom() + 22);
    row->setSpacing(0);

    auto* block = new QWidget;
    auto* blockRow = new QHBoxLayout(block);
    blockRow->setContentsMargins(0, 0, 0, 0);
    blockRow->setSpacing(16);
    blockRow->addWidget(new CoinBox(block));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new ThemedLabel(t::kCurrency, &ThemeHelper::secondaryTextColor, 14, block));
    m_balance = new ThemedLabel(QString(), &ThemeHelper::primaryColor, 26, block, QFont::Bold);
    m_balance->setFont(pixelFont(m_balance->font(), 26, true, 1.2));
    m_balance->setObjectName(QStringLiteral("StorePage.balance"));
    texts->addWidget(m_balance);
    blockRow->addLayout(texts);
    CustomTooltipOptions hint;
    hint.offset = QPoint(0, 28);
    row->addWidget(new CustomTooltip(block, t::kCurrencyHint, hint, this));

    row->addWidget(new Rule(1, 44, 0.08, 36, this), 0, Qt::AlignVCenter);

    const struct {
        const char* icon;
        const QString& label;
        void (BalanceCard::*signal)();
    } actions[] = {
        {":/icons/wallet/add_card.svg", t::kRecharge, &BalanceCard::rechargeRequested},
        {":/icons/wallet/receipt.svg", t::kConsumeRecords, &BalanceCard::consumeRecordsRequested},
        {nullptr, t::kCdk, &BalanceCard::cdkRequested},
    };
    bool first = true;
    for (const auto& action : actions) {
        if (!first)
            row->addWidget(new Rule(1.2, 28, 0.1, 10, this), 0, Qt::AlignVCenter);
        first = false;
        const QIcon icon =
            action.icon ? QIcon(QString::fromLatin1(action.icon)) : shellIcon(QStringLiteral("gift_card"));
        auto* button = new StoreActionButton(icon, action.label, this);
        connect(button, &QAbstractButton::clicked, this, action.signal);
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
    followTheme(this);
}

void BalanceCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).marginsRemoved(softShadowMargins(kCardShadow));
    paintSoftShadow(p, box, kCardRadius, kCardShadow);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(box, kCardRadius, kCardRadius);
}

StoreContent::StoreContent(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize StoreContent::sizeHint() const {
    const QFontMetrics big(pixelFont(font(), 48, true, 4));
    const QFontMetrics small(pixelFont(font(), 18, false, 1.2));
    return {std::max(big.horizontalAdvance(t::kComingSoon), small.horizontalAdvance(t::kMoreToCome)) + 8,
            big.height() + 12 + small.height() + 4};
}

void StoreContent::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont big = pixelFont(font(), 48, true, 4);
    const QFontMetrics bigMetrics(big);
    const QRect title(0, 0, width(), bigMetrics.height());
    QPainterPath text;
    const int textWidth = bigMetrics.horizontalAdvance(t::kComingSoon);
    text.addText((width() - textWidth) / 2.0, bigMetrics.ascent(), big, t::kComingSoon);
    QLinearGradient gradient(text.boundingRect().topLeft(), text.boundingRect().bottomRight());
    gradient.setColorAt(0, QColor(0x7E, 0xC6, 0xFF));
    gradient.setColorAt(1, QColor(0xB3, 0x88, 0xFF));
    p.fillPath(text, gradient);

    const QFont small = pixelFont(font(), 18, false, 1.2);
    p.setFont(small);
    const QRect line(0, title.bottom() + 12, width(), QFontMetrics(small).height());
    p.setPen(QColor(0, 0, 0, 46)); // the shadow: black at 18 %, 1 right and 2 down
    p.drawText(line.translated(1, 2), Qt::AlignHCenter | Qt::AlignTop, t::kMoreToCome);
    p.setPen(QColor(255, 255, 255, 217));
    p.drawText(line, Qt::AlignHCenter | Qt::AlignTop, t::kMoreToCome);
}

} // namespace orvo::store
