import Velmora

FashionContestVoteFrame {}
