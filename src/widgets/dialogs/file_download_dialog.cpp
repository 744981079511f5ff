#include "widgets/dialogs/file_download_dialog.h"

#include "app/app_context.h"
#include "foundation/clock.h"
#include "services/platform/cancel_token.h"
#include "services/platform/platform_service.h"
#include "services/platform/texts.h"
#include "theme/theme_helper.h"
#include "utils/file_size_formatter.h"
#include "utils/translations.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace orvo {

namespace t = dialog_texts;

namespace {

constexpr int kContentWidth = 400;
const QColor kQuestionOrange(0xFF, 0x98, 0x00);

// A thin bar: the track in the divider colour, the done part in the primary colour.
class ProgressBar : public QWidget {
public:
    explicit ProgressBar(const qreal& progress, QWidget* parent) : QWidget(parent), m_progress(progress) {
        setFixedHeight(4);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QRectF track(rect());
        p.setBrush(ThemeHelper::dividerColor());
        p.drawRoundedRect(track, 2, 2);
        const qreal done = qBound<qreal>(0.0, m_progress, 1.0);
        if (done > 0) {
            p.setBrush(ThemeHelper::primaryColor());
            p.drawRoundedRect(QRectF(0, 0, track.width() * done, track.height()), 2, 2);
        }
    }

private:
    const qreal& m_progress;
};

// Tells the dialog when the platform service has let go of the download's callbacks: after
// that no callback can come, so a download that reported nothing ended without starting (the
// user dismissed the save picker).
struct ReleaseNotice {
    std::function<void()> notify;
    ~ReleaseNotice() {
        if (notify)
            notify();
    }
};

} // namespace

FileDownloadDialog::FileDownloadDialog(QString fileName, QString url, PlatformService& platform,
                                       FileDownloadTimings timings, QWidget* parent)
    : DialogCard(12, parent), m_fileName(std::move(fileName)), m_url(std::move(url)), m_platform(platform),
      m_clock(AppContext::current().clock()), m_timings(timings), m_cancel(std::make_shared<CancelToken>()) {
    setObjectName(QStringLiteral("FileDownloadDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(new DialogIcon(
        DialogIcon::downloadIcon(), 24, [] { return ThemeHelper::primaryColor(); }, this));
    auto* heading = new ThemedLabel(
        t::kDownloadTitle, [] { return ThemeHelper::textColor(); }, 18, this, QFont::DemiBold);
    heading->setObjectName(QStringLiteral("title"));
    titleRow->addWidget(heading, 1);
    auto* close = new DialogButton(
        DialogIcon::closeIcon(), 20, [] { return ThemeHelper::textColor(); }, this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &FileDownloadDialog::requestClose);
    titleRow->addWidget(close);
    layout->addLayout(titleRow);
    layout->addSpacing(20);

    auto* name = new ThemedLabel(
        QString(), [] { return ThemeHelper::textColor(); }, 14, this);
    name->setObjectName(QStringLiteral("fileName"));
    name->setFixedWidth(kContentWidth);
    // A long name is shortened in the middle, so its extension stays visible.
    name->setText(name->fontMetrics().elidedText(t::kFileName + m_fileName, Qt::ElideMiddle, kContentWidth));
    name->setToolTip(m_fileName);
    layout->addWidget(name);
    layout->addSpacing(16);
    m_statusLabel = new ThemedLabel(
        QString(), [] { return ThemeHelper::secondaryTextColor(); }, 14, this);
    m_statusLabel->setObjectName(QStringLiteral("status"));
    m_statusLabel->setFixedWidth(kContentWidth);
    m_statusLabel->setWordWrap(true);
    layout->addWidget(m_statusLabel);
    layout->addSpacing(8);
    m_bar = new ProgressBar(m_progress, this);
    m_bar->setFixedWidth(kContentWidth);
    layout->addWidget(m_bar);
    layout->addSpacing(20);

    auto* actions = new QHBoxLayout;
    actions->addStretch();
    auto* cancel = new DialogButton(DialogButton::Kind::Text, Translations::t(t::kCancel), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, &FileDownloadDialog::requestClose);
    actions->addWidget(cancel);
    layout->addLayout(actions);

    m_tick.setInterval(m_timings.tick);
    connect(&m_tick, &QTimer::timeout, this, &FileDownloadDialog::tick);

    m_downloading = true;
    m_status = t::kPreparing;
    refresh();
    // On the next turn, so the dialog is on screen before the save picker opens.
    QTimer::singleShot(0, this, &FileDownloadDialog::startDownload);
}

FileDownloadDialog::~FileDownloadDialog() {
    m_tick.stop();
    if (m_downloading)
        m_cancel->cancel();
}

FileDownloadDialog* FileDownloadDialog::open(QWidget* context, const QString& fileName, const QString& url,
                                             FileDownloadTimings timings) {
    OverlayHost* host = hostFor(context, fileName);
    if (!host)
        return nullptr;
    auto* dialog = new FileDownloadDialog(fileName, url, PlatformService::instance(), timings);
    ModalOptions options;
    options.barrierDismissible = false;
    host->openModal(dialog, options);
    return dialog;
}

QCoro::Task<> FileDownloadDialog::show(QWidget* context, QString fileName, QString url) {
    FileDownloadDialog* dialog = open(context, fileName, url);
    if (!dialog)
        co_return;
    co_await dialog->layer()->result();
}

void FileDownloadDialog::startDownload() {
    if (!isStillShown()) {
        m_downloading = false;
        return;
    }
    m_progress = 0.0;
    m_received = 0;
    m_total = 0;
    m_speed = 0.0;
    m_lastSampleTime = QDateTime();
    m_lastSampleBytes = 0;
    m_tick.start();

    QPointer<FileDownloadDialog> self(this);
    auto notice = std::make_shared<ReleaseNotice>();
    notice->notify = [self] {
        // Out of the platform's own clean-up, on the next turn.
        if (self)
            QMetaObject::invokeMethod(
                self.data(), [self] { self->downloadReleased(); }, Qt::QueuedConnection);
    };
    DownloadRequest request;
    request.url = QUrl(m_url);
    request.suggestedName = m_fileName;
    request.cancel = m_cancel;
    request.onProgress = [self, notice](qint64 received, qint64 total) {
        if (self)
            self->onProgress(received, total);
    };
    request.onDone = [self, notice] {
        if (self)
            self->onDone();
    };
    request.onError = [self, notice](const QString& error) {
        if (self)
            self->onError(error);
    };
    notice.reset(); // only the callbacks hold it now
    m_platform.downloadFile(std::move(request));
}

void FileDownloadDialog::onProgress(qint64 received, qint64 total) {
    // Stored only; the tick draws it.
    if (total == -1)
        return;
    m_received = received;
    m_total = total;
}

void FileDownloadDialog::onDone() {
    m_ended = true;
    m_downloading = false;
    if (!isStillShown())
        return;
    m_tick.stop();
    m_status = t::kDownloadDone;
    m_progress = 1.0;
    refresh();
    ToastManager::showSuccess(t::kDownloadDoneToast);
    QTimer::singleShot(m_timings.closeAfterDone, this, &FileDownloadDialog::safeCloseDialog);
}

void FileDownloadDialog::onError(const QString& error) {
    m_ended = true;
    m_downloading = false;
    m_tick.stop();
    if (!isStillShown())
        return;
    if (m_cancelRequested || error == platform_texts::downloadCancelled) {
        m_status = t::kDownloadCancelled;
        refresh();
        safeCloseDialog();
        return;
    }
    m_status = t::kDownloadFailed + error;
    refresh();
    QTimer::singleShot(m_timings.closeAfterFailure, this, &FileDownloadDialog::safeCloseDialog);
}

void FileDownloadDialog::downloadReleased() {
    // Ended without a word: the save picker was dismissed. The dialog stays as it is, and
    // closing it needs no confirmation now.
    if (!m_ended)
        m_downloading = false;
}

void FileDownloadDialog::tick() {
    if (!isStillShown()) {
        m_tick.stop();
        return;
    }
    if (m_total <= 0)
        return;
    calculateDownloadSpeed();
    m_progress = double(m_received) / double(m_total);
    m_status = formatProgress();
    refresh();
}

void FileDownloadDialog::calculateDownloadSpeed() {
    const QDateTime now = m_clock.now();
    if (m_lastSampleTime.isValid()) {
        const qint64 elapsed = m_lastSampleTime.msecsTo(now);
        if (elapsed >= 1)
            m_speed = double(m_received - m_lastSampleBytes) / double(elapsed) * 1000.0 / 1024.0;
    }
    m_lastSampleTime = now;
    m_lastSampleBytes = m_received;
}

QString FileDownloadDialog::formatProgress() const {
    if (m_total < 1)
        return m_status;
    return t::kDownloading + FileSizeFormatter::formatBytes(m_received) + t::kSizeSeparator +
           FileSizeFormatter::formatBytes(m_total) + t::kSpeedSeparator + formatSpeed(m_speed);
}

QString FileDownloadDialog::formatSpeed(double kbPerSecond) {
    return FileSizeFormatter::formatBytes(qRound64(kbPerSecond * 1024.0)) + t::kPerSecond;
}

void FileDownloadDialog::requestClose() {
    if (m_closed)
        return;
    if (!m_downloading) {
        safeCloseDialog();
        return;
    }
    if (m_confirmation && m_confirmation->isOpen())
        return;
    ConfirmDialogOptions options;
    options.icon = DialogIcon::questionIcon();
    options.iconColor = kQuestionOrange;
    QPointer<FileDownloadDialog> self(this);
    options.onConfirm = [self] {
        if (!self)
            return;
        self->m_cancelRequested = true;
        self->m_cancel->cancel();
        self->safeCloseDialog();
    };
    m_confirmation =
        ConfirmDialog::open(this, t::kConfirmCancelTitle, t::kConfirmCancelMessage, std::move(options));
}

void FileDownloadDialog::keyPressEvent(QKeyEvent* event) {
    // A back request is never taken as it is: it goes the way of the close button.
    if (event->key() == Qt::Key_Escape) {
        requestClose();
        event->accept();
        return;
    }
    DialogCard::keyPressEvent(event);
}

void FileDownloadDialog::safeCloseDialog() {
    if (!isStillShown())
        return;
    m_closed = true;
    m_tick.stop();
    // Removes this dialog's own layer, also from beneath an open confirmation, which stays.
    closeWith();
}

bool FileDownloadDialog::isStillShown() const {
    return !m_closed && isOpen();
}

void FileDownloadDialog::refresh() {
    m_statusLabel->setText(m_status);
    m_bar->update();
}

} // namespace orvo
