#pragma once

#include "foundation/json.h"
#include "models/chat/chat_begin.h"
#include "models/chat/chat_message.h"

#include <QList>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace orvo {

class ChatEdit;
class ChatHistoryModel;
class ChatHistoryView;
class Spinner;

// The chat view that conversation-like pages embed. It owns no data: the host loads, receives
// and sends messages and gives the view its list (newest first) through the setters, which may
// come again at any time; the view groups it by date and sender, shows the header above the
// oldest message once no older page exists, asks for the next older page when scrolled within
// kLoadMoreDistance of the top while not loading, and places the editor below the history.
class ChatWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLoadMoreDistance = 50;

    explicit ChatWidget(QWidget* parent = nullptr);
    ~ChatWidget() override;

    void setChatBegin(std::optional<ChatBegin> chatBegin);
    // The whole list again (a page arrived): messages put in since are dropped, as the list
    // holds them.
    void setMessages(QList<ChatMessage> messages);
    // A message newer than every one shown (pushed or sent). The messages put in within one
    // turn of the event loop are added, grouped and painted once, at its end, in time
    // independent of the history's length.
    void insertFirst(ChatMessage message);
    // Puts `message` in place of the newest one with its id (a send's outcome) and redraws only
    // its rows; nothing when none has it.
    void replaceMessage(const ChatMessage& message);
    // Adds the messages put in so far now.
    void applyPending();
    void setHasMore(bool hasMore);
    // The host is loading a page: a spinner shows above the history and paging waits.
    void setLoading(bool loading);
    void setDraftKey(QString draftKey);
    void setExtraActions(QList<QWidget*> actions);
    // No background of its own; the editor is see-through.
    void setTranslucent(bool translucent);
    void setShowExpandButton(bool show);
    // False replaces the editor by the no-permission box.
    void setCanSend(bool canSend);

    // Jumps to the newest message, without animation; nothing before the history was first
    // laid out.
    void scrollToBottom();
    // scrollToBottom after the next frame; asked again before then, it still jumps once.
    void scrollToBottomAfterFrame();

    bool isLoading() const { return m_loading; }
    bool isTranslucent() const { return m_translucent; }
    ChatHistoryModel* historyModel() const { return m_model; }
    ChatHistoryView* historyView() const { return m_view; }
    ChatEdit* editor() const { return m_editor; }
    Spinner* loadingSpinner() const { return m_spinner; }

signals:
    // The editor's op list, unchanged.
    void sendRequested(const Json& ops);
    void loadMoreRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void scrolled(int offset);

    ChatHistoryModel* m_model;
    ChatHistoryView* m_view;
    ChatEdit* m_editor;
    Spinner* m_spinner;
    QWidget* m_spinnerRow;
    QList<ChatMessage> m_pending; // put in this turn, newest first
    QTimer* m_pendingTimer;
    QTimer* m_scrollTimer;
    bool m_loading = false;
    bool m_translucent = false;
};

} // namespace orvo
