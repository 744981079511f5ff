#include "pages/cloud_server/server_manage/dashboard_backdrop.h"

#include "utils/image_loader.h"
#include "utils/image_source.h"
#include "widgets/cloud_server/console_icons.h"
#include "widgets/form/icon_glyph.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace orvo {

DashboardBackdrop::DashboardBackdrop(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DashboardBackdrop"));
    const auto repaint = [this] { update(); };
    connect(&ImageLoader::instance(), &ImageLoader::loaded, this, repaint);
    connect(&ImageLoader::instance(), &ImageLoader::failed, this, repaint);
}

void DashboardBackdrop::setPicture(const QString& address, bool shown) {
    if (address == m_picture && shown == m_shown)
        return;
    m_picture = address;
    m_shown = shown;
    update();
}

void DashboardBackdrop::paintEvent(QPaintEvent*) {
    if (!m_shown)
        return;
    QPainter p(this);
    if (!m_picture.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
        const QImage image = ImageLoader::instance().cachedOrLoad(ImageSource::web(m_picture), pixels,
                                                                  Qt::KeepAspectRatioByExpanding);
        if (!image.isNull())
            p.drawImage(QRectF(rect()), image);
    }
    p.fillRect(rect(), QColor(0, 0, 0, 179));
}

DashboardGameChip::DashboardGameChip(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 3, 10, 3);
    row->setSpacing(6);
    row->addWidget(new IconGlyph(
        consoleIcon(QStringLiteral("gamepad")), 14, [] { return QColor(Qt::white); }, this));
    m_label->setTextFormat(Qt::PlainText);
    QFont f = m_label->font();
    f.setPixelSize(12);
    m_label->setFont(f);
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    m_label->setPalette(pal);
    row->addWidget(m_label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DashboardGameChip::setText(const QString& text) {
    m_label->setText(text);
    setVisible(!text.isEmpty());
}

QString DashboardGameChip::text() const {
    return m_label->text();
}

void DashboardGameChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawRoundedRect(QRectF(rect()), 6, 6);
}

} // namespace orvo
