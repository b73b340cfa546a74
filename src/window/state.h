// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/sound/wave_image.h"

class CaptionPanel;
class Shape;

// The whole state of the instrument, under the names the handlers use. Zero before start-up.
struct InstrumentState {
    std::int32_t RowShift1 = 0;
    std::int32_t RowShift2 = 0;
    std::int32_t BarScale = 0;
    std::int32_t ZoomHz = 0;
    std::int32_t ToneVolume = 0;
    std::int32_t ToneDurationMs = 0;
    std::int32_t StartupTicks = 0;
    std::int32_t ArrowTicks = 0;
    std::int32_t SequenceStep = 0;
    std::int32_t StringLeftX = 0;
    std::int32_t BridgeX = 0;
    std::int32_t StringRightX = 0;
    double ToneFreqA = 0;
    double ToneFreqB = 0;
    double Length2 = 0;
    double SavedLength2 = 0;
    double BaseFrequency = 0;
    tonavik::PartialAmps DefaultPartialAmp{}; // partial k at index k - 1
    tonavik::PartialAmps PartialAmp{};
    CaptionPanel* SpectrumLabel[2][8] = {}; // [row - 1][partial - 1]
    Shape* SpectrumBar[2][8] = {};
    std::int32_t BarRowShift[2] = {};
};
