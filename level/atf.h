// A hidden artifact: it stays only in the level rolled for it, and shows whether it has been found.
#pragma once

#include "level/trigger_kit.h"
#include "platform/drawing.h"

namespace game {

class Atf : public Component {
 public:
  std::string AtfName;  // "A1" to "A8".
  Ref<SpriteView> AtfImg, ThoiImg;  // The artifact and its pedestal.
  Color FadeImgColor, FadeThoiColor;  // Their colours once it is found.
  Ref<Object> Par, ColText;           // Its sparkle, and the mark of a found one.

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  std::string problem() const;

 private:
  void showWhetherCollected();
};

}  // namespace game
