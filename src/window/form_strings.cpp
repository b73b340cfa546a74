// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/view/strings.h"
#include "window/TForm1.h"

using namespace tonavik;

namespace {
// Draws the two strings at rest or swinging, a resting string as a black line and a swinging one
// as seven grey curves. Each command clears the string area first, because draw only adds strokes
// to those already kept.
constexpr int FixedHeight = 551;
}

void TForm1::StopStrengClick()
{
    ClearStringArea();
    const RestStrings rest = RestStringsFor(W(), H());
    draw({Black, 2, {{rest.XL, rest.Y1}, {rest.XR, rest.Y1}}});
    draw({Black, 2, {{rest.XL, rest.Y2}, {rest.XR, rest.Y2}}});
}

void TForm1::SvingStrengClick()
{
    string1->hide();
    string2->hide();
    ClearStringArea();
    // Dividing as Extended keeps the fraction: a height of 551 gives 137.75, not 137.
    for (int k = 1; k <= 7; ++k)
        draw({Grey, 1, UpperCurve(k, W(), FixedHeight, Extended(H()) / 4)});
    StringLeftX = StringLeftXValue;
    StringRightX = StringRightXValue;
    // The bridge splits the lower string: the curves get its right part, and the black line below
    // draws the resting part up to BridgeX.
    BridgeX = LowerBridgeX(Length2, StringLeftX, StringRightX);
    for (int k = 1; k <= 7; ++k)
        draw({Grey, 1, LowerCurve(k, BridgeX, StringRightX, FixedHeight, H(), 275.5)});
    const RestStrings rest = RestStringsFor(W(), H());
    draw({Black, 2, {{rest.XL, rest.Y2}, {BridgeX, rest.Y2}}});
}

void TForm1::SvingStreng1Click()
{
    string1->hide();
    ClearStringArea();
    const RestStrings rest = RestStringsFor(W(), H());
    draw({Black, 2, {{rest.XL, 226}, {rest.XR, 226}}});
    // 137.75 is a quarter of FixedHeight, so this curve matches SvingStrengClick's when H() is
    // 551.
    for (int k = 1; k <= 7; ++k)
        draw({Grey, 1, UpperCurve(k, W(), FixedHeight, 137.75)});
}

void TForm1::SvingStreng2Click()
{
    string2->hide();
    ClearStringArea();
    StringLeftX = StringLeftXValue;
    StringRightX = StringRightXValue;
    BridgeX = LowerBridgeX(Length2, StringLeftX, StringRightX);
    for (int k = 1; k <= 7; ++k)
        draw({Grey, 1, LowerCurve(k, BridgeX, StringRightX, H(), H(), Extended(2) * H() / 4)});
    const RestStrings rest = RestStringsFor(W(), H());
    draw({Black, 2, {{rest.XL, rest.Y2}, {BridgeX, rest.Y2}}});
    draw({Black, 2, {{rest.XL, rest.Y1}, {rest.XR, rest.Y1}}});
}
