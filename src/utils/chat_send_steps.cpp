#include "utils/chat_send_steps.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/clock.h"
#include "services/user/user_service.h"
#include "utils/chat_local_id.h"
#include "utils/chat_utils.h"
#include "utils/image_source.h"
#include "utils/texts.h"

#include <exception>

namespace orvo {

namespace {

const QString kText = QStringLiteral("text");

} // namespace

bool ChatSendSteps::picturesUploaded(const Json& ops) {
    if (!ops.is_array())
        return true;
    for (const Json& op : ops) {
        if (!op.is_object())
            continue;
        const auto insert = op.find("insert");
        if (insert == op.end() || !insert->is_object())
            continue;
        const auto image = insert->find("image");
        if (image == insert->end())
            continue;
        if (!image->is_string())
            return false;
        const QString value = toQString(*image);
        if (!value.isEmpty() && !ImageSource::web(value).isValid())
            return false;
    }
    return true;
}

QCoro::Task<> ChatSendSteps::send(QString targetId, Json ops, Show onLocal, Show onUpdate, Post post) {
    AppContext& context = AppContext::current();
    const SessionIdentity& session = context.session();
    const SessionIdentity::Ticket ticket = session.ticket();
    const std::optional<User> user = UserService::instance().getCurrentUser();
    if (!user)
        co_return;

    const QString text = dumpJsonText(ops);
    const QDateTime now = context.clock().now();
    const ChatMessage local(ChatLocalId::next(), user->id, user->nickname, user->headPortrait, text, now,
                            kText, user->id, user->nickname, {ChatMessageContent{kText, text, now, true}},
                            true, QString());
    onLocal(local);

    if (ChatUtils::containsImage(ops)) {
        std::exception_ptr failure;
        try {
            QCoro::Task<Json> processing = ChatUtils::processMessage(ops);
            ops = co_await std::move(processing);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!session.isCurrent(ticket))
            co_return;
        if (failure) {
            onUpdate(local.copyWith({.content = text, .errorMsg = exceptionText(failure), .loading = false}));
            co_return;
        }
        if (!picturesUploaded(ops)) {
            onUpdate(local.copyWith({.content = text,
                                     .errorMsg = QString::fromUtf8(utils_texts::kImageUploadFailed),
                                     .loading = false}));
            co_return;
        }
    }

    const QString content = dumpJsonText(ops);
    const ChatMessage sent = local.copyWith({.content = content, .loading = false});
    std::exception_ptr failure;
    try {
        QCoro::Task<> posting = post(targetId, content, kText);
        co_await std::move(posting);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!session.isCurrent(ticket))
        co_return;
    if (failure)
        onUpdate(sent.copyWith({.errorMsg = exceptionText(failure)}));
    else
        onUpdate(sent);
}

} // namespace orvo
