#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace orvo {

class AnchorTracker;
class OverlayHost;
class PopupPanel;

// One panel floating in the popups layer of the anchor's overlay host, kept in place next to its
// anchor: it follows every move and resize of the anchor and its ancestors and is hidden while the
// anchor is not on screen. Optionally a transparent barrier beneath it swallows every press outside
// the panel and reports it, so what lies below never receives it. The building block of popups
// and drop-down menus.
class AnchoredPopup : public QObject {
    Q_OBJECT
public:
    // The panel's box for its size, in overlay coordinates (`bounds` is the overlay's rect).
    using Placer = std::function<QRect(const QRect& anchor, const QSize& box, const QRect& bounds)>;

    struct Options {
        bool closeOnOutsideTap = true;
        int width = 0; // > 0: the box's fixed width; else the content's own
        // When set, closing hands the content back to this widget (hidden) instead of deleting it.
        QWidget* contentHome = nullptr;
    };

    explicit AnchoredPopup(QWidget* anchor, QObject* parent = nullptr);
    ~AnchoredPopup() override;

    // Opens a panel holding `content` (the panel owns it unless a home is given). An open panel
    // is closed first. False, with `content` deleted or sent home, when no overlay host exists.
    bool open(QWidget* content, Placer placer, Options options);
    void open(QWidget* content, Placer placer) { open(content, std::move(placer), Options{}); }
    // Removes the panel and the barrier; nothing when closed.
    void close();
    bool isOpen() const;

    PopupPanel* panel() const;
    QWidget* barrier() const;
    QWidget* anchor() const;
    // Places the panel again (also done by itself on every change it can observe).
    void reposition();

signals:
    // A press-and-release on the barrier (outside the panel). The popup stays open: the owner closes it.
    void outsideTapped();
    // The panel went away: by close(), or because the overlay was destroyed.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void forget();

    QPointer<QWidget> m_anchor;
    AnchorTracker* m_tracker = nullptr;
    QPointer<OverlayHost> m_host;
    QPointer<PopupPanel> m_panel;
    QPointer<QWidget> m_barrier;
    Placer m_placer;
    Options m_options;
    QMetaObject::Connection m_panelGone;
};

} // namespace orvo
