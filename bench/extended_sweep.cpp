// SPDX-License-Identifier: GPL-3.0-or-later
// Every result of the instrument model and the pictures that extended precision decides, over every
// length 2.0-1000.0 mm in tenths at every base frequency 110.0-440.0 Hz, and every spectrum bar at an
// exact tie, as hashes: one line per base frequency and per group. Two builds whose outputs are the
// same file give the same bridges, readouts, labels, curves and bars.
//
//   extended_sweep [threads] > out.txt
//
// A build of long double on x87 also checks that the number-to-text conversion writes every readout
// and label as the C library's printf would (a count of mismatches on standard error, 0 when all agree).
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "core/model/bridge.h"
#include "core/model/numbers.h"
#include "core/model/value_entry.h"
#include "core/view/frequency_bars.h"
#include "core/view/strings.h"

using namespace tonavik;

namespace {

constexpr int FirstPosition = 1100, LastPosition = 4400; // base frequency in tenths of a hertz
constexpr int FirstTenths = 20, LastTenths = 10000;      // length in tenths of a millimetre
constexpr int FirstZoom = 800, LastZoom = 2400;

struct Hash {
    std::uint64_t value = 1469598103934665603ull;
    void add(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            value ^= (v >> (8 * i)) & 0xff;
            value *= 1099511628211ull;
        }
    }
    void add(const std::string& s)
    {
        for (unsigned char c : s) {
            value ^= c;
            value *= 1099511628211ull;
        }
        add(s.size());
    }
};

double lengthOf(int tenths)
{
    // As a typed length arrives: tenths / 10 in extended precision, kept as a double.
    return static_cast<double>(Extended(tenths) / 10);
}

// What the numbers' text was before it had its own conversion: the C library's, for comparison.
std::string libraryText(long double x)
{
    if (x == 0)
        return "0";
    char buf[128];
    char* end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
    const char* e = std::find(buf, end, 'e');
    const int exponent = std::atoi(std::string(e + 1, static_cast<const char*>(end)).c_str());
    std::string text;
    if (exponent >= -5 && exponent < 15) {
        end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 14 - exponent).ptr;
        text.assign(buf, end);
        if (text.find('.') != std::string::npos) {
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
        text = mantissa + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
    }
    return text;
}

std::atomic<long long> textMismatches{0};

// A readout or label, checked against the library where this build can.
std::string text(Extended x, Hash& hash)
{
    std::string s = NumberToText(x, '.');
    if constexpr (NativeExtended)
        if (s != libraryText(static_cast<long double>(x)))
            ++textMismatches;
    hash.add(s);
    return s;
}

// Everything that depends on the base frequency and the length together, for one base frequency.
std::uint64_t sweepBase(int position)
{
    Hash hash;
    const double bf = BaseFrequencyOfPosition(position);
    hash.add(FrequencyPromptBounds(bf, '.').second);
    for (int k = 1; k <= 8; ++k) {
        text(k * Extended(bf), hash);
        for (int zoom = FirstZoom; zoom <= LastZoom; ++zoom)
            hash.add(static_cast<std::uint64_t>(BarLeft(1, k, bf, 1000, zoom)));
    }
    for (int tenths = FirstTenths; tenths <= LastTenths; ++tenths) {
        const double length = lengthOf(tenths);
        const Extended frequency = ByStringLaw(10 * Extended(bf), length);
        text(Extended(Round(frequency)) / 10, hash); // the frequency readout
        hash.add(static_cast<std::uint64_t>(LowerToneFrequency(bf, length)));
        for (int k = 1; k <= 8; ++k) {
            text(Extended(Round(ByStringLaw(10 * k * Extended(bf), length))) / 10, hash); // the label
            hash.add(static_cast<std::uint64_t>(BarLeft(2, k, bf, length, 1200)));
        }
        // The frequency typed back as it reads gives a length again.
        const Entry typed = FrequencyEntry(FrequencyNumberText(bf, length, ','), bf, ',');
        hash.add(static_cast<std::uint64_t>(typed.outcome) << 32 ^ static_cast<std::uint64_t>(typed.length * 10));
    }
    return hash.value;
}

// Every bar of row 2 whose exact place k BF 552 1000 / (Z L) is a half: 2 k B 552000 = odd x Z T with
// BF = B / 10 and L = T / 10. Gives the count of ties and their hash.
std::pair<long long, std::uint64_t> sweepTies(int position)
{
    Hash hash;
    long long ties = 0;
    const double bf = BaseFrequencyOfPosition(position);
    for (int k = 1; k <= 8; ++k) {
        const std::uint64_t n = 2ull * k * position * 552000;
        for (int zoom = FirstZoom; zoom <= LastZoom; ++zoom) {
            if (n % zoom)
                continue;
            const std::uint64_t q = n / zoom; // = odd x T
            std::uint64_t twos = 1, odd = q;
            while (odd % 2 == 0) {
                odd /= 2;
                twos *= 2;
            }
            // T = twos x (a divisor of odd), so that q / T is odd.
            for (std::uint64_t d = 1; d * twos <= LastTenths && d <= odd; d += 2) {
                if (odd % d || d * twos < FirstTenths)
                    continue;
                const int tenths = static_cast<int>(d * twos);
                ++ties;
                hash.add(static_cast<std::uint64_t>(BarLeft(2, k, bf, lengthOf(tenths), zoom)));
            }
        }
    }
    return {ties, hash.value};
}

// What depends on the length alone: the bridge, the length readout, the lower curves.
std::uint64_t sweepLength(int tenths)
{
    Hash hash;
    const double length = lengthOf(tenths);
    hash.add(static_cast<std::uint64_t>(BridgeLeft(length)));
    hash.add(static_cast<std::uint64_t>(LengthAfterStepLeft(length)));
    hash.add(static_cast<std::uint64_t>(LengthAfterStepRight(length)));
    text(Extended(Round(10 * Extended(length))) / 10, hash);
    text(length, hash); // the entry field's text
    const int bridgeX = LowerBridgeX(length, StringLeftXValue, StringRightXValue);
    hash.add(static_cast<std::uint64_t>(bridgeX));
    for (int k = 1; k <= 7; ++k)
        for (const auto& curve : {LowerCurve(k, bridgeX, StringRightXValue, 551, 551, 275.5),
                                  LowerCurve(k, bridgeX, StringRightXValue, 551, 551, Extended(2) * 551 / 4)})
            for (const Point& p : curve)
                hash.add(static_cast<std::uint64_t>(p.x) << 32 ^ static_cast<std::uint32_t>(p.y));
    return hash.value;
}

// The curves by window size, for the pictures that follow the window's height and width.
std::uint64_t sweepWindow(int H)
{
    Hash hash;
    const RestStrings rest = RestStringsFor(770, H);
    hash.add(static_cast<std::uint64_t>(rest.Y1) << 32 ^ static_cast<std::uint32_t>(rest.Y2));
    for (int k = 1; k <= 7; ++k) {
        for (const auto& curve : {UpperCurve(k, 770, 551, Extended(H) / 4), UpperCurve(k, 770, 551, 137.75),
                                  UpperCurve(k, H, 551, 137.75), LowerCurve(k, 103, 590, H, H, Extended(2) * H / 4)})
            for (const Point& p : curve)
                hash.add(static_cast<std::uint64_t>(p.x) << 32 ^ static_cast<std::uint32_t>(p.y));
    }
    return hash.value;
}

template <typename Result, typename Work> std::vector<Result> parallel(int first, int last, int threads, Work work)
{
    std::vector<Result> results(static_cast<size_t>(last - first + 1));
    std::atomic<int> next{first};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (int i; (i = next++) <= last;)
                results[static_cast<size_t>(i - first)] = work(i);
        });
    for (auto& thread : pool)
        thread.join();
    return results;
}

} // namespace

int main(int argc, char** argv)
{
    const int threads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;
    std::fprintf(stderr, "extended: %s\n", NativeExtended ? "long double (x87)" : "software");

    const auto lengths = parallel<std::uint64_t>(FirstTenths, LastTenths, threads, sweepLength);
    Hash all;
    for (auto h : lengths)
        all.add(h);
    std::printf("lengths %d-%d: %016llx\n", FirstTenths, LastTenths, static_cast<unsigned long long>(all.value));

    const auto windows = parallel<std::uint64_t>(100, 2000, threads, sweepWindow);
    Hash windowHash;
    for (auto h : windows)
        windowHash.add(h);
    std::printf("window heights 100-2000: %016llx\n", static_cast<unsigned long long>(windowHash.value));

    const auto ties = parallel<std::pair<long long, std::uint64_t>>(FirstPosition, LastPosition, threads, sweepTies);
    long long tieCount = 0;
    Hash tieHash;
    for (const auto& [count, h] : ties) {
        tieCount += count;
        tieHash.add(h);
    }
    std::printf("bar ties: %lld, %016llx\n", tieCount, static_cast<unsigned long long>(tieHash.value));

    const auto bases = parallel<std::uint64_t>(FirstPosition, LastPosition, threads, sweepBase);
    for (int position = FirstPosition; position <= LastPosition; ++position)
        std::printf("base %d: %016llx\n", position,
                    static_cast<unsigned long long>(bases[size_t(position - FirstPosition)]));
    if constexpr (NativeExtended)
        std::fprintf(stderr, "texts unlike the library's: %lld\n", textMismatches.load());
    return 0;
}
