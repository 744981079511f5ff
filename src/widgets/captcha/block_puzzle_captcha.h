#pragma once

#include "foundation/guard.h"
#include "widgets/captcha/captcha_timings.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>
#include <optional>

namespace orvo {

class CaptchaApi;

// The slider captcha: the user drags the knob until the piece fills the gap of the picture; the
// backend checks the position and, when it accepts it, the captcha hands its token to the caller
// (once) and closes. Closed unsolved, it hands over nothing. The token is a secret of the SMS
// request: it is never printed and never leaves this widget except through the callback.
//
// Fixed geometry in logical pixels: a 420 wide card, a 60 high header, the 400 × 200 picture,
// the 400 × 45 track with its knob of 45, a footer with the refresh button.
class BlockPuzzleCaptcha : public QWidget {
    Q_OBJECT
public:
    using SuccessCallback = std::function<void(const QString& token)>;
    enum class KnobIcon { Arrow, Check, Cross };

    // Starts loading the first puzzle at once. Timings come from the context's CaptchaTimings
    // when one is registered.
    BlockPuzzleCaptcha(CaptchaApi& api, SuccessCallback onSuccess, QWidget* parent = nullptr);
    ~BlockPuzzleCaptcha() override;

    QSize sizeHint() const override;

    // A new puzzle: resets the slider, the result line and the knob (the refresh button).
    void loadCaptcha();
    // Closes without a result (the close button).
    void dismiss();
    // From now on nothing reaches the callback (the dialog is being closed from outside).
    void markClosed() { m_closed = true; }
    bool isClosed() const;

    // --- state, for the tests and the gallery ---
    double sliderX() const { return m_sliderX; }
    double pieceX() const { return m_pieceX; }
    bool isChecking() const { return m_checking; }
    bool isCheckPending() const { return m_checkTimer.isActive(); }
    bool isSuccess() const { return m_success; }
    bool resultLineShown() const { return m_resultShown; }
    bool resultLineGreen() const { return m_resultShown && m_resultGreen; }
    qreal resultProgress() const { return m_resultProgress; }
    bool hasBackground() const { return !m_background.isNull(); }
    bool hasPiece() const { return !m_piece.isNull(); }
    bool hasToken() const { return !m_token.isEmpty(); }
    QColor knobColor() const;
    KnobIcon knobIcon() const;
    // In widget coordinates.
    static QRectF imageRect();
    static QRectF trackRect();
    QRectF knobRect() const;
    // The fill from the track's left end to the knob's centre.
    QRectF fillRect() const;
    bool fillRightRounded() const;
    static QRectF closeButtonRect();
    static QRectF refreshButtonRect();

signals:
    // The captcha wants to close and is not hosted in a modal layer (a plain window).
    void closeRequested(const QVariant& result);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QCoro::Task<> runLoad(std::uint64_t ticket);
    QCoro::Task<> checkCaptcha(QString token, double pieceX, std::uint64_t ticket);
    void startPendingCheck();
    void checkSuccess(const QString& token);
    void checkFail();
    void startResultRun(bool success);
    void resultRunFinished();
    void finishWith(const QVariant& result);
    void setSliderX(double sliderX);
    void updateCursor(const QPointF& pos);
    void updateSpinner();
    bool dragBlocked() const { return m_checking || m_checkTimer.isActive(); }

    void paintHeader(QPainter& p) const;
    void paintImage(QPainter& p) const;
    void paintSlider(QPainter& p) const;
    void paintFooter(QPainter& p) const;

    CaptchaApi& m_api;
    SuccessCallback m_onSuccess;
    CaptchaTimings m_timings;
    Generation m_loads;

    QString m_token;
    QImage m_background;
    QImage m_piece;
    double m_sliderX = 0.0;
    double m_pieceX = 0.0;
    bool m_dragging = false;
    double m_dragOffset = 0.0;

    bool m_checking = false;
    bool m_success = false;
    bool m_resultShown = false;
    bool m_resultGreen = false;
    qreal m_resultProgress = 0.0;
    bool m_resultGoingBack = false;
    QString m_solvedToken;

    QTimer m_checkTimer;
    QString m_pendingToken;
    double m_pendingPieceX = 0.0;
    QTimer m_holdTimer;
    QVariantAnimation m_result;
    QVariantAnimation m_spinner;
    qreal m_spinAngle = 0.0;

    bool m_closed = false;
    bool m_callbackDone = false;
    bool m_hoverClose = false;
    bool m_hoverRefresh = false;
};

// Opens the captcha as a modal dialog over `context`'s window; a tap outside closes it like its
// close button. `onSuccess` is called once with the token, only after the backend accepted a
// position; the dialog then closes itself. Closed unsolved, `onSuccess` is never called.
void showBlockPuzzleCaptcha(QWidget* context, BlockPuzzleCaptcha::SuccessCallback onSuccess);

// The same, awaited: the token once solved, nothing when the dialog was closed unsolved (or
// could not be opened).
QCoro::Task<std::optional<QString>> solveBlockPuzzleCaptcha(QWidget* context);

} // namespace orvo
