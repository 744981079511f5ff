#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace orvo {

// The kit's text input: a filled, rounded box in the card colour whose border turns primary while
// focused. One line by default (Enter adds no line, it emits submitted); with more lines Enter starts
// a new line. Disabled (QWidget's enabled state) it takes no focus and no pointer input, shows a
// forbidden cursor and draws its text and fill at half opacity. The text is the host's: setText()
// reports nothing; every edit by the user reports the whole new text through changed(). In the
// error state the border takes the error colour, at rest and focused alike.
class AppTextField : public QWidget {
    Q_OBJECT
public:
    explicit AppTextField(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QString hintText() const { return m_hint; }
    void setHintText(const QString& hint);
    int maxLines() const { return m_maxLines; }
    // 1: one line; any other value (at least 2): an input of that many lines.
    void setMaxLines(int lines);

    // The inner editor: a QLineEdit with one line, else a QPlainTextEdit (the other is null).
    QLineEdit* lineEdit() const { return m_line; }
    QPlainTextEdit* textEdit() const { return m_multi; }
    bool hasInputFocus() const;
    bool hasError() const { return m_error; }
    void setError(bool error);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void changed(const QString& text);
    // Enter in a one-line input.
    void submitted(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEditor(const QString& text);
    void applyColors();
    QWidget* editor() const;
    int lineHeight() const;

    QPointer<QLineEdit> m_line;
    QPointer<QPlainTextEdit> m_multi;
    QString m_hint;
    int m_maxLines = 1;
    bool m_settingText = false;
    bool m_error = false;
    QFont m_font;
};

} // namespace orvo
