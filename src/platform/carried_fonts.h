// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the font files built into the program (Liberation Sans, its narrow cut and Blankenburg,
// all OFL), for platforms that have none of them installed. Once per process; later calls do
// nothing.
namespace tonavik {

void AddCarriedFonts();

} // namespace tonavik
