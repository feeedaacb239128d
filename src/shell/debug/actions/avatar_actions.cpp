// The developer tools of avatars and their thumbnails.
#include "avatar/avatar_thumbnail_manager.h"
#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "platform/app.h"
#include "scene/garden_avatars.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/actions/shared_flows.h"
#include "shell/debug/tools/thumbnail_test_dialog.h"

namespace velmora::DebugActionSets {
namespace {

Observable<Unit> AddPartnerAvatar() {
  const std::optional<UserGardenInfo> garden = DebugActionFlows::CurrentGarden();
  if (!garden) co_return {};
  const std::optional<UserDataInfo> partner =
      co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Share, garden->shareUserId);
  if (!partner || !partner->userAvatar) co_return {};
  co_await GardenAvatars::CreateAvatarObservable(*partner->userAvatar, /*isPair=*/true, {0, 0, 0.6f},
                                                 /*isLoveArea=*/true, /*isCoupleOffer=*/false);
  co_return {};
}

void SaveTexture(const std::string& png, const std::string& path) {
  Log("save texture. path:" + Platform::ProfileFolder());
  WriteFileAtomically(path, png);
}

Observable<Unit> SaveWebThumbnail() {
  const UserDataInfo& data = ApplicationContext::UserData();
  if (!data.userAvatar) co_return {};
  const int deck = Random::Range(1, 4);
  const std::string key = AvatarThumbnailManager::AvatarDeckQueueKey(ApplicationContext::userId(), deck);
  const std::optional<ThumbanilCacheContainer> texture =
      co_await AvatarThumbnailManager::GetTextureFromWebObservable(key, *data.userAvatar, 0, 0, true);
  if (texture) SaveTexture(texture->png, Format("{0}/test{1}.png", Platform::ProfileFolder(), deck));
  co_return {};
}

Observable<Unit> SaveRenderedThumbnail() {
  const UserDataInfo& data = ApplicationContext::UserData();
  if (!data.userAvatar) co_return {};
  const ThumbanilCacheContainer texture =
      co_await AvatarThumbnailManager::CreateUserThumbnailTextureObservable(*data.userAvatar, {}, 450, 820, "default");
  if (!texture.png.empty()) SaveTexture(texture.png, Platform::ProfileFolder() + "/test.png");
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Thumbnail, "サムネイル生成テスト", [] { ThumbnailTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Develop, "アバター追加テスト", [] { AddPartnerAvatar().Subscribe(); }),
      MakeEntry(Thumbnail, "サムネイル WEB取得", [] { SaveWebThumbnail().Subscribe(); }),
      MakeEntry(Thumbnail, "サムネイル 生成・出力", [] { SaveRenderedThumbnail().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Avatar() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
