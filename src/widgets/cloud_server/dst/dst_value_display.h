#pragma once

#include <QWidget>

namespace orvo {

// A parchment box showing a value, centred in ink.
class DSTValueDisplay : public QWidget {
    Q_OBJECT
public:
    explicit DSTValueDisplay(QString text = {}, int height = 28, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace orvo
