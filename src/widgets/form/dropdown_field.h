#pragma once

#include "widgets/form/dropdown_option.h"

#include <QFont>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <optional>

namespace orvo {

class AnchoredPopup;
class DropdownMenuList;

// A themed drop-down selector: a 48 px field showing the label of the entry whose value is the
// current value, and a menu of the entries below it (at most 300 px high, scrolling beyond) in the
// window's overlay. Choosing an entry other than the current one reports its value through
// changed(); the field keeps showing the old value until the host passes the new one. Disabled
// (QWidget's enabled state), the menu does not open.
class DropdownField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 48;
    static constexpr int kMenuMaxHeight = 300;

    explicit DropdownField(QWidget* parent = nullptr);
    ~DropdownField() override;

    const DropdownOptions& options() const { return m_options; }
    void setOptions(const DropdownOptions& options);
    const std::optional<QString>& value() const { return m_value; }
    void setValue(const std::optional<QString>& value);
    // The label shown for the current value (empty when no entry has it).
    QString shownLabel() const;

    bool isHovered() const { return m_hovered; }
    bool isMenuOpen() const;
    void openMenu();
    void closeMenu();
    // The entries of the open menu, or null.
    DropdownMenuList* menuList() const;
    // As choosing an entry of the menu does: reports `value` unless it is the current one; closes the menu.
    void choose(const QString& value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void changed(const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setHovered(bool hovered);
    void elide();

    DropdownOptions m_options;
    std::optional<QString> m_value;
    QString m_elided;
    bool m_hovered = false;
    bool m_pressed = false;
    qreal m_hover = 0; // 0..1, animated: fill and arrow turn
    QVariantAnimation m_hoverAnimation;
    QFont m_font;
    AnchoredPopup* m_popup = nullptr;
    QPointer<DropdownMenuList> m_list;
};

} // namespace orvo
