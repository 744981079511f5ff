#pragma once

#include "foundation/json.h"

#include <QCoro/QCoroTask>

namespace orvo {

// How the account clients read an envelope body. The API client gives true for an absent or
// null body, so a truth value means the answer carries no data.
inline bool carriesNoData(const Json& body) {
    return body.is_boolean();
}

// The body as an object; anything else is a type error naming what was expected.
inline const Json& requireBodyObject(const Json& body, const char* what) {
    if (!body.is_object())
        throw JsonError("body", std::string(what) + " should be an object but is " + body.type_name());
    return body;
}

// Awaits a call whose answer carries nothing the caller needs.
inline QCoro::Task<> discardBody(QCoro::Task<Json> call) {
    co_await std::move(call);
}

// Awaits a call and reads its body with `read`: a plain function or a lambda without captures
// (g++ 12 mis-copies captures inside coroutine frames), so request and default bodies are built
// outside the coroutine frame.
template <class Read>
auto readBody(QCoro::Task<Json> call, Read read) -> QCoro::Task<decltype(read(Json()))> {
    const Json body = co_await std::move(call);
    co_return read(body);
}

} // namespace orvo
