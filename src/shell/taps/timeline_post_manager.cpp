/*
 * Gathers posts in one list for the whole process and sends them in a single request. The first
 * post starts the timer, later ones join without prolonging it, and Fire empties the list, after
 * which the next post starts a new round.
 */
#include "shell/taps/timeline_post_manager.h"

#include "base/enum.h"
#include "base/format.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "master/constants/chat.h"
#include "records/qen_env.h"
#include "server/api/endpoints/timeline.h"

namespace velmora::GardenPlayerInputTimelinePostManager {
namespace {

std::vector<TimelinePostSetMI> timelinePostSetList;
Subscription timer;

// What waited to be posted goes with the rest of the process's state, and its timer with it.
const ForgetWithProcess kForget([] {
  timer.Dispose();
  timelinePostSetList.clear();
});

}  // namespace

void Stack(TimelinePostSetMI timelinePostSet) {
  Log(Format("TimelineStacked: {0}, {1}", EnumName(timelinePostSet.timelineType), timelinePostSet.timelineValue));
  // Stamped now, as the sending may come much later than the action.
  timelinePostSet.createdAt = QenEnv::Now();
  timelinePostSetList.push_back(std::move(timelinePostSet));
  if (timelinePostSetList.size() > 1) return;
  timer = Delay(ConstTimeline::ActionStackTime() / 1000.0).Subscribe([] { Fire(); });
}

void Fire() {
  // An early call must also stop the timer, or it would cut the next round short.
  timer.Dispose();
  Log(Format("TimelineFired: {0}", timelinePostSetList.size()));
  // The exchange empties the list before the request starts, so a post stacked meanwhile belongs
  // to the next round.
  if (!timelinePostSetList.empty()) APIConnection::TimelinePostList(std::exchange(timelinePostSetList, {})).Subscribe();
}

}  // namespace velmora::GardenPlayerInputTimelinePostManager
