#pragma once

#include <QWidget>

class QLineEdit;

namespace orvo {

// A one-line input on a parchment box, 28 px high. The text is the caller's: edited() reports
// every change the user makes; setText() reports nothing.
class DSTTextField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 28;

    explicit DSTTextField(const QString& text = {}, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return m_edit; }

signals:
    void edited(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* m_edit = nullptr;
};

} // namespace orvo
