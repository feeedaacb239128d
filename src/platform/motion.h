// What keeps the frame loop at the full rate.
#pragma once

namespace velmora::Platform {

// The life of a scene at rest moves in steps, this many a second, all in the same frame: as drawn animation does on
// twos, which is enough for a sway, a twinkle or a breath, and each step has the screen drawn again.
inline constexpr int kRestingStepsPerSecond = 12;

// Keeps the next frames at the full rate. What moves from frame to frame, rather than in the steps of the life at
// rest, calls it in each frame in which it moves: a frame at rest comes only when such a step falls due.
void NoteMotion();

}  // namespace velmora::Platform
