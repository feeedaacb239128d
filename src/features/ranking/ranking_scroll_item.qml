import Velmora

RankingRow {}
