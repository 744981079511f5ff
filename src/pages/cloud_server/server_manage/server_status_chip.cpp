#include "pages/cloud_server/server_manage/server_status_chip.h"

#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_list/server_status_tooltip.h"

#include <QPainter>

namespace orvo {

namespace {

class ChipFace : public QWidget {
public:
    ChipFace() { setAttribute(Qt::WA_TransparentForMouseEvents); }

    void set(const QString& title, const QColor& color) {
        m_title = title;
        m_color = color;
        updateGeometry();
        update();
    }
    QString title() const { return m_title; }
    QColor color() const { return m_color; }

    QSize sizeHint() const override { return {QFontMetrics(face()).horizontalAdvance(m_title) + 16, 22}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor tint = m_color;
        tint.setAlphaF(0.1f);
        p.setPen(QPen(m_color, 1));
        p.setBrush(tint);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.setFont(face());
        p.drawText(rect(), Qt::AlignCenter, m_title);
    }

private:
    QFont face() const {
        QFont f = font();
        f.setPixelSize(11);
        return f;
    }

    QString m_title;
    QColor m_color;
};

} // namespace

ServerStatusChip::ServerStatusChip(PopupDirection direction, QPoint offset, QWidget* parent)
    : PopupOverlay(new ChipFace, {}, parent) {
    setObjectName(QStringLiteral("ServerStatusChip"));
    PopupOverlayOptions options;
    options.direction = direction;
    options.offset = offset;
    options.hoverMode = true;
    options.closeOnOutsideTap = false;
    setOptions(options);
    setPanelBuilder([](std::function<void()>) { return new ServerStatusTooltip; });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ServerStatusChip::setServer(const CloudServer& server) {
    static_cast<ChipFace*>(child())->set(server.getDisplayStatusTitle(), server.getDisplayStatusColor());
}

QString ServerStatusChip::title() const {
    return static_cast<ChipFace*>(child())->title();
}

QColor ServerStatusChip::color() const {
    return static_cast<ChipFace*>(child())->color();
}

} // namespace orvo
