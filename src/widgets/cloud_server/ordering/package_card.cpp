#include "widgets/cloud_server/ordering/package_card.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/ordering/texts.h"
#include "widgets/form/theme_watch.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace t = ordering_texts;

namespace {

constexpr qreal kRadius = 4;
constexpr int kInset = 12;
constexpr int kCheck = 18;
constexpr int kTitleGap = 10;
constexpr int kLineGap = 6;

QFont pixelFont(int pixels, bool bold) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

QStringList PackageCard::hardwareLines(const ServerPackage& package) {
    QStringList lines{package.cpuModel, t::kCpuCores.arg(package.cpu / 100),
                      t::kMemory.arg(package.memory / 1024), t::kDisk.arg(package.disk / 1024),
                      t::kPorts.arg(package.port)};
    if (package.db)
        lines << t::kDatabases.arg(*package.db);
    if (package.backups)
        lines << t::kBackups.arg(*package.backups);
    lines << package.proposal;
    return lines;
}

PackageCard::PackageCard(const ServerPackage& package, QWidget* parent)
    : QWidget(parent), m_package(package), m_lines(hardwareLines(package)),
      m_check(cloudServerIcon(QStringLiteral("check_circle"))) {
    const int title = QFontMetrics(pixelFont(15, true)).height();
    const int line = QFontMetrics(pixelFont(13, false)).height();
    setFixedSize(kWidth, kInset + std::max(title, kCheck) + kTitleGap +
                             int(m_lines.size()) * (line + kLineGap) - kLineGap + kInset);
    setCursor(Qt::PointingHandCursor);
    followTheme(this);
}

void PackageCard::setChosen(bool chosen) {
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    update();
}

void PackageCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = ThemeHelper::primaryColor();
    p.setPen(m_chosen ? QPen(primary, 2) : Qt::NoPen);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);

    const int inner = width() - 2 * kInset;
    const QFont titleFont = pixelFont(15, true);
    const QFontMetrics titleMetrics(titleFont);
    const int titleHeight = std::max(titleMetrics.height(), kCheck);
    const int titleWidth = inner - (m_chosen ? kCheck + 6 : 0);
    p.setFont(titleFont);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(kInset, kInset, titleWidth, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               titleMetrics.elidedText(m_package.title, Qt::ElideRight, titleWidth));
    if (m_chosen)
        m_check.paint(
            p, QRectF(width() - kInset - kCheck, kInset + (titleHeight - kCheck) / 2.0, kCheck, kCheck),
            primary);

    const QFont lineFont = pixelFont(13, false);
    const QFontMetrics lineMetrics(lineFont);
    p.setFont(lineFont);
    p.setPen(ThemeHelper::secondaryTextColor());
    int y = kInset + titleHeight + kTitleGap;
    for (const QString& line : m_lines) {
        p.drawText(QRect(kInset, y, inner, lineMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   lineMetrics.elidedText(line, Qt::ElideRight, inner));
        y += lineMetrics.height() + kLineGap;
    }
}

void PackageCard::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PackageCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace orvo
