#pragma once

#include "widgets/overlay/modal_options.h"

#include <QCoro/QCoroTask>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QVariantAnimation>
#include <QWidget>
#include <memory>

namespace orvo {

namespace detail {
struct ModalCompletion;
}

// One modal dialog layer: a barrier over the whole overlay and the caller's card on it. Opens
// with a fade and a scale from 80 %, closes with a fade. Owns the card.
class ModalLayer : public QWidget {
    Q_OBJECT
public:
    ModalLayer(QWidget* card, ModalOptions options, QWidget* parent);
    ~ModalLayer() override;

    QWidget* card() const { return m_card; }
    const ModalOptions& options() const { return m_options; }
    // Closing has started (the fade runs) or is done.
    bool isClosing() const { return m_state == State::Closing || m_state == State::Closed; }
    bool isOpen() const { return m_state == State::Open; }

    void open();
    // Closes with a result; a second close is ignored.
    void closeWith(const QVariant& result);
    // A close by the barrier or Esc: nothing unless the barrier is dismissible.
    bool dismiss();

    // Completes with the result once the layer has closed (null if it is destroyed unclosed).
    QCoro::Task<QVariant> result();

    // Focuses the card's first focusable widget, else the layer itself.
    void focusCard();

signals:
    // After the closing fade; the host deletes the layer next.
    void closed(const QVariant& result);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    enum class State { Idle, Opening, Open, Closing, Closed };
    void placeCard();
    void snapshotCard();
    void finishOpen();
    void finishClose();

    QPointer<QWidget> m_card;
    ModalOptions m_options;
    State m_state = State::Idle;
    QVariantAnimation m_animation;
    qreal m_progress = 0.0; // 0 hidden .. 1 shown
    QPixmap m_snapshot;     // the card, drawn in its place while it fades and scales
    QVariant m_result;
    bool m_barrierPressed = false;
    std::shared_ptr<detail::ModalCompletion> m_completion;
};

} // namespace orvo
