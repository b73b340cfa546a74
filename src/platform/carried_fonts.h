// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where no fontconfig finds the system's faces: the faces built into the program, made known to
// Qt before the first text is measured.
void RegisterCarriedFonts();
