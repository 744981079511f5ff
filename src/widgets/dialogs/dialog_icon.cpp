#include "widgets/dialogs/dialog_icon.h"

#include <QPainter>

// Resources of a static library are registered by hand; outside any namespace, as Qt requires.
static void registerDialogResources() {
    Q_INIT_RESOURCE(dialogs);
}

namespace orvo {

namespace {

QIcon resourceIcon(const char* name) {
    static const bool registered = (registerDialogResources(), true);
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/dialogs/") + QLatin1String(name));
}

} // namespace

DialogIcon::DialogIcon(QIcon icon, int size, ColorSource color, QWidget* parent)
    : QWidget(parent), m_icon(std::move(icon)), m_size(size), m_color(std::move(color)) {
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DialogIcon::setIcon(QIcon icon) {
    m_icon = std::move(icon);
    update();
}

void DialogIcon::setColor(ColorSource color) {
    m_color = std::move(color);
    update();
}

QPixmap DialogIcon::tinted(const QIcon& icon, int size, const QColor& color, qreal devicePixelRatio) {
    const QPixmap source = icon.pixmap(QSize(size, size), devicePixelRatio);
    if (source.isNull())
        return source;
    QPixmap out(source.size());
    out.setDevicePixelRatio(source.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawPixmap(0, 0, source);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRectF(QPointF(0, 0), source.deviceIndependentSize()), color);
    return out;
}

QIcon DialogIcon::closeIcon() {
    return resourceIcon("close.svg");
}
QIcon DialogIcon::downloadIcon() {
    return resourceIcon("download.svg");
}
QIcon DialogIcon::errorIcon() {
    return resourceIcon("error.svg");
}
QIcon DialogIcon::questionIcon() {
    return resourceIcon("help.svg");
}

void DialogIcon::paintEvent(QPaintEvent*) {
    if (m_icon.isNull() || !m_color)
        return;
    QPainter p(this);
    const QPixmap pm = tinted(m_icon, m_size, m_color(), devicePixelRatioF());
    const QSizeF size = pm.deviceIndependentSize();
    p.drawPixmap(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), pm);
}

} // namespace orvo
