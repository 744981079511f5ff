#pragma once

#include <QWidget>

class QLineEdit;

namespace orvo {

// The name input of the create dialogs: one line in a box of corner radius 8 with a border of the
// secondary text colour at 25 % (primary while focused when outlined), the hint in the secondary
// text colour and the text in the text colour at weight 500. Enter emits `submitted`.
class ChannelNameField : public QWidget {
    Q_OBJECT
public:
    enum class Look {
        Filled,  // on the theme's background colour
        Outlined // on the dialog's own colour
    };

    ChannelNameField(Look look, const QString& hint, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString& text);

    QSize sizeHint() const override;

signals:
    void submitted();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColors();

    Look m_look;
    QLineEdit* m_edit;
};

} // namespace orvo
