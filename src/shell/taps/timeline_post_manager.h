// Collects the timeline posts that an avatar's actions make, and sends them together a while after the first.
#pragma once

namespace velmora {

struct TimelinePostSetMI;

namespace GardenPlayerInputTimelinePostManager {

void Stack(TimelinePostSetMI timelinePostSet);
// Sends what is waiting now.
void Fire();

}  // namespace GardenPlayerInputTimelinePostManager
}  // namespace velmora
