/*
 * Shows a dialog of numbered buttons, each of which opens the common sprite dialog with one row of
 * a fixed table. `Init` pairs buttons and rows by index, and a tap copies the row's caption and
 * three image paths into a new request.
 */
#include "shell/debug/tools/common_sprite_test_dialog.h"

#include <array>

#include "ui/dialogs/common_sprite_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

constexpr auto kSample1 = "Image/System/Test/sample1";
constexpr auto kSample2 = "Image/System/Test/sample2";
constexpr auto kSample3 = "Image/System/Test/sample3";
// Shared by the first eight rows: three slots, each filled or not, give 1 + 3 + 3 + 1 = 8 cases.
constexpr auto kCombinations = "左中央右の3パターン ８組み合わせのテスト(3C0+3C1+3C2+3C3)";

struct Pattern {
  const char* content;
  const char* left;
  const char* center;
  const char* right;
};

// A row's position is the number on its button, so inserting one renumbers those after it. The
// declared size has to follow the number of rows.
constexpr std::array<Pattern, 14> kPatterns = {{
    {kCombinations, kSample1, kSample1, kSample1},
    {kCombinations, "", "", ""},
    {kCombinations, kSample1, kSample1, ""},
    {kCombinations, "", kSample1, kSample1},
    {kCombinations, kSample1, "", kSample1},
    {kCombinations, kSample1, "", ""},
    {kCombinations, "", kSample1, ""},
    {kCombinations, "", "", kSample1},
    {"左smallサイズ(213×213) 右bigサイズ(1920×1920)", kSample2, "", kSample3},
    {"左widthLongサイズ(828×276) 右HeightLongサイズ(540×720)", kSample2, "", kSample3},
    {"左空文字 右null", "", "", ""},
    {"中央 正方形(1920×1920)", "", kSample3, ""},
    {"中央 横長(2048×1432)", "", kSample3, ""},
    {"中央 縦長(1080×1920)", "", kSample3, ""},
}};

class CommonSpriteTestDialogUIScript
    : public GenericDialogBase<CommonSpriteTestDialogRequest, CommonSpriteTestDialogResponse> {
 public:
  static constexpr auto kTemplate = "common_sprite_test_dialog";

  void Init() override {
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    _getText.SetText("CommonSpriteテスト");
    // Stops at the shorter of the two lists, so a template with fewer buttons leaves the last
    // patterns out, and surplus buttons get neither number nor action.
    for (size_t i = 0; i < kPatterns.size() && i < _testPatternButtonList.size(); ++i) {
      _testPatternButtonList[i].SetText(std::to_string(i));
      // The pattern is captured by value, as the tap comes long after the loop has ended; its
      // pointers are to string literals, which live as long as the program.
      OnTap(_testPatternButtonList[i], [pattern = kPatterns[i]] {
        CommonSpriteDialogRequest request;
        request.title = "CommonSpriteDialogパターンテスト";
        request.content = pattern.content;
        request.leftImagePath = pattern.left;
        request.centerImagePath = pattern.center;
        request.rightImagePath = pattern.right;
        return CommonSpriteDialogFactory::Create(request).AsUnit();
      });
    }
  }

 private:
  std::vector<Button> _testPatternButtonList = All<Button>(this, "testPatternButton");
  Label _getText{this, "getText"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<CommonSpriteTestDialogResponse> CommonSpriteTestDialogFactory::Create(
    CommonSpriteTestDialogRequest request) {
  return ShowDialog<CommonSpriteTestDialogUIScript>(std::move(request));
}

}  // namespace velmora
