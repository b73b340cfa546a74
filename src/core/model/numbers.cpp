// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/numbers.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace tonavik {

long long Round(long double x)
{
    // nearbyintl honours the current rounding mode, which is to-nearest-even by default.
    return static_cast<long long>(std::nearbyintl(x));
}

std::optional<long long> TryRound(long double x)
{
    const long double r = std::nearbyintl(x);
    // 2^63 is exact in long double; anything at or beyond it does not fit.
    constexpr long double limit = 9223372036854775808.0L;
    if (!std::isfinite(r) || r >= limit || r < -limit)
        return std::nullopt;
    return static_cast<long long>(r);
}

long long Trunc(long double x)
{
    return static_cast<long long>(std::truncl(x));
}

std::string NumberToText(long double x, char decimalSeparator)
{
    if (x == 0)
        return "0";
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    // to_chars ignores the C locale, which the GUI sets from the environment.
    char buf[128];
    // 15 significant digits in scientific form tell the decimal exponent after rounding.
    char* end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
    const char* e = std::find(buf, end, 'e');
    const int exponent = std::atoi(std::string(e + 1, static_cast<const char*>(end)).c_str());
    std::string text;
    if (exponent >= -5 && exponent < 15) {
        end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 14 - exponent).ptr;
        text.assign(buf, end);
        const auto point = text.find('.');
        if (point != std::string::npos) {
            while (text.back() == '0')
                text.pop_back();
            if (text.back() == '.')
                text.pop_back();
        }
    } else {
        std::string mantissa(static_cast<const char*>(buf), e);
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
        std::snprintf(buf, sizeof buf, "E%c%d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text = mantissa + buf;
    }
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

std::optional<long double> TextToNumber(std::string_view text, char decimalSeparator)
{
    auto isBlank = [](char c) { return c == ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    std::string plain; // the number in the C locale's spelling, for strtold
    size_t i = 0;
    auto isDigit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    int digits = 0;
    while (isDigit(i)) {
        plain += text[i++];
        ++digits;
    }
    if (i < text.size() && text[i] == decimalSeparator) {
        plain += '.';
        ++i;
        while (isDigit(i)) {
            plain += text[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i))
            plain += text[i++];
    }
    if (i != text.size())
        return std::nullopt;

    // Parsed in the C locale whatever the environment says; the separator was mapped above.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    errno = 0;
    const long double value = strtold_l(plain.c_str(), nullptr, cLocale);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace tonavik
