#pragma once

#include <QString>

namespace orvo {

enum class ToastKind { Success, Error, Warning, Info };

// Where `ToastManager` sends its toasts: the overlay in the window, a recorder in tests.
class ToastPresenter {
public:
    virtual ~ToastPresenter() = default;
    virtual void show(ToastKind kind, const QString& text) = 0;
};

// Used until a window exists: toasts become diagnostic lines.
class DiagToastPresenter final : public ToastPresenter {
public:
    void show(ToastKind kind, const QString& text) override;
};

} // namespace orvo
