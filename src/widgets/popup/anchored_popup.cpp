#include "widgets/popup/anchored_popup.h"

#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/anchor_tracker.h"
#include "widgets/popup/overlay_for.h"
#include "widgets/popup/popup_panel.h"
#include "widgets/popup/texts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <utility>

namespace orvo {

namespace {

// Transparent, over the whole overlay, beneath the panel: takes every pointer event, so a tap
// outside the panel reaches nothing below; a press released on it counts as a tap.
class OutsideTapBarrier : public QWidget {
public:
    OutsideTapBarrier(std::function<void()> onTap) : m_onTap(std::move(onTap)) {
        setObjectName(QStringLiteral("PopupBarrier"));
        setAccessibleName(popup_texts::kBarrierLabel);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        m_pressed = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (std::exchange(m_pressed, false) && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        m_pressed = true;
        event->accept();
    }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    std::function<void()> m_onTap;
    bool m_pressed = false;
};

} // namespace

AnchoredPopup::AnchoredPopup(QWidget* anchor, QObject* parent)
    : QObject(parent), m_anchor(anchor), m_tracker(new AnchorTracker(anchor, this)) {
    connect(m_tracker, &AnchorTracker::moved, this, &AnchoredPopup::reposition);
}

AnchoredPopup::~AnchoredPopup() {
    // The owner may be half destroyed already: it hears nothing more.
    blockSignals(true);
    close();
}

bool AnchoredPopup::open(QWidget* content, Placer placer, Options options) {
    close();
    m_host = m_anchor ? overlayFor(m_anchor) : nullptr;
    if (!m_host) {
        if (content && options.contentHome) {
            content->hide();
            content->setParent(options.contentHome);
        } else {
            delete content;
        }
        return false;
    }
    m_placer = std::move(placer);
    m_options = options;
    m_host->installEventFilter(this);
    if (m_options.closeOnOutsideTap) {
        auto* barrier = new OutsideTapBarrier([this] { emit outsideTapped(); });
        barrier->setGeometry(m_host->rect());
        m_host->addPopup(barrier);
        m_barrier = barrier;
    }
    auto* panel = new PopupPanel(content);
    m_panel = panel;
    m_panelGone = connect(panel, &QObject::destroyed, this, [this] {
        // The overlay went away with the panel in it.
        if (m_barrier)
            m_barrier->deleteLater();
        forget();
        emit closed();
    });
    connect(panel, &PopupPanel::contentResized, this, &AnchoredPopup::reposition);
    connect(panel, &PopupPanel::shadowTapped, this, [this] {
        if (m_barrier)
            emit outsideTapped();
    });
    m_host->addPopup(panel);
    reposition();
    return true;
}

void AnchoredPopup::close() {
    if (!m_panel && !m_barrier)
        return;
    disconnect(m_panelGone);
    PopupPanel* panel = m_panel;
    QWidget* barrier = m_barrier;
    OverlayHost* host = m_host;
    forget();
    if (panel && m_options.contentHome)
        panel->takeContent(m_options.contentHome);
    if (host) {
        host->removePopup(panel);
        host->removePopup(barrier);
    } else {
        delete panel;
        delete barrier;
    }
    emit closed();
}

void AnchoredPopup::forget() {
    if (m_host)
        m_host->removeEventFilter(this);
    m_panel = nullptr;
    m_barrier = nullptr;
}

bool AnchoredPopup::isOpen() const {
    return !m_panel.isNull();
}

PopupPanel* AnchoredPopup::panel() const {
    return m_panel;
}

QWidget* AnchoredPopup::barrier() const {
    return m_barrier;
}

QWidget* AnchoredPopup::anchor() const {
    return m_anchor;
}

void AnchoredPopup::reposition() {
    if (!m_panel || !m_host)
        return;
    const bool onScreen = m_tracker->anchorOnScreen();
    if (m_barrier) {
        m_barrier->setGeometry(m_host->rect());
        m_barrier->setVisible(onScreen);
    }
    if (!onScreen) {
        m_panel->hide();
        return;
    }
    const QRect anchor = m_tracker->anchorRectIn(m_host);
    const QSize size = m_panel->boxSizeHint(m_options.width);
    m_panel->setBoxGeometry(m_placer ? m_placer(anchor, size, m_host->rect())
                                     : QRect(anchor.bottomLeft(), size));
    m_panel->show();
}

bool AnchoredPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && event->type() == QEvent::Resize)
        reposition();
    return QObject::eventFilter(watched, event);
}

} // namespace orvo
