#include "pages/cloud_server/server_list/server_status_tooltip.h"

#include "models/cloud_server/cloud_server_colors.h"
#include "models/cloud_server/texts.h"
#include "pages/cloud_server/server_list/texts.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/divider_line.h"
#include "widgets/form/theme_watch.h"

#include <QBoxLayout>
#include <QPainter>

namespace orvo {

namespace c = cloud_server_colors;
namespace st = cloud_server_texts;

namespace {

// A state's name as a chip: bold 11 in the state's colour, on that colour at 20 %.
class StatusChip : public QWidget {
public:
    StatusChip(QString text, QColor color, QWidget* parent)
        : QWidget(parent), m_text(std::move(text)), m_color(color) {
        m_font.setPixelSize(11);
        m_font.setBold(true);
        const QFontMetrics metrics(m_font);
        setFixedSize(metrics.horizontalAdvance(m_text) + 12, metrics.height() + 6);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_color, 1));
        p.setBrush(ThemeHelper::withOpacity(m_color, 0.2));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.setFont(m_font);
        p.setPen(m_color);
        p.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QColor m_color;
    QFont m_font;
};

struct StatusRow {
    QString name;
    QRgb color;
    QString explanation;
};

} // namespace

ServerStatusTooltip::ServerStatusTooltip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ServerStatusTooltip"));
    setMinimumWidth(280);
    setMaximumWidth(340);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 14);
    column->setSpacing(0);
    column->addWidget(new ThemedLabel(
        server_list_texts::kStatusHeading, [] { return ThemeHelper::textColor(); }, 13, this, QFont::Bold));
    column->addSpacing(8);
    column->addWidget(new DividerLine(Qt::Horizontal, this));

    const StatusRow rows[] = {
        {st::kRunning, c::kRunningGreen,
         QStringLiteral("服务器正常运行中，只有在本状态时游戏才可以正常连接")},
        {st::kStopped, c::kStoppedRed, QStringLiteral("服务器已停止运行")},
        {st::kStopping, c::kStoppedRed,
         QStringLiteral("服务器正在停止中，停止中的服务器可能正在保存存档，强行停止可能会回档")},
        {st::kStarting, c::kStartingYellow,
         QStringLiteral("服务器正在启动中，启动时长和服务器配置、游戏包大小有关，请耐心等待")},
        {st::kInstalling, c::kInstallingOrange,
         QStringLiteral("服务器正在安装游戏服务端，安装时长和服务器配置、游戏包大小有关，请耐心等待")},
        {st::kRestoring, c::kStartingYellow, QStringLiteral("服务器正在恢复备份数据")},
        {st::kExpired, c::kStoppedRed, QStringLiteral("服务器已过期，需要续费")},
        {st::kConnecting, c::kUnknownGrey, QStringLiteral("欧沃客户端正在与您的服务器建立连接")},
        {QStringLiteral("无法连接，我们正在修复中"), c::kStoppedRed,
         QStringLiteral("服务器停机维护，黑客攻击，或者服务器故障会出现此状态，请联系我们客服人员处理")},
    };
    const int last = int(std::size(rows)) - 1;
    for (int i = 0; i <= last; ++i) {
        column->addSpacing(i == 0 ? 12 : 18);
        auto* chip = new StatusChip(rows[i].name, c::color(rows[i].color), this);
        auto* explanation = new ThemedLabel(
            rows[i].explanation, [] { return ThemeHelper::textColor(); }, 12, this);
        explanation->setWordWrap(true);
        if (i == last) { // the long explanation goes under its chip
            column->addWidget(chip, 0, Qt::AlignLeft);
            column->addSpacing(6);
            column->addWidget(explanation);
        } else {
            auto* line = new QHBoxLayout;
            line->setSpacing(8);
            line->addWidget(chip, 0, Qt::AlignTop);
            line->addWidget(explanation, 1);
            column->addLayout(line);
        }
    }
    followTheme(this);
}

} // namespace orvo
