#include "widgets/tray_preview_popup.h"

#include "utils/badge_text.h"
#include "utils/string_utils.h"
#include "widgets/tray_preview_popup_texts.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>

namespace orvo {

namespace {

constexpr int kHeaderHeight = 40;
constexpr int kFooterHeight = 40;
constexpr int kAvatarSize = 36;
constexpr int kPadding = 12;

// Every colour of the preview is read here, at drawing time, from the application palette. This
// is the one place to change when the preview follows the theme's own colours.
struct PreviewColors {
    QColor background;
    QColor border;
    QColor text;
    QColor secondaryText;
    QColor hover;
    QColor accent;
    QColor accentText;
};

PreviewColors previewColors() {
    const QPalette p = QApplication::palette();
    PreviewColors c;
    c.background = p.color(QPalette::Window);
    c.border = p.color(QPalette::Mid);
    c.text = p.color(QPalette::WindowText);
    c.secondaryText = p.color(QPalette::PlaceholderText);
    c.accent = p.color(QPalette::Highlight);
    c.accentText = p.color(QPalette::HighlightedText);
    c.hover = c.accent;
    c.hover.setAlphaF(0.12f);
    return c;
}

QString firstCharacter(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("?");
    return text.left(text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1).toUpper();
}

// One message: letter avatar, name, last text and unread badge; a click anywhere opens it.
class MessageRow final : public QWidget {
public:
    MessageRow(TrayMessageData message, std::function<void(const QString&)> onClick, QWidget* parent)
        : QWidget(parent), m_message(std::move(message)), m_onClick(std::move(onClick)) {
        setObjectName(QStringLiteral("trayMessageRow"));
        setProperty("messageId", m_message.id);
        setFixedHeight(TrayPreviewPopup::kRowHeight);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setToolTip(m_message.content);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const PreviewColors c = previewColors();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (underMouse())
            p.fillRect(rect(), c.hover);

        const QRect avatar(kPadding, (height() - kAvatarSize) / 2, kAvatarSize, kAvatarSize);
        p.setPen(Qt::NoPen);
        p.setBrush(c.accent);
        p.drawEllipse(avatar);
        QFont letterFont = font();
        letterFont.setBold(true);
        letterFont.setPixelSize(16);
        p.setFont(letterFont);
        p.setPen(c.accentText);
        p.drawText(avatar, Qt::AlignCenter, firstCharacter(m_message.name));

        int right = width() - kPadding;
        if (m_message.unreadCount > 0) {
            QFont badgeFont = font();
            badgeFont.setPixelSize(11);
            const QString badge = badgeText(m_message.unreadCount);
            const int w = std::max(18, QFontMetrics(badgeFont).horizontalAdvance(badge) + 10);
            const QRect box(right - w, (height() - 18) / 2, w, 18);
            p.setPen(Qt::NoPen);
            p.setBrush(c.accent);
            p.drawRoundedRect(box, 9, 9);
            p.setFont(badgeFont);
            p.setPen(c.accentText);
            p.drawText(box, Qt::AlignCenter, badge);
            right = box.left() - 8;
        }

        const int textLeft = avatar.right() + 10;
        const int textWidth = std::max(0, right - textLeft);
        QFont nameFont = font();
        nameFont.setPixelSize(14);
        nameFont.setWeight(QFont::Medium);
        p.setFont(nameFont);
        p.setPen(c.text);
        p.drawText(QRect(textLeft, 9, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(nameFont).elidedText(StringUtils::previewPrefix(m_message.name),
                                                     Qt::ElideRight, textWidth));
        QFont contentFont = font();
        contentFont.setPixelSize(12);
        p.setFont(contentFont);
        p.setPen(c.secondaryText);
        const QString oneLine =
            StringUtils::previewPrefix(m_message.content).replace(QLatin1Char('\n'), QLatin1Char(' '));
        p.drawText(QRect(textLeft, 29, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(contentFont).elidedText(oneLine, Qt::ElideRight, textWidth));
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
            m_onClick(m_message.id);
    }

private:
    TrayMessageData m_message;
    std::function<void(const QString&)> m_onClick;
};

} // namespace

TrayPreviewPopup::TrayPreviewPopup(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("trayPreviewPopup"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedWidth(kWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    m_title = new QLabel(this);
    m_title->setFixedHeight(kHeaderHeight);
    m_title->setContentsMargins(kPadding, 0, kPadding, 0);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(14);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_rowsHost = new QWidget(m_scroll);
    m_rowsHost->setAutoFillBackground(false);
    m_rows = new QVBoxLayout(m_rowsHost);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    m_rows->addStretch(1);
    m_scroll->setWidget(m_rowsHost);
    m_scroll->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_scroll);

    auto* footer = new QHBoxLayout();
    footer->setContentsMargins(kPadding, 0, kPadding, 0);
    footer->addStretch(1);
    m_ignoreAll = new QPushButton(tray_preview_texts::kIgnoreAll, this);
    m_ignoreAll->setObjectName(QStringLiteral("trayIgnoreAll"));
    m_ignoreAll->setFlat(true);
    m_ignoreAll->setCursor(Qt::PointingHandCursor);
    m_ignoreAll->setFocusPolicy(Qt::NoFocus);
    m_ignoreAll->setFixedHeight(kFooterHeight - 8);
    connect(m_ignoreAll, &QPushButton::clicked, this, &TrayPreviewPopup::ignoreAllClicked);
    footer->addWidget(m_ignoreAll);
    auto* footerHost = new QWidget(this);
    footerHost->setFixedHeight(kFooterHeight);
    footerHost->setLayout(footer);
    layout->addWidget(footerHost);

    applyColors();
    setMessages({});
}

TrayPreviewPopup::~TrayPreviewPopup() = default;

void TrayPreviewPopup::setMessages(const std::vector<TrayMessageData>& messages) {
    while (m_rows->count() > 1) {
        QLayoutItem* item = m_rows->takeAt(0);
        delete item->widget();
        delete item;
    }
    int index = 0;
    for (const TrayMessageData& m : messages) {
        auto* row = new MessageRow(
            m, [this](const QString& id) { emit messageClicked(id); }, m_rowsHost);
        m_rows->insertWidget(index++, row);
    }
    const int count = static_cast<int>(messages.size());
    m_title->setText(count > 0 ? QStringLiteral("%1 (%2)").arg(tray_preview_texts::kTitle).arg(count)
                               : tray_preview_texts::kTitle);
    const int visibleRows = std::clamp(count, 1, kMaxVisibleRows);
    m_scroll->setFixedHeight(visibleRows * kRowHeight);
    setFixedHeight(kHeaderHeight + visibleRows * kRowHeight + kFooterHeight + 2);
}

int TrayPreviewPopup::rowCount() const {
    return m_rows->count() - 1;
}

void TrayPreviewPopup::showNear(std::optional<QRect> icon) {
    if (icon && icon->isEmpty())
        icon.reset();
    QScreen* screen = icon ? QGuiApplication::screenAt(icon->center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 720);
    move(placement(size(), icon, available));
    show();
    raise();
}

QPoint TrayPreviewPopup::placement(QSize size, std::optional<QRect> icon, const QRect& available) {
    const int minX = available.left() + kMargin;
    const int maxX = std::max(minX, available.right() + 1 - kMargin - size.width());
    const int minY = available.top() + kMargin;
    const int maxY = std::max(minY, available.bottom() + 1 - kMargin - size.height());
    if (!icon || icon->isEmpty())
        return QPoint(maxX, maxY);
    const int x = icon->center().x() - size.width() / 2;
    const bool above = icon->center().y() >= available.center().y();
    const int y = above ? icon->top() - kMargin - size.height() : icon->bottom() + 1 + kMargin;
    return QPoint(std::clamp(x, minX, maxX), std::clamp(y, minY, maxY));
}

void TrayPreviewPopup::paintEvent(QPaintEvent*) {
    const PreviewColors c = previewColors();
    QPainter p(this);
    p.fillRect(rect(), c.background);
    p.setPen(c.border);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TrayPreviewPopup::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    emit pointerEntered();
}

void TrayPreviewPopup::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit pointerLeft();
}

void TrayPreviewPopup::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

void TrayPreviewPopup::applyColors() {
    const PreviewColors c = previewColors();
    QPalette title = m_title->palette();
    title.setColor(QPalette::WindowText, c.text);
    m_title->setPalette(title);
    QPalette button = m_ignoreAll->palette();
    button.setColor(QPalette::ButtonText, c.accent);
    m_ignoreAll->setPalette(button);
    update();
}

} // namespace orvo
