#pragma once

#include "foundation/json.h"

#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;

namespace orvo {

class AppTextField;

// The message editor under the chat history. For now a one-line stand-in 60 px high: Enter
// sends the typed text as a one-op list, unless it is blank; the host's extra controls come
// first in its row. Without the right to send, the input is disabled and says so.
class ChatEdit : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    explicit ChatEdit(QWidget* parent = nullptr);
    ~ChatEdit() override;

    void setDraftKey(QString draftKey);
    // Controls placed first in the editor's row; the editor takes them as its children and
    // deletes those a later call leaves out.
    void setExtraActions(QList<QWidget*> actions);
    void setTranslucent(bool translucent);
    void setShowExpandButton(bool show);
    void setCanSend(bool canSend);

    const QString& draftKey() const { return m_draftKey; }
    bool showsExpandButton() const { return m_showExpandButton; }
    bool canSend() const { return m_canSend; }
    AppTextField* input() const { return m_input; }

signals:
    void sendRequested(const Json& ops);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void send(const QString& text);

    QHBoxLayout* m_row;
    AppTextField* m_input;
    QList<QWidget*> m_actions;
    QString m_draftKey;
    bool m_translucent = false;
    bool m_showExpandButton = false;
    bool m_canSend = true;
};

} // namespace orvo
