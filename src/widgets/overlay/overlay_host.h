#pragma once

#include "widgets/overlay/modal_options.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QRegion>
#include <QVariant>
#include <QWidget>
#include <chrono>

namespace orvo {

class AppContext;
class ModalLayer;

// The root overlay over the routed page: it covers its parent widget, follows its size and
// stays above the parent's other children. In z-order it holds modal dialog layers, then
// popups (popups, tooltips, context menus), then the toasts. Where nothing that takes input is
// shown, pointer input passes through to the page beneath.
class OverlayHost : public QWidget {
    Q_OBJECT
public:
    explicit OverlayHost(QWidget* parent);
    ~OverlayHost() override;

    // The host registered in the current AppContext, or null.
    static OverlayHost* current();
    // The host over `widget`'s window: the first one found among the direct children of
    // `widget` and its ancestors, else any one inside the window (so that the window itself,
    // above the screen that holds the host, leads to it too).
    static OverlayHost* of(const QWidget* widget);
    void registerIn(AppContext& context);

    // --- modal layers (bottom to top) ---
    // Opens a layer holding `card` (the layer takes ownership of it).
    ModalLayer* openModal(QWidget* card, ModalOptions options = {});
    // Opens a layer and completes with its result when it has closed.
    QCoro::Task<QVariant> showModal(QWidget* card, ModalOptions options = {});
    // Closes the layer of `card`, wherever it is in the stack. False when it has none.
    bool closeModal(QWidget* card, const QVariant& result = {});
    // Closes the layer that holds `inside` (a card or any widget in it).
    static bool closeEnclosingModal(QWidget* inside, const QVariant& result = {});
    // Layers not yet closed, bottom to top (closing ones included until their fade ends).
    QList<ModalLayer*> modalLayers() const;
    ModalLayer* topModal() const; // the top layer that is not closing

    // --- popups (above every modal layer, below the toasts) ---
    // Takes ownership of `popup`, shows it above the modal layers; place it in host coordinates.
    // A popup with WA_TransparentForMouseEvents (a tooltip) takes no input: what lies beneath it
    // stays usable.
    void addPopup(QWidget* popup);
    // Hides and deletes a popup added before.
    void removePopup(QWidget* popup);
    QList<QWidget*> popups() const;

    // --- toasts (on top) ---
    // The layer the toast presenter puts its toasts into; it takes no pointer input.
    QWidget* toastLayer() const { return m_toastLayer; }

    // Tests and tools: layers open and close at once and theme changes do not cross-fade.
    void setAnimationsEnabled(bool enabled) { m_animationsEnabled = enabled; }
    bool animationsEnabled() const { return m_animationsEnabled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void restack();
    void updateInputRegion();
    void layerClosed(ModalLayer* layer);
    void focusChanged(QWidget* old, QWidget* now);
    void startThemeFade();
    bool isInside(const QWidget* widget, const QWidget* root) const;

    QWidget* m_toastLayer = nullptr;
    QList<QPointer<ModalLayer>> m_layers;
    QList<QPointer<QWidget>> m_popups;
    QPointer<QWidget> m_focusBefore;
    QPointer<QWidget> m_fade;
    bool m_animationsEnabled = true;
    bool m_restackQueued = false;
    bool m_destroying = false;
    QRegion m_inputRegion;
};

} // namespace orvo
