#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace orvo {

// The card of the picker's dialogs: a rounded box in the card colour with a title row (title and,
// when asked for, a close button) above the content.
class PickerCard : public QWidget {
    Q_OBJECT
public:
    PickerCard(const QString& title, bool closeButton, QWidget* parent = nullptr);

    QVBoxLayout* content() const { return m_content; }
    QAbstractButton* closeButton() const { return m_close; }
    QLabel* titleLabel() const { return m_title; }
    // Closes the modal layer that holds the card (with `result`); false when it has none.
    bool closeLayer(const QVariant& result = {});
    // The card's layer is open (not closing, not gone).
    bool isOpen() const;

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QAbstractButton* m_close = nullptr;
    QVBoxLayout* m_content = nullptr;
};

} // namespace orvo
