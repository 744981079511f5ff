#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace orvo {

class DialogButton;

// The password row of the database details: "密码" above a box holding the password as one "•"
// per UTF-16 unit until the eye button shows it, and a copy button that copies the real password
// whatever is shown. Nothing else ever puts the password on the clipboard.
class PasswordItemWidget : public QWidget {
    Q_OBJECT
public:
    explicit PasswordItemWidget(QString password, QWidget* parent = nullptr);

    bool isShown() const { return m_shown; }
    QString displayedText() const;
    DialogButton* eyeButton() const { return m_eye; }
    DialogButton* copyButton() const { return m_copy; }

    void toggleShown();
    void copy();

private:
    void refresh();

    QString m_password;
    bool m_shown = false;
    QLabel* m_value = nullptr;
    DialogButton* m_eye = nullptr;
    DialogButton* m_copy = nullptr;
};

} // namespace orvo
