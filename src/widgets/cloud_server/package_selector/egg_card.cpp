#include "widgets/cloud_server/package_selector/egg_card.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/dialogs/safe_text_browser.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/cover_picture.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

namespace orvo {

namespace {

constexpr qreal kRadius = 6;
constexpr qreal kPictureRadius = 4;
constexpr qreal kBorder = 2;
constexpr int kInset = 12;
constexpr int kNameSize = 18;
constexpr int kNameGap = 6;
constexpr int kDescriptionMax = 80;
constexpr qreal kCheck = 24;

QFont nameFont() {
    QFont f;
    f.setPixelSize(kNameSize);
    f.setBold(true);
    return f;
}

} // namespace

EggCard::EggCard(const Egg& egg, QWidget* parent)
    : QWidget(parent), m_egg(egg), m_picture(new CoverPicture(this)),
      m_description(new SafeTextBrowser(this)), m_check(cloudServerIcon(QStringLiteral("check"))) {
    setFixedSize(kSize);
    setCursor(Qt::PointingHandCursor);
    m_picture->setBoxSize(kSize);
    m_picture->setAddress(egg.background);
    m_description->setLinksInert(true);
    m_description->setFrameShape(QFrame::NoFrame);
    m_description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_description->viewport()->setAutoFillBackground(false);
    m_description->setAttribute(Qt::WA_TranslucentBackground);
    m_description->setStyleSheet(QStringLiteral("background: transparent;"));
    m_description->viewport()->setCursor(Qt::PointingHandCursor);
    m_description->document()->setDocumentMargin(0);
    m_description->setSafeHtml(egg.description, descriptionStyle());
    placeDescription();
    followTheme(this);
}

QString EggCard::descriptionStyle() {
    return QStringLiteral("body { color: #FFFFFF; font-size: 13px; margin: 0px; padding: 0px; }"
                          "p { margin-top: 0px; margin-bottom: 8px; }"
                          "span { color: #FF6B00; font-weight: bold; }"
                          "a { color: #2196F3; text-decoration: none; }");
}

void EggCard::setChosen(bool chosen) {
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    update();
}

void EggCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeDescription();
}

void EggCard::placeDescription() {
    const int inner = width() - 2 * kInset;
    m_description->document()->setTextWidth(inner);
    const int height = qMin(kDescriptionMax, qCeil(m_description->document()->size().height()));
    m_description->setGeometry(kInset, this->height() - kInset - height, inner, height);
}

QRectF EggCard::nameRect() const {
    const QFontMetricsF metrics(nameFont());
    const qreal bottom = m_description->geometry().top() - kNameGap;
    return QRectF(kInset, bottom - metrics.height(), width() - 2 * kInset, metrics.height());
}

void EggCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF outer = QRectF(rect());
    const QRectF inner = outer.adjusted(kBorder, kBorder, -kBorder, -kBorder);

    QPainterPath clip;
    clip.addRoundedRect(inner, kPictureRadius, kPictureRadius);
    p.save();
    p.setClipPath(clip);
    if (!m_picture->paint(p, inner))
        p.fillRect(inner, ThemeHelper::cardColor());
    QLinearGradient shade(inner.topLeft(), inner.bottomLeft());
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(0.75, QColor(0, 0, 0, 128));
    shade.setColorAt(0.9, QColor(0, 0, 0, 204));
    shade.setColorAt(1.0, QColor(0, 0, 0, 204));
    p.fillRect(inner, shade);
    p.restore();

    if (m_chosen) {
        p.setPen(QPen(ThemeHelper::primaryColor(), kBorder));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outer.adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2), kRadius,
                          kRadius);
        const QRectF badge(outer.right() - 6 - kCheck, outer.top() + 6, kCheck, kCheck);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::primaryColor());
        p.drawEllipse(badge);
        m_check.paint(p, QRectF(badge.center() - QPointF(8, 8), QSizeF(16, 16)), Qt::white);
    }

    p.setFont(nameFont());
    p.setPen(Qt::white);
    const QRectF name = nameRect();
    p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(nameFont()).elidedText(m_egg.name, Qt::ElideRight, name.width()));
}

void EggCard::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void EggCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked(m_egg.idText());
}

} // namespace orvo
