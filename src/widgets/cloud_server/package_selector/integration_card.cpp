#include "widgets/cloud_server/package_selector/integration_card.h"

#include "models/cloud_server/cloud_server_colors.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/package_selector/texts.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/user_avatar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>

namespace orvo {

namespace t = package_selector_texts;
namespace c = cloud_server_colors;

namespace {

constexpr qreal kRadius = 4;
constexpr qreal kBorder = 2;
constexpr qreal kPadX = 12;
constexpr qreal kPadY = 6;
constexpr qreal kLineGap = 4;
constexpr qreal kStrip = 28;
constexpr qreal kNameHeight = 22;
constexpr qreal kAuthorHeight = 20;
constexpr qreal kCoreHeight = 18;

QFont pixelFont(int size, bool bold = false) {
    QFont f;
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

// The introduction: plain text that scrolls under the wheel while every press goes through to
// the card, which chooses itself.
class IntroductionView : public QPlainTextEdit {
public:
    explicit IntroductionView(const QString& text, QWidget* parent) : QPlainTextEdit(parent) {
        setReadOnly(true);
        setTextInteractionFlags(Qt::NoTextInteraction);
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAutoFillBackground(false);
        setStyleSheet(QStringLiteral("background: transparent;"));
        viewport()->setCursor(Qt::PointingHandCursor);
        document()->setDocumentMargin(0);
        setFont(pixelFont(12));
        setPlainText(text);
        followTheme(this, [this] { applyColors(); });
        applyColors();
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->ignore(); }

private:
    void applyColors() {
        QPalette pal = palette();
        pal.setColor(QPalette::Text, ThemeHelper::secondaryTextColor());
        setPalette(pal);
    }
};

} // namespace

IntegrationCard::IntegrationCard(const Integration& integration, QWidget* parent)
    : QWidget(parent), m_integration(integration),
      m_avatar(
          new UserAvatar(integration.headPortrait, 20, std::nullopt, {}, QStringLiteral("person"), this)),
      m_introduction(new IntroductionView(integration.introduction, this)),
      m_check(cloudServerIcon(QStringLiteral("check_circle"))),
      m_thumbUp(cloudServerIcon(QStringLiteral("thumb_up"))),
      m_thumbDown(cloudServerIcon(QStringLiteral("thumb_down"))) {
    setCursor(Qt::PointingHandCursor);
    m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    followTheme(this);
}

QString IntegrationCard::verdictText(const QString& isTest) {
    if (isTest == QLatin1String("true"))
        return t::kTestPassed;
    if (isTest == QLatin1String("false"))
        return t::kTestFailed;
    return t::kNotTested;
}

void IntegrationCard::setChosen(bool chosen) {
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    update();
}

QRectF IntegrationCard::introductionBox() const {
    const qreal top = kBorder + kPadY + kNameHeight + kLineGap + kAuthorHeight + kLineGap;
    const qreal bottom = height() - kBorder - 2 * kStrip - kPadY - kCoreHeight - kLineGap;
    return QRectF(kBorder + kPadX, top, width() - 2 * (kBorder + kPadX), qMax<qreal>(0, bottom - top));
}

void IntegrationCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const qreal authorTop = kBorder + kPadY + kNameHeight + kLineGap;
    m_avatar->move(int(kBorder + kPadX), int(authorTop));
    m_introduction->setGeometry(introductionBox().adjusted(4, 4, -4, -4).toRect());
}

void IntegrationCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(rect());
    const QColor card = ThemeHelper::cardColor();
    const QColor secondary = ThemeHelper::secondaryTextColor();
    const qreal left = kBorder + kPadX;
    const qreal inner = width() - 2 * (kBorder + kPadX);

    QPainterPath shape;
    shape.addRoundedRect(outer, kRadius, kRadius);
    p.fillPath(shape, card);

    // The name, with the check circle at its right while chosen.
    qreal y = kBorder + kPadY;
    const qreal nameWidth = m_chosen ? inner - 20 - 6 : inner;
    p.setFont(pixelFont(15, true));
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRectF(left, y, nameWidth, kNameHeight), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_integration.integrationName, Qt::ElideRight, int(nameWidth)));
    if (m_chosen)
        m_check.paint(p, QRectF(left + inner - 20, y + 1, 20, 20), ThemeHelper::primaryColor());
    y += kNameHeight + kLineGap;

    // The author beside the avatar.
    p.setFont(pixelFont(12));
    p.drawText(QRectF(left + 26, y, inner - 26, kAuthorHeight), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_integration.nicknameCode.value_or(t::kUnknownUser),
                                          Qt::ElideRight, int(inner - 26)));

    const QRectF intro = introductionBox();
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::withOpacity(ThemeHelper::backgroundColor(), 0.3));
    p.drawRoundedRect(intro, 4, 4);

    // The core, cut to the room after its label.
    const QRectF core(left, intro.bottom() + kLineGap, inner, kCoreHeight);
    p.setPen(secondary);
    const int labelWidth = p.fontMetrics().horizontalAdvance(t::kCore);
    p.drawText(core, Qt::AlignLeft | Qt::AlignVCenter, t::kCore);
    p.drawText(core.adjusted(labelWidth + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_integration.core, Qt::ElideRight, int(inner - labelWidth - 8)));

    // The vote strip in the page background, its lower corners rounded.
    const QRectF votes(kBorder, height() - kBorder - 2 * kStrip, width() - 2 * kBorder, kStrip);
    p.fillRect(votes, ThemeHelper::backgroundColor());
    qreal x = left;
    const QRectF iconBox(0, votes.center().y() - 7, 14, 14);
    m_thumbUp.paint(p, iconBox.translated(x, 0), secondary);
    x += 14 + 4;
    const QString likes = QString::number(m_integration.like);
    p.setPen(secondary);
    p.drawText(QRectF(x, votes.top(), inner, kStrip), Qt::AlignLeft | Qt::AlignVCenter, likes);
    x += p.fontMetrics().horizontalAdvance(likes) + 8;
    m_thumbDown.paint(p, iconBox.translated(x, 0), secondary);
    x += 14 + 4;
    const QString steps = QString::number(m_integration.step);
    p.drawText(QRectF(x, votes.top(), inner, kStrip), Qt::AlignLeft | Qt::AlignVCenter, steps);
    x += p.fontMetrics().horizontalAdvance(steps) + 8;
    const QString version = t::kServerVersion + m_integration.gameVersion;
    p.drawText(QRectF(x, votes.top(), left + inner - x, kStrip), Qt::AlignRight | Qt::AlignVCenter,
               p.fontMetrics().elidedText(version, Qt::ElideRight, int(left + inner - x)));

    // The verdict strip.
    const QRectF verdict(kBorder, votes.bottom(), width() - 2 * kBorder, kStrip);
    const int verdictLabel = p.fontMetrics().horizontalAdvance(t::kTestResult);
    p.drawText(QRectF(left, verdict.top(), inner, kStrip), Qt::AlignLeft | Qt::AlignVCenter, t::kTestResult);
    const bool passed = m_integration.isTest == QLatin1String("true");
    p.setPen(passed ? c::color(c::kVerdictPassedGreen) : ThemeHelper::errorColor());
    p.drawText(QRectF(left + verdictLabel + 4, verdict.top(), inner - verdictLabel - 4, kStrip),
               Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(verdictText(m_integration.isTest), Qt::ElideRight,
                                          int(inner - verdictLabel - 4)));

    if (m_chosen) {
        p.setPen(QPen(ThemeHelper::primaryColor(), kBorder));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outer.adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2), kRadius,
                          kRadius);
    }
}

void IntegrationCard::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void IntegrationCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked(m_integration.id);
}

} // namespace orvo
