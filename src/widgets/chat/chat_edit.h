#pragma once

#include "foundation/json.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QVariantAnimation;

namespace orvo {

class ChatEditToolbar;
class DeltaDocument;
class ChatImageFiles;
class ChatTextEdit;
class CustomTooltip;
class PopupOverlay;
class Preferences;

// The message editor at the bottom of the chat view. It edits one rich-text document in two
// layouts: a collapsed bar of 60 px (extra actions, emoji button, a one-line text box, the
// expand and send buttons) where Enter sends, and an expanded area with the formatting toolbar
// where Enter breaks the line; expanding grows the frame from 100 px to 80 % of the window in
// 200 ms, collapsing jumps back. Sending hands the op list to the host (sendRequested), clears
// the document and the draft and collapses.
//
// Drafts: every change of the document is saved under "draft_message_" + the draft key read at
// that moment (a blank document removes the key); the stored draft is loaded once, when the
// editor is first shown with a key, and a long one (over 50, counting one per embed and the
// final line break) opens the editor expanded. Without the right to send, a box says so; the
// editor stays built behind it, loads the draft into its hidden document and saves nothing, so
// the stored text stays as it was. Pasted pictures and picked image files become files in the
// chat image folder, inserted as image embeds.
class ChatEdit : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 60; // collapsed
    static constexpr int kExpandedStartHeight = 100;
    static constexpr qreal kExpandedWindowShare = 0.8;
    static constexpr int kExpandMs = 200;
    static constexpr int kLongDraft = 50;
    static constexpr int kPickedImageFocusMs = 1000;
    static constexpr int kEmojiPickerWidth = 440;

    explicit ChatEdit(QWidget* parent = nullptr);
    ~ChatEdit() override;

    void setDraftKey(QString draftKey);
    // Controls placed first in the editor's row; the editor takes them over (they live inside it) and
    // deletes those a later call leaves out.
    void setExtraActions(QList<QWidget*> actions);
    void setTranslucent(bool translucent);
    void setShowExpandButton(bool show);
    void setCanSend(bool canSend);

    const QString& draftKey() const { return m_draftKey; }
    // "draft_message_" + the draft key.
    QString draftPreferenceKey() const;
    bool isTranslucent() const { return m_translucent; }
    bool showsExpandButton() const { return m_showExpandButton; }
    bool canSend() const { return m_canSend; }
    bool isExpanded() const { return m_expanded; }

    // The send button and Enter in the collapsed layout: nothing for a blank document.
    void sendMessage();
    void toggleExpand();
    // The picker's choice: at the cursor (over the selection), or before the final line break
    // while the cursor has not been placed since the document was set; the cursor ends after
    // it and the emoji menu closes.
    void insertEmoji(const QString& emoji);
    // The image button's file: copied into the chat image folder and the copy inserted at the
    // cursor; a second later the cursor goes after the last image of the document.
    void insertPickedImage(const QString& path);
    // The frame height for the expand animation's value now.
    int frameHeight() const;
    // The image button's after-insert step (a second after the insert, while still shown): the
    // focus, and the cursor right after the document's last image; no image, no move.
    void placeCursorAfterLastImage();

    ChatTextEdit* textEdit() const { return m_edit; }
    ChatEditToolbar* toolbar() const { return m_toolbar; }
    QWidget* noPermissionBox() const { return m_box; }
    QWidget* inputBox() const { return m_inputBox; }
    QAbstractButton* emojiButton() const { return m_emojiButton; }
    QAbstractButton* sendButton() const { return m_sendButton; }
    QAbstractButton* expandButton() const { return m_expandButton; }
    QAbstractButton* collapseButton() const { return m_collapseButton; }
    PopupOverlay* emojiMenu() const { return m_emojiMenu; }
    QVariantAnimation* expandAnimation() const { return m_animation; }

signals:
    void sendRequested(const Json& ops);
    void expandedChanged(bool expanded);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    void updateHeight();
    void applyTheme();
    void watchWindow();
    void loadDraft();
    void afterFirstFrame();
    void saveDraft();
    void clearDraft();
    void setDocumentQuietly(const DeltaDocument& document);
    void placeCursor(int position);
    void pickImage();
    void askForLink();
    ChatImageFiles imageFiles() const;

    Preferences& m_preferences;
    ChatTextEdit* m_edit = nullptr;
    ChatEditToolbar* m_toolbar = nullptr;
    QWidget* m_frame = nullptr;
    QWidget* m_box = nullptr;
    QWidget* m_inputBox = nullptr;
    QHBoxLayout* m_toolbarLayout = nullptr;
    QHBoxLayout* m_bodyLayout = nullptr;
    QAbstractButton* m_emojiButton = nullptr;
    QAbstractButton* m_sendButton = nullptr;
    QAbstractButton* m_expandButton = nullptr;
    QAbstractButton* m_collapseButton = nullptr;
    PopupOverlay* m_emojiMenu = nullptr;
    CustomTooltip* m_sendTip = nullptr;
    CustomTooltip* m_expandTip = nullptr;
    CustomTooltip* m_collapseTip = nullptr;
    QVariantAnimation* m_animation = nullptr;
    QPointer<QWidget> m_window;
    QList<QWidget*> m_actions;
    QString m_draftKey;
    bool m_translucent = false;
    bool m_showExpandButton = false;
    bool m_canSend = true;
    bool m_expanded = false;
    bool m_shown = false;
    bool m_draftLoaded = false;
    bool m_quiet = false;        // the editor itself is changing the document or the cursor
    bool m_cursorPlaced = false; // the user placed the cursor since the document was set
};

} // namespace orvo
