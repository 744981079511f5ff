#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace orvo {

// Watches a widget and all its ancestors up to its window: any move, resize, show or hide among
// them (a scroll, a splitter drag, a page switch) is reported once as moved(). Re-parenting
// is followed.
class AnchorTracker : public QObject {
    Q_OBJECT
public:
    explicit AnchorTracker(QWidget* anchor, QObject* parent = nullptr);
    ~AnchorTracker() override;

    QWidget* anchor() const { return m_anchor; }
    // The anchor's rectangle in the coordinates of `target` (a widget of the same window).
    QRect anchorRectIn(const QWidget* target) const;
    // Whether any part of the anchor is on screen: it and its ancestors are shown and the
    // ancestors' rectangles do not clip it away entirely (scrolled out of a viewport).
    bool anchorOnScreen() const;

signals:
    void moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchChain();
    void unwatchChain();

    QPointer<QWidget> m_anchor;
    QList<QPointer<QWidget>> m_chain;
};

} // namespace orvo
