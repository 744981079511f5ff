#pragma once

#include <QVariant>
#include <QWidget>

namespace orvo {

class ModalLayer;
class OverlayHost;

// The card of an in-window dialog: a rounded box in the theme's card colour that repaints when
// the theme changes. It lives in a modal layer of the overlay host and closes that layer.
class DialogCard : public QWidget {
    Q_OBJECT
public:
    explicit DialogCard(qreal radius, QWidget* parent = nullptr);

    // The overlay host that dialogs opened from `context` go to: the one over the context's
    // window, else the one of the current AppContext. Null (with a diagnostic line naming
    // `what`) when there is none.
    static OverlayHost* hostFor(QWidget* context, const QString& what);

    // The layer holding this card, while it has one.
    ModalLayer* layer() const;
    // The card is in a layer that has not started closing.
    bool isOpen() const;
    // Closes this card's layer with `result`, wherever it lies in the stack; false when it is
    // already closing or has no layer.
    bool closeWith(const QVariant& result = {});
    // A 1 px outline in the divider colour around the card.
    void setOutlined(bool outlined);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius;
    bool m_outlined = false;
};

} // namespace orvo
