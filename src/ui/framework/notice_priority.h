// The order of all queued notices: a lower number is shown first.
#pragma once

namespace velmora {

// Ranks the queued notices by number; StackableDialogManager::Call picks the smallest. Some names
// share a value, such as PrivateQuestionOpened and RushEventResult at 80: they compare equal, so
// whichever entered the queue first is called first. A new rank fits into a gap, as between 30 and
// 40, without renumbering the others.
enum class NoticePriority {
  None = 0,
  Restart = 5,
  Warning = 7,
  SpecialLoginBonus = 10,
  DailyLoginBonus = 20,
  WebView = 25,
  PopupQuestionnaire = 27,
  InviteCompleted = 28,
  LuskenCollaborationSuccess = 29,
  Pairing = 30,
  TaskClear = 40,
  QuestClear = 50,
  ProfileOpened = 60,
  PrivateQuestion = 70,
  PrivateQuestionOpened = 80,
  RushEventResult = 80,
  LuskenCollaborationOpened = 85,
  RushEventEntered = 85,
  NotificationWithThumbnail = 85,
  OshamasResult = 86,
  LuskenCollaborationReward = 86,
  OfferWallReward = 86,
  CollectionEventResult = 86,
  CoaxReceive = 88,
  CalendarEventDetail = 89,
  PairWithdraw = 90,
  Shadowban = 90,
  PairWithdrawnRewardReceive = 95,
  BuddyOffer = 97,
  BuddyDeny = 98,
  BuddyAccept = 99,
  TransitionToMatchingWithCard = 100,
  TransitionToMatching = 110,
  CoupleOffer = 120,
  CoupleOfferNG = 130,
  CoupleOfferOK = 140,
  CoupleReward = 150,
  AgeVerificationResult = 160,
};

}  // namespace velmora
