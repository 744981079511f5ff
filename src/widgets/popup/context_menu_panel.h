#pragma once

#include "widgets/form/tinted_icon.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace orvo {

struct ContextMenuItem {
    QString text;
    QIcon icon;                        // drawn in the item's colour
    QVariant value;                    // what the menu completes with when this item is chosen
    std::function<void()> onTriggered; // runs after the menu has been closed
    bool enabled = true;
    std::optional<QColor> color; // text and icon; the theme's text and icon colours by default
};

// The panel of a context menu: a rounded card of items, drawn in the current theme. Choosing an item
// first closes the menu's layer with the item's value, then runs the item's action. Keys: Up and
// Down move the highlight, Enter and Space choose it; Esc reaches the layer, which dismisses.
class ContextMenuPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 180;
    static constexpr int kInnerSpace = 6; // above the first and below the last item

    explicit ContextMenuPanel(int width = kDefaultWidth, QWidget* parent = nullptr);

    void addItem(ContextMenuItem item);
    void addItem(const QString& text, std::function<void()> onTriggered, const QIcon& icon = {});
    void addSeparator();
    // Removes every item and separator.
    void clear();

    int count() const { return int(m_rows.size()); }
    // The texts of the rows in order, "-" for a separator.
    QStringList texts() const;
    // The row of the item with that text; -1 when none.
    int indexOf(const QString& text) const;
    // The row of an item or a separator, in panel coordinates.
    QRect rowRect(int index) const;
    // Closes the menu's layer with `value` (for custom content; items do this themselves).
    void closeWith(const QVariant& value);
    // Chooses item `index` as a click does; nothing for a separator or a disabled item.
    void trigger(int index);

    static int shadowMargin();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row {
        ContextMenuItem item;
        bool separator = false;
        TintedIcon icon;
    };
    int rowAt(QPoint pos) const;
    void setHovered(int index);
    void moveHighlight(int step);
    bool selectable(int index) const;

    std::vector<Row> m_rows;
    int m_width;
    int m_hovered = -1;
    int m_pressed = -1;
    bool m_closing = false;
    QFont m_font;
};

} // namespace orvo
