/*
 * Lists the banner, theme and term of every fashion contest or every Oshamas event, so that
 * missing pictures can be spotted. The request's type picks the table, the rows are copied and
 * sorted, and a scrolling list fills one cell per row.
 */
#include "shell/debug/tools/avatar_contest_resource_check_dialog.h"

#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "server/context/edition.h"
#include "server/context/locale/addressable_asset_util.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

// A contest's banner over its theme and term.
class AvatarContestResourceScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "avatar_contest_resource_scroll_item";

  // Works for any row with an id, a theme and start and end dates, so both tables share one cell.
  // The folder and the id form the end of the picture's path: row 12 of "Oshamas" ends in
  // Oshamas/12. All three parts are written on each call, so a cell filled again keeps nothing of
  // its earlier row.
  template <class Row>
  void Set(const Row& row, std::string_view folder) {
    // The banner of the in-app language, else the shared one; a banner that is in neither stays blank, and is logged:
    // that is what the check is for.
    _bannerImage.SetPicture(AddressableAssetUtil::GetSpriteAddress(
        Format("Image/Banner/{0}/{1}/{2}", AddressableAssetUtil::kLanguageFolderName, folder, row.id)));
    _themeText.SetText(row.theme());
    _termText.SetText(ForeignVersionUtil::GetTermText(row.startDate, row.endDate));
  }

 private:
  Image _bannerImage{this, "bannerImage"};
  Label _themeText{this, "themeText"};
  Label _termText{this, "termText"};
};

// Sorts a copy, since the order of the master table must stay as it is. The id serves as the age,
// not the start date: ids 3, 7, 5 come out as 7, 5, 3.
template <class Row>
std::vector<Row> NewestFirst() {
  std::vector<Row> rows(GetMasterOf<Row>().begin(), GetMasterOf<Row>().end());
  std::ranges::sort(rows, std::greater{}, &Row::id);
  return rows;
}

class AvatarContestResourceCheckDialogUIScript
    : public GenericDialogBase<AvatarContestResourceCheckDialogRequest, AvatarContestResourceCheckDialogResponse> {
 public:
  static constexpr auto kTemplate = "avatar_contest_resource_check_dialog";

  void Init() override {
    OnTap(_closeButton, [this] { CloseAndAnswer(); });
    // Every type but Oshamas shows the fashion contests, and so does a request whose type was left
    // at its default.
    if (param().dialogType == AvatarContestResourceCheckDialogType::Oshamas) {
      _list.Show(NewestFirst<OshamasMB>(),
                 [](AvatarContestResourceScrollItem& cell, const OshamasMB& row) { cell.Set(row, "Oshamas"); });
    } else {
      _list.Show(NewestFirst<FashionContestMB>(), [](AvatarContestResourceScrollItem& cell,
                                                     const FashionContestMB& row) { cell.Set(row, "FashionContest"); });
    }
  }

 private:
  Button _closeButton{this, "closeButton"};
  RecyclingList<AvatarContestResourceScrollItem> _list{this, "infiniteScroll"};
};

}  // namespace

Observable<AvatarContestResourceCheckDialogResponse> AvatarContestResourceCheckDialogFactory::Create(
    AvatarContestResourceCheckDialogRequest request) {
  return ShowDialog<AvatarContestResourceCheckDialogUIScript>(std::move(request));
}

}  // namespace velmora
