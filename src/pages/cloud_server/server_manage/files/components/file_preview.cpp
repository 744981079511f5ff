#include "pages/cloud_server/server_manage/files/components/file_preview.h"

#include "foundation/async.h"
#include "foundation/guard.h"
#include "pages/cloud_server/server_manage/files/components/file_tool_icons.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "widgets/cloud_server/dialog_cross_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/overlay/modal_options.h"
#include "widgets/overlay/overlay_host.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace t = file_dialog_texts;

namespace {

constexpr int kDialogInset = 16;
constexpr qreal kMaxShare = 0.8;
constexpr int kHeaderHeight = 56;
constexpr int kRingSize = 48;

// The body of the panel: the fitted picture, the ring while it loads (its arc the share received
// when the size is known, a turning spinner beside it otherwise), the failure, or the video's
// placeholder with its address.
class PreviewBody : public QWidget {
public:
    PreviewBody(const FilePreview& preview, QString address, QWidget* parent)
        : QWidget(parent), m_preview(preview), m_address(std::move(address)) {
        followTheme(this);
        m_spinner = new Spinner(kRingSize, 3, this);
        m_spinner->hide();
    }

    void refresh() {
        const bool turning = m_preview.state() == FilePreview::State::Loading && !m_preview.progress();
        m_spinner->setVisible(turning);
        m_spinner->move((width() - kRingSize) / 2, (height() - kRingSize) / 2);
        update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { refresh(); }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        switch (m_preview.state()) {
        case FilePreview::State::Shown: {
            const QImage& image = m_preview.image();
            const QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
            const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                               fitted);
            p.drawImage(target, image);
            break;
        }
        case FilePreview::State::Loading:
            if (const std::optional<double> share = m_preview.progress()) {
                const QRectF ring(QPointF((width() - kRingSize) / 2.0, (height() - kRingSize) / 2.0),
                                  QSizeF(kRingSize, kRingSize));
                p.setPen(QPen(ThemeHelper::progressBackgroundColor(), 3));
                p.drawEllipse(ring.adjusted(1.5, 1.5, -1.5, -1.5));
                p.setPen(QPen(ThemeHelper::primaryColor(), 3, Qt::SolidLine, Qt::RoundCap));
                p.drawArc(ring.adjusted(1.5, 1.5, -1.5, -1.5), 90 * 16, -int(*share * 360 * 16));
            }
            break;
        case FilePreview::State::Failed:
            paintMessage(p, QStringLiteral("file_error"), ThemeHelper::errorColor(), t::kImageFailed, {});
            break;
        case FilePreview::State::Video:
            paintMessage(p, QStringLiteral("file_video"), ThemeHelper::secondaryTextColor(), t::kVideoPreview,
                         m_address);
            break;
        }
    }

private:
    void paintMessage(QPainter& p, const QString& icon, const QColor& color, const QString& text,
                      const QString& detail) {
        const int top = height() / 2 - 48;
        p.drawPixmap(QPoint((width() - 48) / 2, top),
                     DialogIcon::tinted(fileToolIcon(icon), 48, color, devicePixelRatioF()));
        QFont f = font();
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(ThemeHelper::textColor());
        p.drawText(QRect(0, top + 56, width(), 22), Qt::AlignHCenter | Qt::AlignVCenter, text);
        if (detail.isEmpty())
            return;
        f.setPixelSize(12);
        p.setFont(f);
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(QRect(16, top + 82, width() - 32, 40),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, detail);
    }

    const FilePreview& m_preview;
    QString m_address;
    Spinner* m_spinner = nullptr;
};

} // namespace

FilePreview::FilePreview(const QString& name, FileType type, const QString& address, QWidget* parent)
    : DialogCard(12, parent), m_state(type == FileType::video ? State::Video : State::Loading) {
    setObjectName(QStringLiteral("FilePreview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 8, 16);
    layout->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new DialogIcon(
        fileToolIcon(type == FileType::video ? QStringLiteral("file_video") : QStringLiteral("file_image")),
        20, &ThemeHelper::primaryColor, this));
    auto* title = new ThemedLabel(QString(), &ThemeHelper::textColor, 15, this, QFont::Bold);
    title->setObjectName(QStringLiteral("title"));
    title->setTextFormat(Qt::PlainText);
    title->setText(title->fontMetrics().elidedText(name, Qt::ElideRight, 600));
    title->setToolTip(QString());
    header->addWidget(title, 1);
    auto* close = new DialogCrossButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QAbstractButton::clicked, this, [this] { closeWith(); });
    header->addWidget(close);
    layout->addLayout(header);
    auto* body = new PreviewBody(*this, address, this);
    m_body = body;
    layout->addWidget(m_body, 1);
    if (type == FileType::image)
        fireAndForget(load(address), t::kImageFailed);
}

FilePreview* FilePreview::show(QWidget* context, const QString& name, FileType type, const QString& address) {
    if (type != FileType::image && type != FileType::video)
        return nullptr;
    OverlayHost* host = hostFor(context, name);
    if (!host)
        return nullptr;
    auto* preview = new FilePreview(name, type, address);
    ModalOptions options;
    options.placeCard = [](const QRect& area, const QSize&) {
        const QRect inner = area.adjusted(kDialogInset, kDialogInset, -kDialogInset, -kDialogInset);
        const QSize size(qMin(inner.width(), int(area.width() * kMaxShare)),
                         qMin(inner.height(), int(area.height() * kMaxShare)));
        return QRect(inner.center() - QPoint(size.width() / 2, size.height() / 2), size);
    };
    host->openModal(preview, options);
    return preview;
}

std::optional<double> FilePreview::progress() const {
    if (m_expected <= 0)
        return std::nullopt;
    return qBound(0.0, double(m_received) / double(m_expected), 1.0);
}

QSize FilePreview::sizeHint() const {
    return {640, 480 + kHeaderHeight};
}

void FilePreview::setState(State state) {
    m_state = state;
    static_cast<PreviewBody*>(m_body)->refresh();
    emit stateChanged(state);
}

QCoro::Task<> FilePreview::load(QString address) {
    // Only an http or https address is fetched, with a plain GET and no token; the loader's byte
    // cap and decoded-size limit hold.
    const ImageSource source = ImageSource::web(address);
    ImageLoader& loader = ImageLoader::instance();
    connect(&loader, &ImageLoader::progress, this,
            [this, text = source.text()](const QString& from, qint64 got, qint64 of) {
                if (from != text || m_state != State::Loading)
                    return;
                m_received = got;
                m_expected = of;
                static_cast<PreviewBody*>(m_body)->refresh();
            });
    static_cast<PreviewBody*>(m_body)->refresh();
    Guard<FilePreview> self(this);
    QImage image;
    try {
        QCoro::Task<QImage> loading = loader.load(source);
        image = co_await std::move(loading);
    } catch (...) {
        if (self)
            setState(State::Failed);
        throw;
    }
    if (!self)
        co_return;
    m_image = std::move(image);
    setState(State::Shown);
}

} // namespace orvo
