#include "widgets/captcha/block_puzzle_captcha.h"

#include "api/captcha/captcha_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "models/captcha/block_puzzle_captcha_data.h"
#include "models/captcha/captcha_check_result.h"
#include "models/captcha/captcha_point.h"
#include "models/captcha/captcha_slider.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/captcha/captcha_colors.h"
#include "widgets/captcha/texts.h"
#include "widgets/form/theme_watch.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/remote_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <memory>

namespace orvo {

namespace {

constexpr int kCardWidth = 420;
constexpr int kCardHeight = 390;
constexpr qreal kCardRadius = 12;
constexpr qreal kHeaderHeight = 60;
constexpr qreal kMargin = 10;
constexpr qreal kImageTop = kHeaderHeight + kMargin;
constexpr qreal kTrackTop = kImageTop + CaptchaSlider::imageHeight + 15;
constexpr qreal kFooterTop = kTrackTop + CaptchaSlider::trackHeight + 5;
constexpr qreal kFooterHeight = 40;
constexpr qreal kButtonSize = 32;
constexpr qreal kKnobIconSize = 24;
constexpr qreal kResultLineHeight = 2;
constexpr qreal kFillHeight = 44;
constexpr qreal kFillRadius = 22;

QColor fixed(QRgb rgba) {
    return QColor::fromRgba(rgba);
}

QFont captchaFont(int pixelSize) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixelSize);
    return f;
}

QImage decoded(const std::optional<QByteArray>& bytes) {
    if (!bytes)
        return {};
    return QImage::fromData(*bytes);
}

} // namespace

BlockPuzzleCaptcha::BlockPuzzleCaptcha(CaptchaApi& api, SuccessCallback onSuccess, QWidget* parent)
    : QWidget(parent), m_api(api), m_onSuccess(std::move(onSuccess)) {
    if (AppContext::hasCurrent())
        if (auto* timings = AppContext::current().find<CaptchaTimings>())
            m_timings = *timings;
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kCardWidth, kCardHeight);

    m_checkTimer.setSingleShot(true);
    connect(&m_checkTimer, &QTimer::timeout, this, &BlockPuzzleCaptcha::startPendingCheck);
    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, [this] {
        // Back from wherever the forward run stands, at the same rate.
        m_resultGoingBack = true;
        m_result.setDirection(QAbstractAnimation::Backward);
        if (m_result.state() != QAbstractAnimation::Running)
            m_result.start();
    });

    m_result.setStartValue(0.0);
    m_result.setEndValue(1.0);
    m_result.setEasingCurve(QEasingCurve::InOutCubic);
    m_result.setDuration(int(m_timings.resultRun.count()));
    connect(&m_result, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_resultProgress = v.toReal();
        update();
    });
    connect(&m_result, &QVariantAnimation::finished, this, [this] {
        if (m_resultGoingBack)
            resultRunFinished();
    });

    m_spinner.setStartValue(0.0);
    m_spinner.setEndValue(360.0);
    m_spinner.setDuration(1000);
    m_spinner.setLoopCount(-1);
    connect(&m_spinner, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_spinAngle = v.toReal();
        update(imageRect().toAlignedRect());
    });

    followTheme(this);

    loadCaptcha();
}

BlockPuzzleCaptcha::~BlockPuzzleCaptcha() {
    m_closed = true;
}

QSize BlockPuzzleCaptcha::sizeHint() const {
    return {kCardWidth, kCardHeight};
}

bool BlockPuzzleCaptcha::isClosed() const {
    return m_closed;
}

// ---- loading ---------------------------------------------------------------------------------

void BlockPuzzleCaptcha::loadCaptcha() {
    m_checking = false;
    m_success = false;
    m_resultShown = false;
    m_resultGoingBack = false;
    m_result.stop();
    m_resultProgress = 0.0;
    m_holdTimer.stop();
    m_checkTimer.stop();
    m_dragging = false;
    m_dragOffset = 0.0;
    m_sliderX = 0.0;
    m_pieceX = 0.0;
    m_background = QImage();
    m_piece = QImage();
    m_token.clear();
    updateSpinner();
    update();
    fireAndForget(runLoad(m_loads.next()), QStringLiteral("加载验证码失败"));
}

QCoro::Task<> BlockPuzzleCaptcha::runLoad(std::uint64_t ticket) {
    QPointer<BlockPuzzleCaptcha> self(this);
    std::optional<BlockPuzzleCaptchaData> data;
    try {
        data = co_await m_api.getBlockPuzzleCaptcha();
    } catch (const std::exception& e) {
        // An API failure has shown its toast; a malformed answer only gets this line. Neither
        // message holds the token.
        diag(QStringLiteral("加载验证码失败: ") + QString::fromUtf8(e.what()));
    }
    if (!self || !m_loads.isCurrent(ticket) || !data)
        co_return;
    m_token = data->token;
    m_background = decoded(data->backgroundImage());
    m_piece = decoded(data->pieceImage());
    updateSpinner();
    update();
}

// ---- dragging --------------------------------------------------------------------------------

void BlockPuzzleCaptcha::setSliderX(double sliderX) {
    m_sliderX = CaptchaSlider::clampSliderX(sliderX);
    m_pieceX = CaptchaSlider::pieceXForSlider(m_sliderX);
    update();
}

void BlockPuzzleCaptcha::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPointF pos = event->position();
    if (closeButtonRect().contains(pos)) {
        dismiss();
        return;
    }
    if (refreshButtonRect().contains(pos)) {
        loadCaptcha();
        return;
    }
    if (knobRect().contains(pos) && !dragBlocked()) {
        m_dragging = true;
        m_dragOffset = (pos.x() - trackRect().left()) - m_sliderX;
    }
    event->accept();
}

void BlockPuzzleCaptcha::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    if (m_dragging && !dragBlocked())
        setSliderX(CaptchaSlider::sliderXForDrag(pos.x() - trackRect().left(), m_dragOffset));
    updateCursor(pos);
    event->accept();
}

void BlockPuzzleCaptcha::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_dragging)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    if (dragBlocked())
        return;
    // The position and token of this moment go out after the short pause; no drag starts
    // meanwhile, so one release sends one check.
    m_pendingToken = m_token;
    m_pendingPieceX = m_pieceX;
    m_checkTimer.start(m_timings.checkDelay);
    event->accept();
}

void BlockPuzzleCaptcha::leaveEvent(QEvent* event) {
    m_hoverClose = m_hoverRefresh = false;
    update();
    QWidget::leaveEvent(event);
}

void BlockPuzzleCaptcha::updateCursor(const QPointF& pos) {
    const bool overClose = closeButtonRect().contains(pos);
    const bool overRefresh = refreshButtonRect().contains(pos);
    if (overClose != m_hoverClose || overRefresh != m_hoverRefresh) {
        m_hoverClose = overClose;
        m_hoverRefresh = overRefresh;
        update();
    }
    const bool hand = overClose || overRefresh || knobRect().contains(pos) || m_dragging;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ---- checking --------------------------------------------------------------------------------

void BlockPuzzleCaptcha::startPendingCheck() {
    fireAndForget(checkCaptcha(m_pendingToken, m_pendingPieceX, m_loads.current()),
                  QStringLiteral("验证码校验失败"));
}

QCoro::Task<> BlockPuzzleCaptcha::checkCaptcha(QString token, double pieceX, std::uint64_t ticket) {
    QPointer<BlockPuzzleCaptcha> self(this);
    m_checking = true;
    update();
    bool accepted = false;
    try {
        const CaptchaPoint point{pieceX, CaptchaSlider::pointY};
        const Json body = co_await m_api.checkBlockPuzzleCaptcha(point, token);
        accepted = CaptchaCheckResult::accepted(body);
    } catch (const std::exception& e) {
        diag(QStringLiteral("验证码校验失败: ") + QString::fromUtf8(e.what()));
    }
    // Closed meanwhile, or a new puzzle was asked for: this answer belongs to nobody.
    if (!self || m_closed || !m_loads.isCurrent(ticket))
        co_return;
    if (accepted)
        checkSuccess(token);
    else
        checkFail();
}

void BlockPuzzleCaptcha::checkSuccess(const QString& token) {
    m_success = true;
    m_solvedToken = token;
    startResultRun(true);
}

void BlockPuzzleCaptcha::checkFail() {
    m_success = false;
    startResultRun(false);
}

void BlockPuzzleCaptcha::startResultRun(bool success) {
    m_resultShown = true;
    m_resultGreen = success;
    m_resultGoingBack = false;
    m_result.stop();
    m_result.setDirection(QAbstractAnimation::Forward);
    m_result.start();
    m_holdTimer.start(m_timings.resultHold);
    update();
}

void BlockPuzzleCaptcha::resultRunFinished() {
    m_resultShown = false;
    m_resultGoingBack = false;
    update();
    if (!m_success) {
        loadCaptcha();
        return;
    }
    if (m_closed || m_callbackDone)
        return;
    m_callbackDone = true;
    const QString token = std::exchange(m_solvedToken, QString());
    QPointer<BlockPuzzleCaptcha> self(this);
    // The caller's work is not waited for.
    if (m_onSuccess)
        m_onSuccess(token);
    if (self)
        finishWith(token);
}

void BlockPuzzleCaptcha::dismiss() {
    finishWith(QVariant());
}

void BlockPuzzleCaptcha::finishWith(const QVariant& result) {
    if (m_closed)
        return;
    m_closed = true;
    m_checkTimer.stop();
    m_holdTimer.stop();
    if (!OverlayHost::closeEnclosingModal(this, result))
        emit closeRequested(result);
}

// ---- look ------------------------------------------------------------------------------------

QColor BlockPuzzleCaptcha::knobColor() const {
    if (m_checking)
        return fixed(m_success ? captcha_colors::kSuccess : captcha_colors::kFailure);
    if (m_pieceX > 0)
        return ThemeHelper::secondaryColor();
    return Qt::white;
}

BlockPuzzleCaptcha::KnobIcon BlockPuzzleCaptcha::knobIcon() const {
    if (m_checking)
        return m_success ? KnobIcon::Check : KnobIcon::Cross;
    return KnobIcon::Arrow;
}

QRectF BlockPuzzleCaptcha::imageRect() {
    return {kMargin, kImageTop, CaptchaSlider::imageWidth, CaptchaSlider::imageHeight};
}

QRectF BlockPuzzleCaptcha::trackRect() {
    return {kMargin, kTrackTop, CaptchaSlider::trackWidth, CaptchaSlider::trackHeight};
}

QRectF BlockPuzzleCaptcha::knobRect() const {
    const QRectF track = trackRect();
    return {track.left() + m_sliderX, track.top(), CaptchaSlider::knobSize, CaptchaSlider::knobSize};
}

QRectF BlockPuzzleCaptcha::fillRect() const {
    const QRectF track = trackRect();
    const qreal top = track.top() + (track.height() - kFillHeight) / 2;
    return {track.left(), top, CaptchaSlider::fillWidth(m_sliderX), kFillHeight};
}

bool BlockPuzzleCaptcha::fillRightRounded() const {
    return CaptchaSlider::fillRightRounded(m_sliderX);
}

QRectF BlockPuzzleCaptcha::closeButtonRect() {
    return {kCardWidth - 16 - kButtonSize, (kHeaderHeight - kButtonSize) / 2, kButtonSize, kButtonSize};
}

QRectF BlockPuzzleCaptcha::refreshButtonRect() {
    return {kCardWidth - kMargin - kButtonSize, kFooterTop + (kFooterHeight - kButtonSize) / 2, kButtonSize,
            kButtonSize};
}

void BlockPuzzleCaptcha::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateSpinner();
}

void BlockPuzzleCaptcha::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    updateSpinner();
}

void BlockPuzzleCaptcha::updateSpinner() {
    const bool spin = isVisible() && m_background.isNull();
    if (spin && m_spinner.state() != QAbstractAnimation::Running)
        m_spinner.start();
    else if (!spin)
        m_spinner.stop();
}

void BlockPuzzleCaptcha::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    p.setBrush(fixed(captcha_colors::kCard));
    p.drawRoundedRect(QRectF(rect()), kCardRadius, kCardRadius);
    paintHeader(p);
    paintImage(p);
    paintSlider(p);
    paintFooter(p);
}

void BlockPuzzleCaptcha::paintHeader(QPainter& p) const {
    QPainterPath header;
    header.addRoundedRect(QRectF(0, 0, kCardWidth, kHeaderHeight + kCardRadius), kCardRadius, kCardRadius);
    QPainterPath below;
    below.addRect(QRectF(0, kHeaderHeight, kCardWidth, kCardRadius));
    p.fillPath(header.subtracted(below), ThemeHelper::primaryColor());

    p.setPen(Qt::white);
    p.setFont(captchaFont(15));
    p.drawText(QRectF(20, 0, kCardWidth - 80, kHeaderHeight), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromUtf8(captcha_texts::kTitle));
    const QRectF close = closeButtonRect();
    if (m_hoverClose) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 0x30));
        p.drawEllipse(close);
    }
    AccountIcons::paint(p, close.adjusted(6, 6, -6, -6), AccountIcon::Close, Qt::white);
}

void BlockPuzzleCaptcha::paintImage(QPainter& p) const {
    const QRectF area = imageRect();
    p.save();
    p.setClipRect(area);
    p.fillRect(area, fixed(captcha_colors::kImageGround));
    if (m_background.isNull()) {
        // Loading ring with its text under it.
        const QRectF ring(area.center().x() - 14, area.center().y() - 26, 28, 28);
        QPen pen(ThemeHelper::primaryColor(), 3);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawArc(ring, int(-m_spinAngle * 16), 270 * 16);
        p.setPen(fixed(captcha_colors::kMutedText));
        p.setFont(captchaFont(13));
        p.drawText(QRectF(area.left(), ring.bottom() + 8, area.width(), 20), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf8(captcha_texts::kLoading));
    } else {
        RemotePicture::paintCover(p, m_background, area);
    }
    if (!m_piece.isNull()) {
        const QRectF box(area.left() + m_pieceX, area.top(), CaptchaSlider::pieceWidth,
                         CaptchaSlider::imageHeight);
        RemotePicture::paintContain(p, m_piece, box);
    }
    if (m_resultShown) {
        const QColor line = fixed(m_resultGreen ? captcha_colors::kSuccess : captcha_colors::kFailure);
        p.fillRect(
            QRectF(area.left(), area.top(), m_resultProgress * CaptchaSlider::imageWidth, kResultLineHeight),
            line);
    }
    p.restore();
}

void BlockPuzzleCaptcha::paintSlider(QPainter& p) const {
    const QRectF track = trackRect();
    const qreal radius = track.height() / 2;
    p.setPen(QPen(fixed(captcha_colors::kTrackBorder), 1));
    p.setBrush(fixed(captcha_colors::kTrack));
    p.drawRoundedRect(track.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    // The fill: left corners always rounded, right ones only near the end of the run.
    const QRectF fill = fillRect();
    QPainterPath fillPath;
    if (fillRightRounded()) {
        fillPath.addRoundedRect(fill, kFillRadius, kFillRadius);
    } else {
        QPainterPath rounded;
        rounded.addRoundedRect(
            QRectF(fill.left(), fill.top(), qMin(fill.width(), 2 * kFillRadius), fill.height()), kFillRadius,
            kFillRadius);
        QPainterPath square;
        square.addRect(QRectF(fill.left() + kFillRadius, fill.top(), qMax(0.0, fill.width() - kFillRadius),
                              fill.height()));
        fillPath = rounded.united(square);
    }
    p.setPen(Qt::NoPen);
    p.fillPath(fillPath, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.35));

    // The knob: a circle with a white border and a white icon; a soft shadow under it.
    const QRectF knob = knobRect();
    p.setBrush(fixed(captcha_colors::kKnobShadow));
    p.drawEllipse(knob.translated(0, 1.5));
    p.setBrush(knobColor());
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(knob.adjusted(1, 1, -1, -1));
    AccountIcon icon = AccountIcon::ArrowRight;
    if (knobIcon() == KnobIcon::Check)
        icon = AccountIcon::Check;
    else if (knobIcon() == KnobIcon::Cross)
        icon = AccountIcon::Close;
    // A white arrow would vanish on the white knob at rest: it then takes the primary colour.
    const QColor iconColor =
        knobColor() == QColor(Qt::white) ? ThemeHelper::primaryColor() : QColor(Qt::white);
    const QRectF iconRect(knob.center().x() - kKnobIconSize / 2, knob.center().y() - kKnobIconSize / 2,
                          kKnobIconSize, kKnobIconSize);
    AccountIcons::paint(p, iconRect, icon, iconColor);
}

void BlockPuzzleCaptcha::paintFooter(QPainter& p) const {
    const QRectF refresh = refreshButtonRect();
    if (m_hoverRefresh) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.12));
        p.drawEllipse(refresh);
    }
    AccountIcons::paint(p, refresh.adjusted(5, 5, -5, -5), AccountIcon::Refresh, ThemeHelper::primaryColor());
}

// ---- opening ---------------------------------------------------------------------------------

namespace {

struct Opened {
    OverlayHost* host = nullptr;
    BlockPuzzleCaptcha* card = nullptr;
};

Opened openCaptcha(QWidget* context, BlockPuzzleCaptcha::SuccessCallback onSuccess) {
    OverlayHost* host = context ? OverlayHost::of(context) : nullptr;
    if (!host)
        host = OverlayHost::current();
    if (!host) {
        diag(QString::fromUtf8(captcha_texts::kNoOverlay));
        return {};
    }
    return {host, new BlockPuzzleCaptcha(CaptchaApi::instance(), std::move(onSuccess))};
}

// A tap outside closes the dialog like its close button; from then on no answer reaches the caller.
ModalOptions dismissOptions(BlockPuzzleCaptcha* card) {
    QPointer<BlockPuzzleCaptcha> guard(card);
    ModalOptions options;
    options.barrierDismissible = true;
    options.onDismiss = [guard] {
        if (guard)
            guard->markClosed();
    };
    return options;
}

} // namespace

void showBlockPuzzleCaptcha(QWidget* context, BlockPuzzleCaptcha::SuccessCallback onSuccess) {
    const Opened opened = openCaptcha(context, std::move(onSuccess));
    if (opened.host)
        opened.host->openModal(opened.card, dismissOptions(opened.card));
}

QCoro::Task<std::optional<QString>> solveBlockPuzzleCaptcha(QWidget* context) {
    const Opened opened = openCaptcha(context, {});
    if (!opened.host)
        co_return std::nullopt;
    const ModalOptions options = dismissOptions(opened.card);
    const QVariant result = co_await opened.host->showModal(opened.card, options);
    if (!result.isValid() || result.toString().isEmpty())
        co_return std::nullopt;
    co_return result.toString();
}

} // namespace orvo
