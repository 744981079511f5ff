#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace orvo {

// Opens and closes the one PopupOverlay bound to it, from any code (a card's button, a page).
// Unbound, it ignores both requests.
class PopupOverlayController : public QObject {
    Q_OBJECT
public:
    explicit PopupOverlayController(QObject* parent = nullptr);

    bool isShowing() const { return m_showing; }
    bool isBound() const { return !m_owner.isNull(); }

    // Nothing while showing or unbound; else marks showing and opens the bound popup's panel.
    void showOverlay();
    // Nothing while not showing or unbound; else clears showing and closes the panel.
    void hideOverlay();
    void toggleOverlay();

    // Binds the show and hide actions of the popup `owner` (a popup does this when it takes the
    // controller); a later binding replaces an earlier one.
    void setCallbacks(QObject* owner, std::function<void()> show, std::function<void()> hide);
    // Unbinds, but only when `owner` is still the bound popup.
    void clearCallbacks(const QObject* owner);
    // The popup's panel closed by another way (outside tap, pointer leaving, its close action).
    void markHidden();

signals:
    void showingChanged(bool showing);

private:
    void setShowing(bool showing);

    bool m_showing = false;
    QPointer<QObject> m_owner;
    std::function<void()> m_show;
    std::function<void()> m_hide;
};

} // namespace orvo
