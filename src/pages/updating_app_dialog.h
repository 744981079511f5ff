#pragma once

#include "widgets/dialog_card.h"

#include <QCoro/QCoroTask>

class QLabel;

namespace orvo {

class DialogButton;
class OverlayHost;

// The questions of the update screen ("确认关闭", "更新失败"): a title, a text, "确定" and, when
// asked for, "取消", as a modal layer of the screen's overlay host that a click outside closes.
class UpdatingAppDialog : public DialogCard {
    Q_OBJECT
public:
    UpdatingAppDialog(const QString& title, const QString& content, bool showCancel,
                      QWidget* parent = nullptr);

    QString title() const;
    QString content() const;
    DialogButton* confirmButton() const { return m_confirm; }
    DialogButton* cancelButton() const { return m_cancel; } // null without a cancel button

    // True when "确定" was pressed; false for "取消", a click outside, or a host that went away.
    static QCoro::Task<bool> ask(OverlayHost* host, QString title, QString content, bool showCancel);

private:
    QLabel* m_title;
    QLabel* m_content;
    DialogButton* m_confirm;
    DialogButton* m_cancel = nullptr;
};

} // namespace orvo
