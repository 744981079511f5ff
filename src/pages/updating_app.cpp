#include "pages/updating_app.h"

#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/guard.h"
#include "pages/updating_app_download.h"
#include "pages/updating_app_style.h"
#include "pages/updating_app_texts.h"
#include "theme/app_theme.h"
#include "utils/file_size_formatter.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/safe_text_browser.h"
#include "widgets/overlay/overlay_host.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWindow>
#include <cmath>

// Resources of a static library are registered by hand; outside any namespace, as Qt requires.
static void registerUpdatingResources() {
    Q_INIT_RESOURCE(tray);
}

namespace orvo {

namespace {

namespace texts = updating_texts;
namespace style = updating_style;

constexpr int kLogoSize = 104;
constexpr int kFloat = 8;                              // pixels up and down
constexpr std::chrono::milliseconds kFloatCycle{4000}; // 2 s each way
constexpr int kBarWidth = 260;
constexpr int kBarHeight = 7;
constexpr std::chrono::milliseconds kBarAnimation{200};
constexpr int kNotesWidth = 650;
constexpr int kNotesHeight = 240;
constexpr int kCloseSize = 38;
constexpr int kCloseMargin = 16;
constexpr int kVersionBottom = 24;
const QString kLogoFile = QStringLiteral(":/tray/app_icon.svg");

QFont fontOf(int pixelSize, QFont::Weight weight = QFont::Normal) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}

QLabel* makeLabel(QWidget* parent, int pixelSize, QFont::Weight weight, const QColor& color) {
    auto* label = new QLabel(parent);
    label->setFont(fontOf(pixelSize, weight));
    label->setTextFormat(Qt::PlainText); // versions and texts from the backend are never markup
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QString rgba(const QColor& c) {
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF());
}

// The logo on its glow, floating up and down.
class FloatingLogo final : public QWidget {
public:
    explicit FloatingLogo(QWidget* parent) : QWidget(parent) {
        setFixedSize(kLogoSize + 72, kLogoSize + 2 * kFloat + 40);
        QSvgRenderer renderer(kLogoFile);
        m_logo = QPixmap(kLogoSize * 2, kLogoSize * 2);
        m_logo.fill(Qt::transparent);
        QPainter p(&m_logo);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath circle;
        circle.addEllipse(QRectF(0, 0, kLogoSize * 2, kLogoSize * 2));
        p.setClipPath(circle);
        renderer.render(&p, QRectF(0, 0, kLogoSize * 2, kLogoSize * 2));
        p.end();
        m_logo.setDevicePixelRatio(2.0);

        m_float.setStartValue(0.0);
        m_float.setEndValue(1.0);
        m_float.setDuration(static_cast<int>(kFloatCycle.count()));
        m_float.setLoopCount(-1);
        connect(&m_float, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            // A cosine runs from the top to the bottom and back, easing in and out each way.
            m_offset = -kFloat * std::cos(2.0 * M_PI * v.toReal());
            update();
        });
        m_float.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(width() / 2.0, height() / 2.0 + m_offset);
        QRadialGradient glow(centre, kLogoSize * 0.85);
        glow.setColorAt(0.55, style::kGlowInner);
        glow.setColorAt(1.0, style::kGlowOuter);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, kLogoSize * 0.85, kLogoSize * 0.85);
        p.drawPixmap(QPointF(centre.x() - kLogoSize / 2.0, centre.y() - kLogoSize / 2.0), m_logo);
    }

private:
    QPixmap m_logo;
    QVariantAnimation m_float;
    qreal m_offset = 0.0;
};

// The bar whose filled part follows the progress over 200 ms.
class ProgressBar final : public QWidget {
public:
    explicit ProgressBar(QWidget* parent) : QWidget(parent) {
        setFixedSize(kBarWidth, kBarHeight);
        m_animation.setDuration(static_cast<int>(kBarAnimation.count()));
        m_animation.setEasingCurve(QEasingCurve::OutCubic);
        connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_shown = v.toReal();
            update();
        });
    }
    void setFraction(qreal fraction) {
        fraction = std::clamp(fraction, 0.0, 1.0);
        if (qFuzzyCompare(fraction + 1.0, m_target + 1.0))
            return;
        m_target = fraction;
        m_animation.stop();
        m_animation.setStartValue(m_shown);
        m_animation.setEndValue(fraction);
        m_animation.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const qreal radius = height() / 2.0;
        p.setBrush(style::kTrack);
        p.drawRoundedRect(QRectF(rect()), radius, radius);
        const qreal filled = m_shown * width();
        if (filled <= 0)
            return;
        QLinearGradient fill(0, 0, width(), 0);
        fill.setColorAt(0, style::kFillStart);
        fill.setColorAt(1, style::kFillEnd);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0, 0, filled, height()), radius, radius);
    }

private:
    QVariantAnimation m_animation;
    qreal m_shown = 0.0;
    qreal m_target = 0.0;
};

// The round close button, red under the pointer.
class CloseButton final : public QAbstractButton {
public:
    explicit CloseButton(QWidget* parent) : QAbstractButton(parent) {
        setFixedSize(kCloseSize, kCloseSize);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(underMouse() ? style::kCloseHover : style::kCloseBackground);
        p.drawEllipse(QRectF(rect()));
        p.setPen(QPen(style::kCloseIcon, 2, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = QRectF(rect()).center();
        const qreal arm = 6.0;
        p.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
        p.drawLine(c + QPointF(arm, -arm), c + QPointF(-arm, arm));
    }
};

// Release notes from the backend: rich text that loads nothing, neither remote nor local, and
// follows no link by itself; only an explicit click on an http or https link opens it.
SafeTextBrowser* releaseNotesView(QWidget* parent, const QString& html) {
    auto* view = new SafeTextBrowser(parent);
    view->setReadOnly(true);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFixedSize(kNotesWidth, kNotesHeight);
    view->setFont(fontOf(16));
    view->document()->setDocumentMargin(0);
    view->setStyleSheet(
        QStringLiteral("QTextBrowser { color: %1; background: %2; border: 1px solid %3; border-radius: 8px; "
                       "padding: 12px; }"
                       "QScrollBar:vertical { background: transparent; width: 8px; margin: 4px 2px; }"
                       "QScrollBar::handle:vertical { background: %4; border-radius: 3px; min-height: 24px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: %5; "
                       "border-radius: 3px; }")
            .arg(style::kText.name(), rgba(style::kNotesBackground), rgba(style::kNotesBorder),
                 rgba(style::kScrollHandle), rgba(style::kTrack)));
    view->setSafeHtml(html, QStringLiteral("body { color: %1; font-size: 16px; margin: 0; } a { color: %2; }")
                                .arg(style::kText.name(), style::kFillEnd.name()));
    return view;
}

// The questions of the update screen: "确定" and, when asked for, "取消"; a click outside
// closes them without an answer.
ConfirmDialogOptions questionOptions(bool showCancel) {
    ConfirmDialogOptions options;
    options.showCancel = showCancel;
    return options;
}

} // namespace

UpdatingPage::UpdatingPage(UpdateStatus status, std::optional<VersionCheckResult> result,
                           UpdatingAppEnvironment environment, QWidget* parent)
    : QWidget(parent), m_status(status), m_result(std::move(result)), m_env(std::move(environment)) {
    registerUpdatingResources();
    setObjectName(QStringLiteral("UpdatingPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(40, 48, 40, 64);
    column->setSpacing(0);
    column->addStretch(1);

    m_logo = new FloatingLogo(this);
    column->addWidget(m_logo, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    auto* name = makeLabel(this, 32, QFont::Bold, style::kText);
    name->setText(texts::kProductName);
    column->addWidget(name, 0, Qt::AlignHCenter);
    column->addSpacing(20);

    if (m_status == UpdateStatus::Checking) {
        m_statusLabel = makeLabel(this, 16, QFont::Normal, style::kSecondaryText);
        m_statusLabel->setText(texts::kChecking);
        column->addWidget(m_statusLabel, 0, Qt::AlignHCenter);
    } else {
        buildUpdating();
    }
    column->addStretch(1);

    m_version = makeLabel(this, 13, QFont::Normal, style::kSecondaryText);
    m_version->setText(versionText());
    m_close = new CloseButton(this);
    m_close->setToolTip(texts::kCloseTitle);
    connect(m_close, &QAbstractButton::clicked, this,
            [this] { fireAndForget(askClose(), texts::kCloseTitle); });
    placeCorners();
}

UpdatingPage::~UpdatingPage() = default;

void UpdatingPage::buildUpdating() {
    auto* column = static_cast<QVBoxLayout*>(layout());
    const QString target = m_result && m_result->targetVersion ? *m_result->targetVersion : QString();
    m_heading = makeLabel(this, 18, QFont::Bold, style::kText);
    if (!target.isEmpty())
        m_heading->setText(texts::kHeadingPrefix + target + texts::kHeadingSuffix);
    m_heading->setVisible(!target.isEmpty());
    column->addWidget(m_heading, 0, Qt::AlignHCenter);
    column->addSpacing(12);

    m_notes = releaseNotesView(this, m_result && m_result->content ? *m_result->content : QString());
    column->addWidget(m_notes, 0, Qt::AlignHCenter);
    column->addSpacing(20);

    m_step = makeLabel(this, 14, QFont::Normal, style::kSecondaryText);
    column->addWidget(m_step, 0, Qt::AlignHCenter);
    column->addSpacing(12);

    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    row->addStretch(1);
    m_bar = new ProgressBar(this);
    row->addWidget(m_bar, 0, Qt::AlignVCenter);
    m_percent = makeLabel(this, 14, QFont::Medium, style::kText);
    m_percent->setMinimumWidth(44);
    m_percent->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_percent);
    row->addStretch(1);
    column->addLayout(row);
    column->addSpacing(8);
    m_speed = makeLabel(this, 13, QFont::Normal, style::kSecondaryText);
    column->addWidget(m_speed, 0, Qt::AlignHCenter);

    if (m_result && m_result->targetVersion) {
        m_download = new UpdatingAppDownload(m_env, this);
        connect(m_download, &UpdatingAppDownload::changed, this, &UpdatingPage::refresh);
        // Once the screen is up: the first frame shows the notes before the transfer begins.
        QTimer::singleShot(0, this,
                           [this] { fireAndForget(runDownload(), texts::kUpdateFailed.chopped(2)); });
    }
    refresh();
}

QCoro::Task<> UpdatingPage::runDownload() {
    QPointer<UpdatingPage> self(this);
    const QString target = *m_result->targetVersion;
    QString error;
    try {
        co_await m_download->run(target);
        co_return;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    diag(texts::kUpdateFailed + error);
    if (!self)
        co_return; // the screen is gone: the line above is all
    emit updateFailed(error);
    scheduleRetryQuestion(error);
}

void UpdatingPage::scheduleRetryQuestion(const QString& error) {
    // After the current frame, so the screen shows "--" behind the dialog.
    QTimer::singleShot(0, this, [this, error] { fireAndForget(askRetry(error), texts::kFailedTitle); });
}

QCoro::Task<> UpdatingPage::askRetry(QString error) {
    QPointer<UpdatingPage> self(this);
    const QString content = texts::kFailedContent + error;
    const ConfirmDialogOptions options = questionOptions(false);
    const bool retry = co_await ask(texts::kFailedTitle, content, options);
    if (!self || !retry)
        co_return;
    // The retry is a restart: the new process runs the gate again.
    if (!m_env.startDetached || !m_env.startDetached(m_env.ownExecutable, QStringList())) {
        diag(texts::kUpdateFailed + texts::kStartFailed + m_env.ownExecutable);
        co_return; // this window stays, so the client does not just vanish
    }
    if (m_env.closeWindow)
        m_env.closeWindow();
}

QCoro::Task<> UpdatingPage::askClose() {
    if (m_closeAsked)
        co_return;
    QPointer<UpdatingPage> self(this);
    bool close = false;
    {
        // Lowered however the question ends: a failed one never leaves the close button dead.
        const FlagScope<UpdatingPage> asking(this, &UpdatingPage::m_closeAsked);
        const ConfirmDialogOptions options = questionOptions(true);
        close = co_await ask(texts::kCloseTitle, texts::kCloseContent, options);
    }
    if (self && close && m_env.closeWindow)
        m_env.closeWindow();
}

QCoro::Task<bool> UpdatingPage::ask(QString title, QString content, ConfirmDialogOptions options) {
    if (m_env.ask)
        co_return co_await m_env.ask(this, std::move(title), std::move(content), std::move(options));
    co_return co_await ConfirmDialog::show(this, std::move(title), std::move(content), std::move(options));
}

void UpdatingPage::refresh() {
    if (m_step)
        m_step->setText(stepText());
    if (m_percent)
        m_percent->setText(percentText());
    if (m_speed)
        m_speed->setText(speedText());
    if (m_bar) {
        const std::optional<double> progress = m_download ? m_download->progress() : std::nullopt;
        static_cast<ProgressBar*>(m_bar)->setFraction(progress.value_or(0.0));
    }
}

QString UpdatingPage::statusText() const {
    return m_statusLabel ? m_statusLabel->text() : QString();
}

QString UpdatingPage::headingText() const {
    return m_heading && !m_heading->isHidden() ? m_heading->text() : QString();
}

QString UpdatingPage::stepText() const {
    if (m_status != UpdateStatus::Updating)
        return {};
    const UpdateSubStatus step = m_download ? m_download->subStatus() : UpdateSubStatus::Downloading;
    return step == UpdateSubStatus::Installing ? texts::kInstalling : texts::kDownloading;
}

QString UpdatingPage::percentText() const {
    return formatPercent(m_download ? m_download->progress() : std::nullopt);
}

QString UpdatingPage::speedText() const {
    return formatSpeed(m_download ? m_download->speed() : std::nullopt);
}

QString UpdatingPage::versionText() const {
    return texts::kCurrentVersion + (m_env.currentVersion.isEmpty() ? texts::kUnknown : m_env.currentVersion);
}

QString UpdatingPage::formatPercent(std::optional<double> progress) {
    if (!progress)
        return texts::kUnknown;
    return QString::number(std::lround(*progress * 100.0)) + QLatin1Char('%');
}

QString UpdatingPage::formatSpeed(std::optional<double> bytesPerSecond) {
    if (!bytesPerSecond)
        return texts::kUnknown;
    return FileSizeFormatter::formatBytes(static_cast<qint64>(*bytesPerSecond)) + texts::kPerSecond;
}

void UpdatingPage::placeCorners() {
    m_close->move(width() - kCloseMargin - kCloseSize, kCloseMargin);
    m_close->raise();
    m_version->adjustSize();
    m_version->move((width() - m_version->width()) / 2, height() - kVersionBottom - m_version->height());
}

void UpdatingPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCorners();
}

void UpdatingPage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && event->position().y() < kDragHeight) {
        if (QWindow* handle = window()->windowHandle())
            handle->startSystemMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void UpdatingPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, style::kBackgroundTop);
    background.setColorAt(1, style::kBackgroundBottom);
    p.fillRect(rect(), background);
    // Two soft lights in opposite corners.
    for (const auto& [centre, radius, colour] :
         {std::tuple{QPointF(width() * 0.15, height() * 0.2), height() * 0.5, style::kGlowInner},
          std::tuple{QPointF(width() * 0.85, height() * 0.85), height() * 0.45, style::kAccentGlow}}) {
        QRadialGradient glow(centre, radius);
        QColor soft = colour;
        soft.setAlphaF(colour.alphaF() * 0.5);
        glow.setColorAt(0, soft);
        glow.setColorAt(1, style::kGlowOuter);
        p.fillRect(rect(), glow);
    }
}

UpdatingApp::UpdatingApp(UpdateStatus status, std::optional<VersionCheckResult> result,
                         UpdatingAppEnvironment environment, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("UpdatingApp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_page = new UpdatingPage(status, std::move(result), std::move(environment), this);
    layout->addWidget(m_page);
    m_overlay = new OverlayHost(this);
}

UpdatingApp::~UpdatingApp() = default;

} // namespace orvo
