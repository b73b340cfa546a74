// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/timbre/partials.h"

#include "core/model/numbers.h"

#include <algorithm>
#include <stdexcept>

// Marks a text for lupdate; the window translates it.
#define QT_TRANSLATE_NOOP(context, text) text

namespace tonavik {

namespace {

// Holds the fixed timbres and converts between slider positions and amplitudes, which run in
// opposite directions. Presets and PresetNamed both refer into this one constant table, so callers
// get no copies. An entry without positions leaves it to the caller to supply the default timbre.
const Preset PresetTable[] = {
    {"BTDefault", QT_TRANSLATE_NOOP("TForm1", "Default"),
     QT_TRANSLATE_NOOP("TForm1", "Giver partialtonerne den styrke, de havde ved start."), std::nullopt},
    {"Klarinet", QT_TRANSLATE_NOOP("TForm1", "Klarinet"),
     QT_TRANSLATE_NOOP("TForm1", "Klang som en klarinet: kun de ulige partialtoner."),
     PartialPositions{0, 100, 55, 100, 44, 100, 52, 100}},
    {"BTflute", QT_TRANSLATE_NOOP("TForm1", "Fløjte"), QT_TRANSLATE_NOOP("TForm1", "Klang som en fløjte."),
     PartialPositions{0, 0, 89, 82, 85, 100, 100, 100}},
    {"BTsinus", QT_TRANSLATE_NOOP("TForm1", "Sinustone"),
     QT_TRANSLATE_NOOP("TForm1", "En ren sinustone: kun første partialtone."),
     PartialPositions{0, 100, 100, 100, 100, 100, 100, 100}},
};

// PresetButtonTop does not limit count itself; it would just squeeze a longer list closer
// together.
static_assert(std::size(PresetTable) <= MaxPresets, "the preset column holds no more");

} // namespace

std::span<const Preset> Presets()
{
    return PresetTable;
}

const Preset& PresetNamed(const std::string& name)
{
    const auto found = std::find_if(std::begin(PresetTable), std::end(PresetTable),
                                    [&](const Preset& preset) { return preset.name == name; });
    // The match is exact, case included. A reference cannot express "not found", hence the
    // exception.
    if (found == std::end(PresetTable))
        throw std::invalid_argument("no preset " + name);
    return *found;
}

int PresetButtonTop(std::size_t index, std::size_t count)
{
    constexpr int first = 48, last = 120;
    // Multiplying before dividing keeps the spacing even: four buttons land at 48, 72, 96 and 120.
    // A single button would otherwise divide by zero.
    return count < 2 ? first : first + int(index) * (last - first) / int(count - 1);
}

double AmplitudeOfPosition(int position)
{
    return static_cast<double>(Extended(100 - position) / 100);
}

std::string PercentText(int position)
{
    return std::to_string(100 - position);
}

PartialPositions PositionsOf(const PartialAmps& amplitudes)
{
    PartialPositions positions{};
    // Rounding, not truncation, undoes AmplitudeOfPosition: 0.13 has no exact binary form, yet
    // comes back as 87. Nothing is clamped, so an amplitude above 1 gives a negative position.
    for (size_t k = 0; k < positions.size(); ++k)
        positions[k] = static_cast<int>(Round(100 - 100 * Extended(amplitudes[k])));
    return positions;
}

} // namespace tonavik
