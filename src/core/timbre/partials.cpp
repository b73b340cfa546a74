// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/timbre/partials.h"

#include "core/model/numbers.h"

namespace tonavik {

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
    for (size_t k = 0; k < positions.size(); ++k)
        positions[k] = static_cast<int>(Round(100 - 100 * Extended(amplitudes[k])));
    return positions;
}

} // namespace tonavik
