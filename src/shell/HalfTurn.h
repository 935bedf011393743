#pragma once

namespace platform {
class View;
}  // namespace platform

namespace quorvi {

// An arrow that points the other way while what it opens shows turns on by a half turn each
// time, always the same way round, so a person sees it swing over rather than squash.

// Turns the view on by a half turn from where it is set, animated over `duration`. A view at rest
// after whole turns starts again from no turn (it looks the same), so the number stays small.
void turnOnByHalfTurn(platform::View& view, double duration);

// The view stands turned over: an odd number of half turns.
bool standsTurnedOver(const platform::View& view);

}  // namespace quorvi
