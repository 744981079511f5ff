#pragma once

#include "widgets/flow_dialog_card.h"

#include <QCoro/QCoroTask>

class QLabel;

namespace orvo {

class FlowDialogButton;
class OverlayHost;

// The questions of the update screen ("确认关闭", "更新失败"): a title, a text, "确定" and, when
// asked for, "取消", as a modal layer of the screen's overlay host that a click outside closes.
class UpdatingAppDialog : public FlowDialogCard {
    Q_OBJECT
public:
    UpdatingAppDialog(const QString& title, const QString& content, bool showCancel,
                      QWidget* parent = nullptr);

    QString title() const;
    QString content() const;
    FlowDialogButton* confirmButton() const { return m_confirm; }
    FlowDialogButton* cancelButton() const { return m_cancel; } // null without a cancel button

    // True when "确定" was pressed; false for "取消", a click outside, or a host that went away.
    static QCoro::Task<bool> ask(OverlayHost* host, QString title, QString content, bool showCancel);

private:
    QLabel* m_title;
    QLabel* m_content;
    FlowDialogButton* m_confirm;
    FlowDialogButton* m_cancel = nullptr;
};

} // namespace orvo
