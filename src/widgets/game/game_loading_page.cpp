#include "widgets/game/game_loading_page.h"

#include "app/app_context.h"
#include "foundation/scaled_font.h"
#include "services/game/join_progress.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/game/texts.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orvo {

namespace {

constexpr int kCardWidth = 440;
constexpr int kPadding = 24;
constexpr int kRowHeight = 18;
constexpr int kBarHeight = 8;
constexpr int kButtonGap = 40;
constexpr double kRiseEnd = 0.92;
const QColor kTrack(0x42, 0x42, 0x42);

// The overlay's button: the text on no background with the divider as border, and while the pointer
// is over it the card colour behind, the primary colour for border and text.
class HoverButton final : public QAbstractButton {
public:
    explicit HoverButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setFont(pixelFont(14));
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 48, metrics.height() + 20};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool hovered = underMouse();
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (hovered) {
            painter.setBrush(ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.8));
            painter.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.7), 1));
        } else {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(ThemeHelper::dividerColor(), 1));
        }
        painter.drawRoundedRect(frame, 4, 4);
        painter.setPen(hovered ? ThemeHelper::primaryColor() : ThemeHelper::secondaryTextColor());
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)
            update();
        return QAbstractButton::event(e);
    }
};

} // namespace

GameLoadingPage::GameLoadingPage(const JoinProgress& progress, QWidget* parent)
    : QWidget(parent), m_message(progress.currentOperationMessage()),
      m_progress(progress.currentLoadingProgress()) {
    setObjectName(QStringLiteral("GameLoadingPage"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    connect(&progress, &JoinProgress::currentOperationMessageChanged, this, [this](const QString& text) {
        m_message = text;
        update();
    });
    connect(&progress, &JoinProgress::currentLoadingProgressChanged, this, [this](double value) {
        m_progress = value;
        update();
    });

    m_rise.setStartValue(0.0);
    m_rise.setEndValue(kRiseEnd);
    m_rise.setDuration(2000);
    m_rise.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_rise, &QVariantAnimation::valueChanged, this, [this] {
        if (m_progress <= 0.0)
            update();
    });
    m_rise.start();

    m_spin.setStartValue(0.0);
    m_spin.setEndValue(360.0);
    m_spin.setDuration(1000);
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
    m_spin.start();

    auto* cancel = new HoverButton(game_texts::kCancelLoading, this);
    cancel->setObjectName(QStringLiteral("cancelLoading"));
    connect(cancel, &QAbstractButton::clicked, this, &GameLoadingPage::cancelRequested);
    m_cancel = cancel;
    const QSize button = cancel->sizeHint();
    cancel->setGeometry((kCardWidth - button.width()) / 2,
                        kPadding + kRowHeight + 8 + kBarHeight + kButtonGap, button.width(), button.height());

    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, qOverload<>(&QWidget::update));
}

QSize GameLoadingPage::sizeHint() const {
    return {kCardWidth,
            kPadding + kRowHeight + 8 + kBarHeight + kButtonGap + m_cancel->sizeHint().height() + kPadding};
}

double GameLoadingPage::shownProgress() const {
    return m_progress > 0.0 ? m_progress : m_rise.currentValue().toDouble();
}

QString GameLoadingPage::percentText() const {
    return QString::number(static_cast<int>(std::floor(shownProgress() * 100.0 + 1e-9))) + u'%';
}

QRect GameLoadingPage::barRect() const {
    return {kPadding, kPadding + kRowHeight + 8, width() - 2 * kPadding, kBarHeight};
}

void GameLoadingPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The card with its soft shadow (black at 20 %, 2 down, blur 8).
    const QRectF card = QRectF(rect()).adjusted(8, 6, -8, -10);
    for (int i = 8; i > 0; --i) {
        QColor shadow(0, 0, 0, 0x33 * (9 - i) / 8 / 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(card.adjusted(-i, -i + 2, i, i + 2), 8 + i, 8 + i);
    }
    painter.setBrush(ThemeHelper::cardColor());
    painter.drawRoundedRect(card, 8, 8);

    const QColor secondary = ThemeHelper::secondaryTextColor();
    const QRect row(kPadding, kPadding, width() - 2 * kPadding, kRowHeight);
    // The spinner: a three-quarter arc that turns.
    const QRectF spinner(row.left() + 1, row.center().y() - 7, 14, 14);
    painter.setPen(QPen(secondary, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(spinner, static_cast<int>(-m_spin.currentValue().toDouble() * 16), 270 * 16);

    painter.setFont(pixelFont(12));
    painter.setPen(secondary);
    const QString percent = percentText();
    const int percentWidth = painter.fontMetrics().horizontalAdvance(percent);
    painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, percent);
    const QRect messageArea = row.adjusted(16 + 8, 0, -(percentWidth + 12), 0);
    painter.drawText(messageArea, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_message, Qt::ElideRight, messageArea.width()));

    const QRect bar = barRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTrack);
    painter.drawRoundedRect(bar, 4, 4);
    const double shown = std::clamp(shownProgress(), 0.0, 1.0);
    if (shown > 0.0) {
        QPainterPath clip;
        clip.addRoundedRect(bar, 4, 4);
        painter.setClipPath(clip);
        painter.setBrush(ThemeHelper::primaryColor());
        painter.drawRect(QRectF(bar.left(), bar.top(), bar.width() * shown, bar.height()));
    }
}

void GameLoadingPage::mousePressEvent(QMouseEvent* event) {
    // A tap on the card does nothing, and nothing beneath receives it.
    event->accept();
}

} // namespace orvo
