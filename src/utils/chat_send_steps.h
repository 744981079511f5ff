#pragma once

#include "foundation/json.h"
#include "models/chat/chat_message.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace orvo {

// The optimistic send of every chat host (conversations, sub-channels, rooms), which differ only
// in the request that posts the message. The message shows at once, marked as being sent; its
// pictures are uploaded; then it is posted and marked sent, or its failure is written on it.
//
// 1. Without a signed-in user nothing happens.
// 2-4. The local message (a ChatLocalId, the user as author, one "text" content with the ops'
//    JSON text, loading) goes to `onLocal`.
// 5. With pictures, the ops are processed (ChatUtils::processMessage); a failure ends the send
//    with `onUpdate` of the local message, not loading, with the failure's text. So does a
//    picture that was not uploaded (any non-empty image value that is not a web address
//    afterwards): "图片上传失败", and nothing is posted, so no reader gets a broken picture or
//    the sender's folder names.
// 6-8. The compact JSON of the processed ops (keys in the editor's order) is posted with
//    `post`; `onUpdate` then gets the sent copy (not loading, that content), or that copy with
//    the post's failure text.
// The copies keep the local message's content items, so the view goes on drawing the local
// pictures. Work that outlives its sign-in stops at the next step. Nothing escapes: the send is
// meant to be started with fireAndForget.
class ChatSendSteps {
public:
    using Show = std::function<void(const ChatMessage& message)>;
    // The host's request storing the message: the target id, the content text and its type.
    using Post = std::function<QCoro::Task<>(QString targetId, QString content, QString type)>;

    static QCoro::Task<> send(QString targetId, Json ops, Show onLocal, Show onUpdate, Post post);

    // Whether every non-empty image value of the ops is a web address (http or https with a host).
    static bool picturesUploaded(const Json& ops);
};

} // namespace orvo
