#pragma once

// Fakes of the piece and merge calls of a file in pieces: each call waits until the test answers
// it (or, unless told to ignore it, until its cancel token is cancelled, as an aborted request
// ends), and every call is recorded. A waiting call goes on in the event-loop turn after the
// answer, as a reply from the network would.
#include "api/file/file_api.h"
#include "services/platform/cancel_token.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <coroutine>
#include <optional>
#include <stdexcept>
#include <vector>

namespace orvo::test {

class FakeChunkCalls : public QObject {
    Q_OBJECT
public:
    struct Piece {
        int size = 0;
        int number = 0;
        QString fileName;
        int total = 0;
        std::optional<bool> answer;
        bool aborted = false;
    };
    struct Merge {
        QString fileName;
        int total = 0;
        bool answered = false;
    };

    std::vector<Piece> pieces;
    std::vector<Merge> merges;
    int inFlight = 0;
    int maxInFlight = 0;
    bool answerAtOnce = false; // every piece is stored and every merge answered without waiting
    bool ignoreCancel = false; // a cancelled piece still waits for its answer (it comes in late)
    QString address = QStringLiteral("http://cdn/pack.zip");
    QString mergeFailure; // the merge fails with this text

    ChunkCalls calls() {
        ChunkCalls c;
        c.uploadChunk = [this](QByteArray bytes, int number, QString name, int total,
                               QPointer<CancelToken> cancel) {
            return piece(std::move(bytes), number, std::move(name), total, std::move(cancel));
        };
        c.mergeChunks = [this](QString name, int total) { return merge(std::move(name), total); };
        return c;
    }

    // Answers the oldest unanswered piece.
    void answer(bool stored) {
        for (Piece& p : pieces)
            if (!p.answer && !p.aborted) {
                p.answer = stored;
                break;
            }
        wake();
    }
    void answerMerge() {
        for (Merge& m : merges)
            m.answered = true;
        wake();
    }
    int waitingPieces() const { return inFlight; }

private:
    struct Decision {
        FakeChunkCalls* calls;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { calls->m_waiting.push_back(handle); }
        void await_resume() const noexcept {}
    };
    void wake() {
        std::vector<std::coroutine_handle<>> waiting;
        waiting.swap(m_waiting);
        for (std::coroutine_handle<> handle : waiting)
            QTimer::singleShot(0, this, [handle] { handle.resume(); });
    }

    QCoro::Task<bool> piece(QByteArray bytes, int number, QString name, int total,
                            QPointer<CancelToken> cancel) {
        pieces.push_back({int(bytes.size()), number, name, total, std::nullopt, false});
        const size_t index = pieces.size() - 1;
        if (answerAtOnce)
            pieces[index].answer = true;
        ++inFlight;
        maxInFlight = std::max(maxInFlight, inFlight);
        if (cancel && !ignoreCancel)
            connect(cancel.data(), &CancelToken::cancelRequested, this, [this, index] {
                pieces[index].aborted = true;
                wake();
            });
        while (!pieces[index].answer && !pieces[index].aborted)
            co_await Decision{this};
        --inFlight;
        co_return pieces[index].answer.value_or(false) && !pieces[index].aborted;
    }

    QCoro::Task<QString> merge(QString name, int total) {
        merges.push_back({name, total, answerAtOnce});
        const size_t index = merges.size() - 1;
        while (!merges[index].answered)
            co_await Decision{this};
        if (!mergeFailure.isEmpty())
            throw std::runtime_error(mergeFailure.toStdString());
        co_return QString(address); // a copy: the member stays for the next merge
    }

    std::vector<std::coroutine_handle<>> m_waiting;
};

} // namespace orvo::test
