#pragma once

#include "foundation/toast_presenter.h"

#include <QStringList>
#include <vector>

namespace orvo::test {

struct RecordedToast {
    ToastKind kind;
    QString text;
};

class RecordingToasts final : public ToastPresenter {
public:
    void show(ToastKind kind, const QString& text) override { m_toasts.push_back({kind, text}); }
    const std::vector<RecordedToast>& all() const { return m_toasts; }
    QStringList texts(ToastKind kind) const {
        QStringList out;
        for (const auto& t : m_toasts)
            if (t.kind == kind)
                out << t.text;
        return out;
    }
    QStringList errors() const { return texts(ToastKind::Error); }
    void clear() { m_toasts.clear(); }

private:
    std::vector<RecordedToast> m_toasts;
};

} // namespace orvo::test
