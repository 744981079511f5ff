#include "widgets/overlay/overlay_host.h"

#include "app/app_context.h"
#include "theme/theme_provider.h"
#include "widgets/overlay/live_pointers.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_access.h"
#include "widgets/overlay/theme_fade.h"

#include <QApplication>
#include <QChildEvent>
#include <QTimer>
#include <stdexcept>

namespace orvo {

namespace {
constexpr std::chrono::milliseconds kThemeFade{200};
}

OverlayHost::OverlayHost(QWidget* parent) : QWidget(parent) {
    if (!parent)
        throw std::invalid_argument("OverlayHost needs the widget it covers");
    setObjectName(QStringLiteral("OverlayHost"));
    setFocusPolicy(Qt::NoFocus);
    m_toastLayer = new QWidget(this);
    m_toastLayer->setObjectName(QStringLiteral("OverlayToastLayer"));
    m_toastLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_toastLayer->installEventFilter(this);
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    connect(qApp, &QApplication::focusChanged, this, &OverlayHost::focusChanged);
    if (AppContext::hasCurrent()) {
        if (auto* theme = AppContext::current().find<ThemeProvider>())
            connect(theme, &ThemeProvider::aboutToChange, this, &OverlayHost::startThemeFade);
    }
    updateInputRegion();
    show();
    raise();
}

OverlayHost::~OverlayHost() {
    m_destroying = true;
}

OverlayHost* OverlayHost::current() {
    if (!AppContext::hasCurrent())
        return nullptr;
    auto* access = AppContext::current().find<OverlayAccess>();
    return access ? access->host() : nullptr;
}

OverlayHost* OverlayHost::of(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* self = qobject_cast<OverlayHost*>(const_cast<QWidget*>(w)))
            return self;
        if (auto* host = w->findChild<OverlayHost*>(QString(), Qt::FindDirectChildrenOnly))
            return host;
    }
    return widget ? widget->window()->findChild<OverlayHost*>() : nullptr;
}

void OverlayHost::registerIn(AppContext& context) {
    context.provide<OverlayAccess>(std::make_unique<OverlayAccess>(this));
}

ModalLayer* OverlayHost::openModal(QWidget* card, ModalOptions options) {
    if (!m_animationsEnabled) {
        options.openDuration = std::chrono::milliseconds(0);
        options.closeDuration = std::chrono::milliseconds(0);
    }
    if (!topModal()) {
        QWidget* focused = QApplication::focusWidget();
        m_focusBefore =
            focused && isInside(focused, window()) && !isInside(focused, this) ? focused : nullptr;
    }
    auto* layer = new ModalLayer(card, std::move(options), this);
    layer->setGeometry(rect());
    const QList<QWidget*> above = popups();
    layer->stackUnder(above.isEmpty() ? m_toastLayer : above.first());
    m_layers.append(layer);
    connect(layer, &ModalLayer::closed, this, [this, layer] { layerClosed(layer); });
    updateInputRegion();
    layer->open();
    return layer;
}

QCoro::Task<QVariant> OverlayHost::showModal(QWidget* card, ModalOptions options) {
    ModalLayer* layer = openModal(card, std::move(options));
    // Only the awaited result is touched after the suspension: host and layer may be gone.
    co_return co_await layer->result();
}

bool OverlayHost::closeModal(QWidget* card, const QVariant& result) {
    for (const auto& layer : m_layers) {
        if (layer && layer->card() == card && !layer->isClosing()) {
            layer->closeWith(result);
            return true;
        }
    }
    return false;
}

bool OverlayHost::closeEnclosingModal(QWidget* inside, const QVariant& result) {
    for (QWidget* w = inside; w; w = w->parentWidget()) {
        if (auto* layer = qobject_cast<ModalLayer*>(w)) {
            if (layer->isClosing())
                return false;
            layer->closeWith(result);
            return true;
        }
    }
    return false;
}

QList<ModalLayer*> OverlayHost::modalLayers() const {
    return livePointers(m_layers);
}

ModalLayer* OverlayHost::topModal() const {
    for (auto it = m_layers.crbegin(); it != m_layers.crend(); ++it)
        if (*it && !(*it)->isClosing())
            return it->data();
    return nullptr;
}

void OverlayHost::layerClosed(ModalLayer* layer) {
    m_layers.removeAll(QPointer<ModalLayer>(layer));
    m_layers.removeAll(QPointer<ModalLayer>());
    layer->deleteLater();
    updateInputRegion();
    if (ModalLayer* top = topModal())
        top->focusCard();
    else if (m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
}

void OverlayHost::addPopup(QWidget* popup) {
    if (!popup)
        return;
    popup->setParent(this);
    popup->stackUnder(m_toastLayer);
    popup->installEventFilter(this);
    m_popups.removeAll(QPointer<QWidget>(popup));
    m_popups.append(popup);
    popup->show();
    updateInputRegion();
}

void OverlayHost::removePopup(QWidget* popup) {
    if (!popup || !m_popups.removeAll(QPointer<QWidget>(popup)))
        return;
    popup->removeEventFilter(this);
    popup->hide();
    popup->deleteLater();
    updateInputRegion();
}

QList<QWidget*> OverlayHost::popups() const {
    return livePointers(m_popups);
}

bool OverlayHost::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == parent()) {
        if (type == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (type == QEvent::ChildAdded && !m_restackQueued) {
            // Widgets added to the parent later (the routed page) must stay beneath.
            m_restackQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_restackQueued = false;
                restack();
            });
        }
    } else if (watched == m_toastLayer) {
        if (type == QEvent::ChildAdded)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        else if (type == QEvent::ChildRemoved)
            updateInputRegion();
    } else if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
               type == QEvent::Hide) {
        // A popup or a toast moved: the part of the host that takes input follows.
        updateInputRegion();
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayHost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_toastLayer->setGeometry(rect());
    for (ModalLayer* layer : modalLayers())
        layer->setGeometry(rect());
    updateInputRegion();
}

void OverlayHost::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->removed() && !m_destroying)
        updateInputRegion();
}

void OverlayHost::restack() {
    raise();
    if (m_fade)
        m_fade->raise();
}

void OverlayHost::updateInputRegion() {
    if (m_destroying || !m_toastLayer)
        return;
    const bool modal = !modalLayers().isEmpty();
    QRegion region;
    if (!modal) {
        for (QWidget* popup : popups())
            if (popup->isVisible() && !popup->testAttribute(Qt::WA_TransparentForMouseEvents))
                region += popup->geometry();
    }
    if (modal || region.isEmpty()) {
        // A modal layer takes every press; with nothing but toasts the host takes none.
        if (!m_inputRegion.isEmpty())
            clearMask();
        m_inputRegion = QRegion();
        setAttribute(Qt::WA_TransparentForMouseEvents, !modal);
        return;
    }
    // Only popups take input; the mask also clips painting, so hints that take no input (tooltips)
    // and toasts stay inside it.
    for (QWidget* popup : popups())
        if (popup->isVisible() && popup->testAttribute(Qt::WA_TransparentForMouseEvents))
            region += popup->geometry();
    for (QObject* child : m_toastLayer->children()) {
        auto* toast = qobject_cast<QWidget*>(child);
        if (toast && toast->isVisible())
            region += toast->geometry().translated(m_toastLayer->pos());
    }
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (region != m_inputRegion) {
        m_inputRegion = region;
        setMask(region);
    }
}

void OverlayHost::focusChanged(QWidget*, QWidget* now) {
    ModalLayer* top = topModal();
    if (!now || !top || now->window() != window())
        return;
    if (isInside(now, top))
        return;
    for (QWidget* popup : popups())
        if (isInside(now, popup))
            return;
    // Keyboard focus stays inside the top modal layer.
    if (top->isOpen())
        top->focusCard();
    else
        top->setFocus(Qt::PopupFocusReason);
}

bool OverlayHost::isInside(const QWidget* widget, const QWidget* root) const {
    return widget && root && (widget == root || root->isAncestorOf(widget));
}

void OverlayHost::startThemeFade() {
    QWidget* over = parentWidget();
    if (!m_animationsEnabled || !over || !over->isVisible())
        return;
    QPointer<QWidget> previous = m_fade;
    m_fade = new ThemeFade(over, kThemeFade); // snapshots the window, earlier fade included
    delete previous.data();
}

} // namespace orvo
