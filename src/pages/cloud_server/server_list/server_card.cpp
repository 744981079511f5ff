#include "pages/cloud_server/server_list/server_card.h"

#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_list/texts.h"
#include "theme/theme_helper.h"
#include "utils/file_size_formatter.h"
#include "utils/image_loader.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/server_power_rule.h"
#include "widgets/game/game_icons.h"
#include "widgets/user/account_icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace t = server_list_texts;

namespace {

constexpr int kRadius = 10;
constexpr int kLeftBorder = 10;
constexpr int kStrip = 4;
constexpr int kIcon = 60;
constexpr int kButton = 24;
constexpr int kGap = 8;
constexpr int kEdge = 12;
constexpr int kRowHeight = 16;
constexpr int kRowGap = 4;
constexpr int kCell = 60;
constexpr int kRowIcon = 14;
constexpr int kRowIconGap = 6;
constexpr int kSlash = 18;
constexpr int kRowWidth = kRowIcon + kRowIconGap + kCell + kSlash + kCell;
// Names and addresses come from outside: only this much of one is ever laid out.
constexpr int kLongestText = 256;

const QColor kStartGreen(0x4C, 0xAF, 0x50);
const QColor kForceRed(0xF4, 0x43, 0x36);
const QColor kDisabledGrey(0x9E, 0x9E, 0x9E);
const QColor kExpiredOrange(0xFF, 0x98, 0x00);

QFont font(int pixels, bool bold = false) {
    QFont f;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QString shown(const QString& text) {
    return text.left(kLongestText).simplified();
}

QRect innerRect(const QRect& rect) {
    return rect.adjusted(kLeftBorder, 1, -1, -1);
}

int leftWidth(const QRect& rect) {
    return innerRect(rect).width() * 3 / 5;
}

QRect iconRect(const QRect& rect) {
    const QRect inner = innerRect(rect);
    return QRect(inner.left() + 16, inner.center().y() - kIcon / 2, kIcon, kIcon);
}

// The three text lines beside the icon: name, address, expiry.
QRect lineRect(const QRect& rect, int line) {
    const QRect icon = iconRect(rect);
    const int x = icon.right() + 15;
    const int right = innerRect(rect).left() + leftWidth(rect) - 8;
    const int top = rect.center().y() - 31;
    static constexpr int kTops[] = {0, 22, 42};
    static constexpr int kHeights[] = {22, 20, 20};
    return QRect(x, top + kTops[line], qMax(0, right - x), kHeights[line]);
}

QRect addressRect(const CloudServer& server, const QRect& rect) {
    const QRect line = lineRect(rect, 1);
    const QFontMetrics label(font(14));
    const int x = line.left() + label.horizontalAdvance(t::kAddress);
    const int width =
        qMin(QFontMetrics(font(14)).horizontalAdvance(shown(server.addrPort)), line.right() - x);
    return QRect(x, line.top(), qMax(0, width), line.height());
}

int rightEdge(const QRect& rect) {
    return rect.right() - kEdge;
}

QRect powerRect(const QRect& rect, int fromRight) {
    const int right = rightEdge(rect) - fromRight * (kButton + kGap);
    return QRect(right - kButton + 1, rect.top() + kEdge, kButton, kButton);
}

QRect resourceRow(const QRect& rect, int row) {
    const int bottom = rect.bottom() - 20;
    const int top = bottom - (3 - row) * kRowHeight - (2 - row) * kRowGap;
    return QRect(rightEdge(rect) - kRowWidth + 1, top, kRowWidth, kRowHeight);
}

ImageSource picture(const CloudServer& server) {
    return ImageSource::web(server.nest.image);
}

QSize devicePixels(const QPainter& p, const QSize& size) {
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    return QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
}

} // namespace

bool ServerCard::isEnabled(const CloudServer& server, Control button) {
    switch (button) {
    case Start:
        return isPowerButtonEnabled(server, PowerButton::Start);
    case Restart:
        return isPowerButtonEnabled(server, PowerButton::Restart);
    case Stop:
        return isPowerButtonEnabled(server, PowerButton::Stop);
    case ForceStop:
        return isPowerButtonEnabled(server, PowerButton::ForceStop);
    default:
        return true;
    }
}

QString ServerCard::cpuUse(const CloudServer& server) {
    if (server.liveCpu && *server.liveCpu > 0)
        return FileSizeFormatter::formatNumber(*server.liveCpu) + u'%';
    return t::kNoFigure;
}

QString ServerCard::cpuLimit(const CloudServer& server) {
    return FileSizeFormatter::formatNumber(double(server.cpu)) + u'%';
}

QString ServerCard::cpuTooltip(const CloudServer& server) {
    return t::kCpuTooltip.arg(FileSizeFormatter::formatNumber(double(server.cpu)),
                              FileSizeFormatter::formatNumber(double(server.cpu) / 100.0));
}

QString ServerCard::memoryUse(const CloudServer& server) {
    if (server.liveMemoryBytes && *server.liveMemoryBytes >= 1)
        return FileSizeFormatter::formatBytes(*server.liveMemoryBytes);
    return t::kNoFigure;
}

QString ServerCard::memoryLimit(const CloudServer& server) {
    return FileSizeFormatter::formatMB(server.memory);
}

QString ServerCard::diskUse(const CloudServer& server) {
    if (server.liveDiskBytes && *server.liveDiskBytes >= 1)
        return FileSizeFormatter::formatBytes(*server.liveDiskBytes);
    return t::kNoFigure;
}

QString ServerCard::diskLimit(const CloudServer& server) {
    return FileSizeFormatter::formatMB(server.disk);
}

QString ServerCard::expiryLabel(const CloudServer& server) {
    return server.expireDay < 0 ? t::kExpired : t::kDaysLeft;
}

QString ServerCard::expiryDays(const CloudServer& server) {
    const qint64 days = server.expireDay < 0 ? -server.expireDay : server.expireDay;
    return QString::number(days) + t::kDays;
}

QRect ServerCard::badgeRect(const CloudServer& server, const QRect& rect) {
    const QRect start = powerRect(rect, 2);
    const int width =
        QFontMetrics(font(12, true)).horizontalAdvance(shown(server.getDisplayStatusTitle())) + 16;
    return QRect(start.left() - kGap - width, start.top(), width, kButton);
}

QList<CardButton> ServerCard::buttons(const CloudServer& server, const QRect& rect) {
    const auto power = [&server](Control id, const QRect& box, const QString& label) {
        CardButton b{id, box, label};
        b.enabled = isEnabled(server, id);
        return b;
    };
    QList<CardButton> list;
    list << CardButton{Address, addressRect(server, rect), t::kClickToCopy};
    list << power(Start, powerRect(rect, 2), t::kStart);
    list << power(Restart, powerRect(rect, 1), t::kRestart);
    if (isStopping(server))
        list << power(ForceStop, powerRect(rect, 0), t::kForceStop);
    else
        list << power(Stop, powerRect(rect, 0), t::kStop);
    list << CardButton{Badge, badgeRect(server, rect), {}};
    list << CardButton{Cpu, resourceRow(rect, 0), cpuTooltip(server)};
    list << CardButton{Memory, resourceRow(rect, 1), t::kMemoryTooltip};
    list << CardButton{Disk, resourceRow(rect, 2), t::kDiskTooltip};
    list << CardButton{Enter, rect, {}};
    return list;
}

void ServerCard::paint(QPainter& p, const QRect& rect, const CloudServer& server, const CardState& state) {
    p.setRenderHint(QPainter::Antialiasing);
    paintBackground(p, rect, server);
    paintLeft(p, rect, server, state);
    paintRight(p, rect, server, state);
}

void ServerCard::paintBackground(QPainter& p, const QRect& rect, const CloudServer& server) {
    const QColor status = server.getDisplayStatusColor();
    QPainterPath outer;
    outer.addRoundedRect(QRectF(rect), kRadius, kRadius);
    p.fillPath(outer, status);

    const QRect inner = innerRect(rect);
    QPainterPath body;
    body.addRoundedRect(QRectF(inner), kRadius - 1, kRadius - 1);
    p.fillPath(body, ThemeHelper::cardColor());

    auto& loader = ImageLoader::instance();
    const QSize size = devicePixels(p, inner.size());
    const QImage image = server.nest.image.isEmpty()
                             ? QImage()
                             : loader.cachedOrLoad(picture(server), size, Qt::KeepAspectRatioByExpanding);
    const QColor background = ThemeHelper::backgroundColor();
    p.save();
    p.setClipPath(body);
    if (!image.isNull()) {
        p.drawImage(QRectF(inner), image);
        QLinearGradient veil(inner.topLeft(), inner.topRight());
        veil.setColorAt(0.0, ThemeHelper::withOpacity(background, 0.98));
        veil.setColorAt(0.5, ThemeHelper::withOpacity(background, 0.98));
        veil.setColorAt(1.0, ThemeHelper::withOpacity(background, 0.5));
        p.fillRect(inner, veil);
    } else {
        p.fillRect(inner, ThemeHelper::withOpacity(background, 0.5));
    }
    p.fillRect(QRect(inner.left(), inner.top(), kStrip, inner.height()), status);
    p.restore();
}

void ServerCard::paintLeft(QPainter& p, const QRect& rect, const CloudServer& server,
                           const CardState& state) {
    const QColor primary = ThemeHelper::primaryColor();
    const QColor text = ThemeHelper::textColor();
    const QRect icon = iconRect(rect);
    QPainterPath box;
    box.addRoundedRect(QRectF(icon), 10, 10);
    auto& loader = ImageLoader::instance();
    const QSize size = devicePixels(p, icon.size());
    const QImage image = server.nest.image.isEmpty()
                             ? QImage()
                             : loader.cachedOrLoad(picture(server), size, Qt::KeepAspectRatioByExpanding);
    if (!image.isNull()) {
        p.fillPath(box, ThemeHelper::withOpacity(primary, 26.0 / 255.0));
        p.save();
        p.setClipPath(box);
        p.drawImage(QRectF(icon), image);
        p.restore();
    } else {
        p.fillPath(box, ThemeHelper::withOpacity(primary, 50.0 / 255.0));
        AccountIcons::paint(p, QRectF(icon.center().x() - 14.5, icon.center().y() - 14.5, 30, 30),
                            AccountIcon::GamePad, primary);
    }

    const QRect name = lineRect(rect, 0);
    p.setFont(font(16, true));
    p.setPen(text);
    p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(p.font()).elidedText(shown(server.name), Qt::ElideRight, name.width()));

    const QRect addressLine = lineRect(rect, 1);
    p.setFont(font(14));
    p.setPen(ThemeHelper::withOpacity(text, 0.7));
    p.drawText(addressLine, Qt::AlignLeft | Qt::AlignVCenter, t::kAddress);
    const QRect address = addressRect(server, rect);
    QFont underlined = font(14);
    underlined.setUnderline(true);
    p.setFont(underlined);
    p.setPen(state.hoveredButton == Address ? primary : text);
    p.drawText(
        address, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(underlined).elidedText(shown(server.addrPort), Qt::ElideRight, address.width() + 1));

    const QRect expiry = lineRect(rect, 2);
    const bool expired = server.expireDay < 0;
    p.setFont(font(14));
    p.setPen(expired ? ThemeHelper::withOpacity(text, 0.7) : text);
    const QString label = expiryLabel(server);
    p.drawText(expiry, Qt::AlignLeft | Qt::AlignVCenter, label);
    p.setFont(font(14, true));
    p.setPen(expired ? kExpiredOrange : ThemeHelper::secondaryColor());
    p.drawText(expiry.adjusted(QFontMetrics(font(14)).horizontalAdvance(label), 0, 0, 0),
               Qt::AlignLeft | Qt::AlignVCenter, expiryDays(server));
}

void ServerCard::paintPowerButton(QPainter& p, const QRect& box, TintedIcon* icon, Control id,
                                  const QColor& color, bool enabled, bool hovered) {
    const QColor shade = enabled ? color : kDisabledGrey;
    const QRectF frame = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    if (enabled && hovered) {
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(frame, 4, 4);
    }
    p.setPen(QPen(shade, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 4, 4);
    const QColor glyph = enabled && hovered ? ThemeHelper::textColor() : shade;
    const QRectF target(box.left() + 4, box.top() + 4, 16, 16);
    if (icon)
        icon->paint(p, target, glyph);
    else if (id == Restart)
        AccountIcons::paint(p, target, AccountIcon::Refresh, glyph);
}

void ServerCard::paintRight(QPainter& p, const QRect& rect, const CloudServer& server,
                            const CardState& state) {
    if (m_play.isNull()) {
        m_play.setIcon(gameIcon(QStringLiteral("play")));
        m_stop.setIcon(cloudServerIcon(QStringLiteral("stop_square")));
        m_power.setIcon(cloudServerIcon(QStringLiteral("power")));
        m_chip.setIcon(cloudServerIcon(QStringLiteral("chip")));
        m_memory.setIcon(cloudServerIcon(QStringLiteral("memory_card")));
        m_storage.setIcon(cloudServerIcon(QStringLiteral("storage_box")));
    }
    const QColor status = server.getDisplayStatusColor();
    const QRect badge = badgeRect(server, rect);
    p.setPen(QPen(status, 1));
    p.setBrush(ThemeHelper::withOpacity(status, 0.2));
    p.drawRoundedRect(QRectF(badge).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setFont(font(12, true));
    p.setPen(status);
    p.drawText(badge, Qt::AlignCenter, shown(server.getDisplayStatusTitle()));

    const auto hovered = [&state](Control id) { return state.hoveredButton == id; };
    paintPowerButton(p, powerRect(rect, 2), &m_play, Start, kStartGreen, isEnabled(server, Start),
                     hovered(Start));
    paintPowerButton(p, powerRect(rect, 1), nullptr, Restart, ThemeHelper::primaryColor(),
                     isEnabled(server, Restart), hovered(Restart));
    if (isStopping(server))
        paintPowerButton(p, powerRect(rect, 0), &m_power, ForceStop, kForceRed, isEnabled(server, ForceStop),
                         hovered(ForceStop));
    else
        paintPowerButton(p, powerRect(rect, 0), &m_stop, Stop, ThemeHelper::errorColor(),
                         isEnabled(server, Stop), hovered(Stop));

    const QColor text = ThemeHelper::textColor();
    p.setFont(font(12));
    const struct {
        TintedIcon* icon;
        QString use;
        QString limit;
    } rows[] = {{&m_chip, cpuUse(server), cpuLimit(server)},
                {&m_memory, memoryUse(server), memoryLimit(server)},
                {&m_storage, diskUse(server), diskLimit(server)}};
    for (int i = 0; i < 3; ++i) {
        const QRect row = resourceRow(rect, i);
        rows[i].icon->paint(p, QRectF(row.left(), row.center().y() - 6.5, kRowIcon, kRowIcon), text);
        p.setPen(text);
        const int useLeft = row.left() + kRowIcon + kRowIconGap;
        p.drawText(QRect(useLeft, row.top(), kCell, row.height()), Qt::AlignRight | Qt::AlignVCenter,
                   rows[i].use);
        p.drawText(QRect(useLeft + kCell, row.top(), kSlash, row.height()), Qt::AlignCenter,
                   QStringLiteral("/"));
        p.drawText(QRect(useLeft + kCell + kSlash, row.top(), kCell, row.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, rows[i].limit);
    }
}

} // namespace orvo
