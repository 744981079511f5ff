#pragma once

#include <QString>
#include <exception>

namespace orvo {

// The text shown after a fixed prefix ("删除失败: " + errorText(e)) for any caught failure.
QString errorText(std::exception_ptr error);

} // namespace orvo
