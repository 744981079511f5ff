#include "widgets/dialogs/qr_code_view.h"

#include "utils/image_loader.h"
#include "utils/image_source.h"

#include <QPainter>
#include <qrencode.h>

namespace orvo {

namespace {

QCoro::Task<> loadInto(Guard<QrCodeView> guard, ImageSource source) {
    QImage logo;
    try {
        QCoro::Task<QImage> load = ImageLoader::instance().load(
            std::move(source), QSize(QrCodeView::kLogoSide, QrCodeView::kLogoSide) * 2);
        logo = co_await std::move(load);
    } catch (const std::exception&) {
        co_return; // no logo: the code stays as it is
    }
    if (guard)
        guard.get()->setLogo(logo);
}

} // namespace

QrCodeView::QrCodeView(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSide, kSide);
}

bool QrCodeView::setText(const QString& text, bool roomForLogo) {
    m_dark.clear();
    m_modules = 0;
    const QByteArray bytes = text.toUtf8();
    if (!bytes.isEmpty()) {
        QRcode* code = QRcode_encodeString(bytes.constData(), 0, roomForLogo ? QR_ECLEVEL_H : QR_ECLEVEL_L,
                                           QR_MODE_8, 1);
        if (code) {
            m_modules = code->width;
            m_dark.resize(qsizetype(code->width) * code->width);
            for (qsizetype i = 0; i < m_dark.size(); ++i)
                m_dark[i] = char(code->data[i] & 1);
            QRcode_free(code);
        }
    }
    render();
    return hasCode();
}

void QrCodeView::setLogo(const QImage& logo) {
    m_logo = logo;
    render();
}

void QrCodeView::loadLogo(const QString& address) {
    m_logoLoads.invalidate();
    setLogo({});
    const ImageSource source = ImageSource::web(address);
    if (source.isValid())
        loadInto(Guard<QrCodeView>(this, m_logoLoads), source);
}

void QrCodeView::render() {
    if (!hasCode()) {
        m_image = QImage();
        update();
        return;
    }
    // Whole pixels per module; a symbol wider than the room gets one pixel each and the image grows.
    const int module = std::max(1, (kSide - 2 * kMargin) / m_modules);
    const int side = std::max(kSide, m_modules * module + 2 * kMargin);
    m_image = QImage(side, side, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    QPainter p(&m_image);
    const int origin = (side - m_modules * module) / 2;
    for (int y = 0; y < m_modules; ++y)
        for (int x = 0; x < m_modules; ++x)
            if (m_dark[qsizetype(y) * m_modules + x])
                p.fillRect(origin + x * module, origin + y * module, module, module, Qt::black);
    if (!m_logo.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const int at = (side - kLogoSide) / 2;
        p.drawImage(QRect(at, at, kLogoSide, kLogoSide), m_logo);
    }
    p.end();
    setFixedSize(m_image.size());
    update();
}

void QrCodeView::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

} // namespace orvo
