#pragma once

#include <QWidget>

class QLineEdit;

namespace orvo {

// A one-line search input: a search icon in front of the text, the hint in the secondary text
// colour, a card-coloured box with a divider outline (radius 8) that turns into a 1.5 px primary
// outline while focused, and while it holds more than blanks a clear icon at its end that empties it.
class SearchField : public QWidget {
    Q_OBJECT
public:
    explicit SearchField(const QString& hint, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return m_edit; }
    bool showsClearIcon() const;
    QRect clearIconRect() const;
    // What the clear icon does.
    void clear();

signals:
    void textChanged(const QString& text);
    // Enter.
    void submitted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColors();

    QLineEdit* m_edit;
};

} // namespace orvo
