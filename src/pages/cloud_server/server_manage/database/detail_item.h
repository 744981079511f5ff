#pragma once

#include <QString>
#include <QWidget>

class QBoxLayout;
class QLabel;

namespace orvo {

class DialogButton;

// One labelled value of the database details: the label (16 px) above a box of the card colour
// with a thin grey border (corners of 8 px) that holds the value (14 px) and a grey copy button.
// A multi-line value wraps over the lines it needs with the button beside its first line; a
// single-line value has the button centred. The copy button puts `copied` on the clipboard and
// shows "<label> 已复制到剪贴板" unless another message is given.
class DetailItem : public QWidget {
    Q_OBJECT
public:
    DetailItem(const QString& label, const QString& shown, QString copied, bool isMultiLine,
               QWidget* parent = nullptr);

    QString label() const { return m_label; }
    QString displayedText() const;
    DialogButton* copyButton() const { return m_copy; }
    void copy();

    // The box around a value, its row of value and buttons, for rows that add buttons of their own.
    static QWidget* valueBox(QWidget* parent, QBoxLayout*& row);
    // The grey copy button of a box.
    static DialogButton* copyButtonFor(QWidget* parent);
    static QLabel* labelFor(const QString& text, QWidget* parent);

private:
    QString m_label;
    QString m_copied;
    QLabel* m_value = nullptr;
    DialogButton* m_copy = nullptr;
};

} // namespace orvo
