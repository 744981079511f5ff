#pragma once

#include "widgets/form/tinted_icon.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>
#include <optional>

class QGraphicsDropShadowEffect;
class QPainter;

namespace orvo {

// The kit's push button. It is active while it has an action and is neither disabled (QWidget's
// enabled state) nor busy; a click or Space/Enter runs the action only then. Busy, it shows a
// spinner and the busy text instead of icon and label. Every colour is resolved at painting time,
// so a button without a given background follows the theme's primary colour.
class AppButton : public QWidget {
    Q_OBJECT
public:
    explicit AppButton(const QString& text = {}, QWidget* parent = nullptr);

    // The button under lists that fetches the next page: 200 wide, busy text "加载中...",
    // padding 0 left and right and 12 top and bottom.
    static AppButton* loadMore(const QString& text, bool isLoading, std::function<void()> onPressed,
                               QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // Without an action the button is inactive.
    void setOnPressed(std::function<void()> action);
    bool hasAction() const { return bool(m_onPressed); }
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);
    QString loadingText() const { return m_loadingText; }
    // May be empty: the spinner alone.
    void setLoadingText(const QString& text);
    void setIcon(const QIcon& icon);

    // Fixed outer sizes; without them the button takes the size of its content.
    void setButtonWidth(std::optional<int> width);
    void setButtonHeight(std::optional<int> height);
    void setButtonSize(int width, int height);
    // Fill (the theme's primary colour when none), label colour (white when none), 1 px border (none).
    void setBackgroundColor(std::optional<QColor> color);
    void setTextColor(std::optional<QColor> color);
    void setBorderColor(std::optional<QColor> color);
    void setBorderRadius(qreal radius);
    void setPadding(const QMargins& padding);
    void setFontSize(int pixels);

    bool isActive() const;
    bool isHovered() const { return m_hovered; }

    // The colours the button draws with in its current state.
    struct Look {
        QColor background;
        QColor overlay; // drawn over the background; transparent when none
        QColor foreground;
        std::optional<QColor> border;
        int elevation = 0;
    };
    Look look() const;
    // The look of a button filled with `background` and labelled in `foreground` in a state.
    static Look lookFor(QColor background, QColor foreground, bool active, bool hovered);

    // What a button shows, for drawing one without a widget (painted lists and cards).
    struct Face {
        QString label; // already cut to the room there is; empty while busy without a busy text
        bool loading = false;
        qreal angle = 0; // of the spinner, in degrees
        TintedIcon* icon = nullptr;
        QFont font;
        QMargins padding{16, 12, 16, 12};
        qreal radius = 4;
        std::optional<int> height; // a fixed outer height sizes the spinner and its gap
    };
    // Draws a button into `rect` as the widget does.
    static void paintFace(QPainter& painter, const QRectF& rect, const Look& look, const Face& face);

    // Runs the action as a click does (only while active).
    void click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void applySize();
    void updateSpinner();
    void elide();
    qreal spinnerSize() const;
    QSize contentSize() const;

    QString m_text;
    QString m_loadingText;
    QString m_elided; // the shown label (or busy text), cut to the room there is
    std::function<void()> m_onPressed;
    bool m_loading = false;
    bool m_hovered = false;
    bool m_keyboardFocus = false;
    bool m_pressed = false;
    TintedIcon m_icon;
    std::optional<int> m_width;
    std::optional<int> m_height;
    std::optional<QColor> m_background;
    std::optional<QColor> m_textColor;
    std::optional<QColor> m_borderColor;
    qreal m_radius = 4;
    QMargins m_padding{16, 12, 16, 12};
    QFont m_font;
    QVariantAnimation m_spin;
    qreal m_angle = 0;
    QGraphicsDropShadowEffect* m_shadow = nullptr;
};

} // namespace orvo
