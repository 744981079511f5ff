#include "models/cloud_server/config_value_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orvo {

namespace {

std::string doubleText(double value) {
    if (value == 0.0)
        return std::signbit(value) ? "-0.0" : "0.0";
    // Shortest round-trip digits in scientific form: "d[.ddd]e±XX".
    char buffer[64];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, r.ptr);
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string sign;
    if (mantissa.front() == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    const double magnitude = std::fabs(value);
    if (magnitude < 1e-6 || magnitude >= 1e21)
        return sign + mantissa + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));

    std::string digits = mantissa;
    if (digits.size() > 1)
        digits.erase(1, 1); // the point after the first digit
    std::string plain;
    if (exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits)
            plain = digits + std::string(integerDigits - digits.size(), '0') + ".0";
        else
            plain = digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    } else {
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return sign + plain;
}

std::string valueText(const Json& value, bool topLevel) {
    switch (value.type()) {
    case Json::value_t::null:
        return topLevel ? std::string() : std::string("null");
    case Json::value_t::string:
        return value.get_ref<const std::string&>();
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return value.dump();
    case Json::value_t::number_float:
        return doubleText(value.get<double>());
    case Json::value_t::array: {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i)
            text += (i ? ", " : "") + valueText(value[i], false);
        return text + "]";
    }
    case Json::value_t::object: {
        std::string text = "{";
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            text += (first ? "" : ", ") + it.key() + ": " + valueText(it.value(), false);
            first = false;
        }
        return text + "}";
    }
    default:
        return value.dump();
    }
}

} // namespace

QString configValueText(const Json& value) {
    return QString::fromStdString(valueText(value, true));
}

QString configDoubleText(double value) {
    return QString::fromStdString(doubleText(value));
}

} // namespace orvo
