#pragma once

#include "widgets/popup/popup_direction.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

namespace orvo {

class AnchoredPopup;
class PopupOverlayController;
class PopupPanel;

struct PopupOverlayOptions {
    PopupDirection direction = PopupDirection::Bottom;
    QPoint offset;                 // added to the placement
    std::optional<int> panelWidth; // without it the panel takes its content's width
    bool closeOnOutsideTap = true; // a tap outside closes the panel and reaches nothing below
    bool hoverMode = false;        // open while the pointer is over the child instead of on click
};

// Builds the panel's content each time the panel opens; `close` closes that panel (it does nothing
// once the panel is gone, so content may keep it).
using PopupPanelBuilder = std::function<QWidget*(std::function<void()> close)>;

// A child drawn in place, serving as the anchor of a panel that floats in the window's overlay
// (above every page and dialog). A click on the child toggles the panel (in hover mode the pointer
// entering and leaving the child opens and closes it); its controller opens and closes it from
// elsewhere. Each popup has at most one panel; several popups may be open at once.
class PopupOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PopupOverlay(QWidget* child = nullptr, PopupOverlayOptions options = {},
                          QWidget* parent = nullptr);
    ~PopupOverlay() override;

    QWidget* child() const { return m_child; }
    // Replaces the child (the popup owns it); an open panel closes.
    void setChild(QWidget* child);

    // A fixed panel content, kept (hidden) between openings; the popup owns it.
    void setContent(QWidget* content);
    // Builds the content at every opening; wins over setContent.
    void setPanelBuilder(PopupPanelBuilder builder);

    // The caller's controller (not owned), or null for the popup's own.
    void setController(PopupOverlayController* controller);
    PopupOverlayController* controller() const;

    const PopupOverlayOptions& options() const { return m_options; }
    // Takes effect at the next opening (the placement of an open panel follows at once).
    void setOptions(const PopupOverlayOptions& options);

    bool isOpen() const;
    // The open panel, or null.
    PopupPanel* panel() const;

signals:
    // Each time the panel opens (the on-show action).
    void opened();
    void closed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void bindController();
    void rebuildAnchor();
    void showPanel();
    void hidePanel();

    QPointer<QWidget> m_child;
    QPointer<QWidget> m_content;
    PopupPanelBuilder m_builder;
    PopupOverlayController* m_ownController = nullptr;
    QPointer<PopupOverlayController> m_controller;
    PopupOverlayOptions m_options;
    AnchoredPopup* m_popup = nullptr;
    std::uint64_t m_opening = 0; // counts openings, so a stale close action does nothing
    bool m_pressed = false;
};

} // namespace orvo
