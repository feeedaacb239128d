// The head of the obje detail window: the obje's name, level, rank, build, grade and powers, and its lock.
#pragma once

#include <vector>

#include "features/obje/obje_detail_subject.h"
#include "ui/framework/script_part.h"

namespace velmora {

class ObjeDetailStatus : public ScriptPart {
 public:
  ObjeDetailStatus(const WidgetScript* window, ObjeDetailSubject& subject);

  const Toggle& lockToggle() const { return _lockToggle; }

  void Show();
  void Refresh();
  // Shows the lock only on an obje of the original genre, as the player has set it.
  void ShowLock();
  // Stores the lock as the player has just set it.
  Observable<Unit> OnLockChanged(bool isOn);

 private:
  ObjeDetailSubject& _subject;

  Toggle _lockToggle;
  Image _lockImage;
  Label _nameText;
  Label _levelText;
  Label _totalText;
  Label _bigText;
  Label _freshText;
  Label _harvestText;
  Label _luckText;
  Image _categoryImage;
  Image _rankImage;
  Image _buildImage;
  std::vector<Image> _statusGradeImageList;
};

}  // namespace velmora
