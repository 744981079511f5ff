#pragma once

#include "models/tray_message_data.h"

#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace orvo {

// The preview of tray messages next to the tray icon: a small always-on-top card listing one row
// per conversation or sub-channel (name, last text, unread count) and an "ignore all" button.
// It never takes the focus away from the program the user is in.
class TrayPreviewPopup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 300;
    static constexpr int kRowHeight = 56;
    static constexpr int kMaxVisibleRows = 5;
    static constexpr int kMargin = 8; // distance to the icon and to the screen edges

    explicit TrayPreviewPopup(QWidget* parent = nullptr);
    ~TrayPreviewPopup() override;

    // Rebuilds the rows, top to bottom, and the popup's height.
    void setMessages(const std::vector<TrayMessageData>& messages);
    int rowCount() const;

    // Shows the popup next to `icon` (screen coordinates) when known, else at the bottom right
    // corner of the primary screen.
    void showNear(std::optional<QRect> icon);

    // Top-left corner for a popup of `size`: centred above the icon when the icon is in the lower
    // half of `available` (the screen without its task bar), below it otherwise, kept on screen.
    static QPoint placement(QSize size, std::optional<QRect> icon, const QRect& available);

signals:
    void messageClicked(const QString& id);
    void ignoreAllClicked();
    void pointerEntered();
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColors();

    QLabel* m_title = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_rowsHost = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QPushButton* m_ignoreAll = nullptr;
};

} // namespace orvo
